// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include "command_table.h"
#include "commands.h"
#include "common/platform.h"
#include "face_file_access.h"
#include "facedata/face_image.h"
#include "progress_line.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// The whole records of the copy at `path`, or the message that it cannot be read.
Result<int, std::string> FacesInCopy(const std::string& path) {
    // Cleared first, so that the reason in the message cannot stem from an earlier call.
    errno = 0;
    const auto size = platform::ReadableFileSize(path);
    if (!size)
        return Fill(Tr("marvkao", "cannot read %1: %2"),
                    {Quoted(path), LastSystemReason(Tr("marvkao", "not a readable file"))});
    // The division drops an incomplete record at the end of the copy.
    return static_cast<int>(size.value() / kPlanarFaceBytes);
}

std::string WroteLine(int count, const std::string& faceFilePath, const std::string& copyPath) {
    return Fill(Tr("marvkao", "wrote %n face(s) of %1 back from %2", nullptr, count),
                {Quoted(faceFilePath), Quoted(copyPath)});
}

// One face back from the copy, when it differs from it.
CommandStatus RestoreOne(FaceFileStore& store, int id, const std::string& from,
                         const std::string& copyPath) {
    // `from` is what the store uses to find the copy, while copyPath is there for the message.
    const auto original = store.BackupRecord(id, from);
    if (!original) return FaceFileRefusal(original.error(), store.Path(), from);
    const auto current = store.Record(id);
    if (!current) return FaceFileRefusal(current.error(), store.Path(), from);
    int written = 0;
    // An equal face needs no write, so it succeeds even on a face file that is read-only, and the
    // line then reports 0 faces written.
    if (original.value() != current.value()) {
        if (auto writable = store.CheckWritable(); !writable) {
            return FaceFileRefusal(writable.error(), store.Path(), from);
        }
        const auto restored = store.RestoreFromBackup(id, from);
        if (!restored) return FaceFileRefusal(restored.error(), store.Path(), from);
        written = 1;
    }
    PrintLine(WroteLine(written, store.Path(), copyPath));
    return {};
}

// Every face that differs from the copy, a chunk at a time; each face whole or not at all.
CommandStatus RestoreAll(FaceFileStore& store, const std::string& from, const std::string& copyPath,
                         bool quiet) {
    // Measured before anything is written, so an unreadable copy ends the command with the face
    // file untouched. The count is needed again for the closing line.
    const auto inCopy = FacesInCopy(copyPath);
    if (!inCopy) return inCopy.error();
    // Unlike RestoreOne, this asks for write access up front, before it is known whether any face
    // differs.
    if (auto writable = store.CheckWritable(); !writable) {
        return FaceFileRefusal(writable.error(), store.Path(), from);
    }
    ProgressLine progress(Tr("marvkao", "restoring"), static_cast<std::size_t>(store.Count()),
                          quiet);
    // The range starts at 1, so the id passed to the callback also serves as the number of faces
    // dealt with.
    const RestoreResult result = store.RestoreRangeFromBackup(
        1, store.Count(), from, [&](int id) { progress.Update(static_cast<std::size_t>(id)); });
    if (result.error) {
        std::string line = FaceFileRefusal(*result.error, store.Path(), from);
        // Faces written before the error stay written, so the message has to say how many there
        // are.
        if (result.written > 0) {
            line += Fill(Tr("marvkao", "; %1 faces were written back before it, each whole"),
                         {std::to_string(result.written)});
        }
        return line;
    }
    PrintLine(WroteLine(result.written, store.Path(), copyPath));
    // A copy may be shorter than the face file: with 220 faces here and 200 in the copy, the last
    // 20 have no original and are reported as left alone.
    if (store.Count() > inCopy.value()) {
        PrintLine(Fill(Tr("marvkao", "%1 faces after the last face of %2 were left as they are"),
                       {std::to_string(store.Count() - inCopy.value()), Quoted(copyPath)}));
    }
    return {};
}

}  // namespace

// Reads both operands without checking their number, so the command line must already be known to
// hold two.
CommandStatus RunRestore(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& which = commandLine.operands[1];
    // Unset means "all"; a text that is no valid id ends the command below and does not fall
    // through to it.
    std::optional<int> id;
    if (which != "all") {
        id = ParsePositiveNumber(which);
        if (!id) {
            return Fill(Tr("marvkao", "%1 is no face id; ids are decimal numbers from 1, or all"),
                        {Quoted(which)});
        }
    }
    auto store = OpenFaceFile(faceFilePath);
    if (!store) return store.error();
    const std::string from = commandLine.Value("from").value_or(std::string());
    // copyPath is resolved for messages and for measuring the copy. The store still gets `from` as
    // given, empty when the option is absent.
    const std::string copyPath = from.empty() ? store.value().BackupPath() : from;
    if (!id) return RestoreAll(store.value(), from, copyPath, commandLine.Has("quiet"));
    // Checked before any record is read or written, which is what lets the message promise that
    // nothing was written.
    if (*id > store.value().Count()) {
        return Fill(Tr("marvkao", "there is no face %1 in %2; nothing written"),
                    {which, Quoted(faceFilePath)});
    }
    return RestoreOne(store.value(), *id, from, copyPath);
}

}  // namespace marvkao::cli
