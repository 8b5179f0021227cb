// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_file_access.h"

#include <cerrno>

#include "command_table.h"
#include "facedata/face_names.h"
#include "messages.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// ": reason" for the error number, or nothing when the system gave none.
std::string Because(int systemError) {
    // The colon and space belong to the result, so the messages put this placeholder directly
    // after the one before it, as in "%1%2", and still read well when there is no reason.
    return systemError != 0 ? ": " + SystemReason(systemError) : std::string();
}

// Words the problems that concern making the backup copy before a write. Each message ends by
// saying nothing was written, so a problem may come here only if the face file was left untouched.
// FaceFileRefusal sends every problem it does not word itself, and the default here gives those
// without their own case a general message.
std::string BackupRefusal(const FaceFileError& error, const std::string& backup) {
    const std::string copy = Quoted(backup);
    switch (error.what) {
        case FaceFileProblem::BackupEmpty:
            return Fill(Tr("marvkao",
                           "the backup copy %1 is empty and keeps no face; nothing "
                           "written"),
                        {copy});
        case FaceFileProblem::BackupShorter:
            return Fill(
                Tr("marvkao", "the backup copy %1 is shorter than the face file; nothing written"),
                {copy});
        case FaceFileProblem::BackupIsLink:
            return Fill(Tr("marvkao", "the backup copy %1 is a symbolic link; nothing written"),
                        {copy});
        case FaceFileProblem::BackupIsFolder:
            return Fill(Tr("marvkao", "the backup copy %1 is a folder; nothing written"), {copy});
        case FaceFileProblem::BackupIsSpecial:
            return Fill(Tr("marvkao",
                           "the backup copy %1 is a named pipe, a device or a socket; "
                           "nothing written"),
                        {copy});
        case FaceFileProblem::BackupIsTheFile:
            return Fill(
                Tr("marvkao", "the backup copy %1 is the face file itself; nothing written"),
                {copy});
        case FaceFileProblem::BackupCannotWrite:
            // Of the messages here, this is the only one that carries the system's reason; the
            // others describe a state of the copy that needs no error number.
            return Fill(Tr("marvkao", "cannot write the backup copy %1%2; nothing written"),
                        {copy, Because(error.systemError)});
        case FaceFileProblem::BackupNotEqual:
            return Fill(Tr("marvkao",
                           "the backup copy %1 came out unlike the face file (it "
                           "changed meanwhile) and was removed; nothing written"),
                        {copy});
        default:
            return Fill(Tr("marvkao", "cannot keep the backup copy %1; nothing written"), {copy});
    }
}

// What became of the face a failed write was writing.
std::string FaceState(const FaceFileError& error) {
    // Both texts start with a semicolon because they are appended after the optional reason:
    // "writing face 5 of ... failed: reason; the face is whole ...".
    if (error.intact) return Tr("marvkao", "; the face is whole (the old one was put back)");
    return Fill(Tr("marvkao", "; face %1 is damaged: write it again or restore it from the backup"),
                {std::to_string(error.face)});
}

}  // namespace

// Turns the store's structured error into a finished line, so commands can return it as it is. The
// store is moved out of the result, which must not be used afterwards.
Result<FaceFileStore, std::string> OpenFaceFile(const std::string& faceFilePath) {
    auto store = FaceFileStore::Open(faceFilePath);
    if (!store) return FaceFileRefusal(store.error(), faceFilePath);
    return std::move(store).value();
}

std::string FaceFileRefusal(const FaceFileError& error, const std::string& faceFilePath,
                            const std::string& copyPath) {
    const std::string file = Quoted(faceFilePath);
    // The name is only for the messages: an empty copyPath stands for the backup, which is the
    // face file's full name with .bak added, so "faces.dat" gives "faces.dat.bak".
    const std::string copy = Quoted(copyPath.empty() ? faceFilePath + ".bak" : copyPath);
    const std::string face = std::to_string(error.face);
    const std::string reason = Because(error.systemError);
    switch (error.what) {
        case FaceFileProblem::CannotOpen:
            return Fill(Tr("marvkao", "cannot open the face file %1%2"), {file, reason});
        case FaceFileProblem::ReadOnly:
            return Fill(Tr("marvkao", "cannot write %1%2; nothing written"), {file, reason});
        case FaceFileProblem::ReadFailed:
            return Fill(Tr("marvkao", "cannot read face %1 of %2%3"), {face, file, reason});
        case FaceFileProblem::NoSuchFace:
            return Fill(Tr("marvkao", "there is no face %1 in %2; nothing written"), {face, file});
        case FaceFileProblem::FileChanged:
            return Fill(Tr("marvkao",
                           "face %1 of %2 was changed by another program meanwhile; "
                           "nothing written"),
                        {face, file});
        case FaceFileProblem::WriteFailed:
            // The reason may be empty but the state of the face never is, so the user learns after
            // a failed write whether the face must be written again. A failed flush is treated the
            // same way, since the write had already begun.
            return Fill(Tr("marvkao", "writing face %1 of %2 failed%3%4"),
                        {face, file, reason, FaceState(error)});
        case FaceFileProblem::SyncFailed:
            return Fill(Tr("marvkao", "face %1 of %2 could not be flushed to the disk%3%4"),
                        {face, file, reason, FaceState(error)});
        case FaceFileProblem::BackupMissing:
            // The reason is built from ENOENT here instead of error.systemError, so this message
            // has one even if the error carries no number.
            return Fill(Tr("marvkao", "cannot read %1: %2"), {copy, SystemReason(ENOENT)});
        case FaceFileProblem::BackupUnreadable:
            return Fill(Tr("marvkao", "cannot read %1%2"), {copy, reason});
        case FaceFileProblem::NotInBackup:
            return Fill(Tr("marvkao", "there is no face %1 in %2; nothing written"), {face, copy});
        default:
            // The remaining problems are about the backup kept for a write, so the name is built
            // from the face file again and copyPath is not used, even when it was given.
            return BackupRefusal(error, faceFilePath + ".bak");
    }
}

// Clears errno before reading, so that the reason in the message belongs to this file; the
// fallback text covers a failure that set no number. An empty names file that can be read is no
// failure as far as this function is concerned.
Result<FaceNames, std::string> ReadFaceNames(const std::string& namesPath, int faceCount) {
    errno = 0;
    const auto entries = ReadNamesFile(namesPath);
    if (!entries) {
        return Fill(Tr("marvkao", "cannot read the names file %1: %2"),
                    {Quoted(namesPath), LastSystemReason(Tr("marvkao", "not a readable file"))});
    }
    FaceNames names;
    // The count is passed along so that the index can leave out entries for ids the face file does
    // not have.
    names.Set(entries.value(), faceCount);
    return names;
}

// Tells apart text that is no id at all from an id beyond the file, since the user has to mend
// different things: with 300 faces, "abc" gets the first message and "301" the second. A file with
// no faces refuses every id.
Result<int, std::string> ParseFaceId(const std::string& text, int faceCount,
                                     const std::string& faceFilePath) {
    const std::optional<int> id = ParsePositiveNumber(text);
    if (!id)
        return Fill(Tr("marvkao", "%1 is no face id; ids are decimal numbers from 1"),
                    {Quoted(text)});
    if (*id > faceCount) {
        // faceCount goes to Tr, which picks the singular or plural text for %n; the list after it
        // fills only %1 and %2.
        return Fill(
            Tr("marvkao", "there is no face %1 in %2: it holds %n face(s)", nullptr, faceCount),
            {text, Quoted(faceFilePath)});
    }
    return *id;
}

}  // namespace marvkao::cli
