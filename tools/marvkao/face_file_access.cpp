// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_file_access.h"

#include <cerrno>

#include "command_table.h"
#include "facedata/face_names.h"
#include "messages.h"

namespace marvkao::cli {
namespace {

// ": reason" for the error number, or nothing when the system gave none.
std::string Because(int systemError) {
    return systemError != 0 ? ": " + SystemReason(systemError) : std::string();
}

std::string BackupRefusal(const FaceFileError& error, const std::string& backup) {
    const std::string copy = "the backup copy " + Quoted(backup);
    const std::string nothing = "; nothing written";
    switch (error.what) {
        case FaceFileProblem::BackupEmpty:
            return copy + " is empty and keeps no face" + nothing;
        case FaceFileProblem::BackupShorter:
            return copy + " is shorter than the face file" + nothing;
        case FaceFileProblem::BackupIsLink:
            return copy + " is a symbolic link" + nothing;
        case FaceFileProblem::BackupIsFolder:
            return copy + " is a folder" + nothing;
        case FaceFileProblem::BackupIsSpecial:
            return copy + " is a named pipe, a device or a socket" + nothing;
        case FaceFileProblem::BackupIsTheFile:
            return copy + " is the face file itself" + nothing;
        case FaceFileProblem::BackupCannotWrite:
            return "cannot write " + copy + Because(error.systemError) + nothing;
        case FaceFileProblem::BackupNotEqual:
            return copy + " came out unlike the face file (it changed meanwhile) and was removed" +
                   nothing;
        default:
            return "cannot keep " + copy + nothing;
    }
}

}  // namespace

Result<FaceFileStore, std::string> OpenFaceFile(const std::string& faceFilePath) {
    auto store = FaceFileStore::Open(faceFilePath);
    if (!store) return FaceFileRefusal(store.error(), faceFilePath);
    return std::move(store).value();
}

std::string FaceFileRefusal(const FaceFileError& error, const std::string& faceFilePath,
                            const std::string& copyPath) {
    const std::string file = Quoted(faceFilePath);
    const std::string copy = Quoted(copyPath.empty() ? faceFilePath + ".bak" : copyPath);
    const std::string face = "face " + std::to_string(error.face);
    const std::string reason = Because(error.systemError);
    const std::string nothing = "; nothing written";
    const std::string state =
        error.intact ? "; the face is whole (the old one was put back)"
                     : "; " + face + " is damaged: write it again or restore it from the backup";
    switch (error.what) {
        case FaceFileProblem::CannotOpen:
            return "cannot open the face file " + file + reason;
        case FaceFileProblem::ReadOnly:
            return "cannot write " + file + reason + nothing;
        case FaceFileProblem::ReadFailed:
            return "cannot read " + face + " of " + file + reason;
        case FaceFileProblem::NoSuchFace:
            return "there is no " + face + " in " + file + nothing;
        case FaceFileProblem::FileChanged:
            return face + " of " + file + " was changed by another program meanwhile" + nothing;
        case FaceFileProblem::WriteFailed:
            return "writing " + face + " of " + file + " failed" + reason + state;
        case FaceFileProblem::SyncFailed:
            return face + " of " + file + " could not be flushed to the disk" + reason + state;
        case FaceFileProblem::BackupMissing:
            return "cannot read " + copy + ": " + SystemReason(ENOENT);
        case FaceFileProblem::BackupUnreadable:
            return "cannot read " + copy + reason;
        case FaceFileProblem::NotInBackup:
            return "there is no " + face + " in " + copy + nothing;
        default:
            return BackupRefusal(error, faceFilePath + ".bak");
    }
}

std::string_view FaceNames::Name(int id) const {
    const auto found = m_names.find(id);
    return found != m_names.end() ? std::string_view(found->second) : std::string_view();
}

std::vector<std::string_view> FaceNames::All() const {
    std::vector<std::string_view> names;
    names.reserve(m_names.size());
    for (const auto& [id, name] : m_names) names.emplace_back(name);
    return names;
}

Result<FaceNames, std::string> ReadFaceNames(const std::string& namesPath, int faceCount) {
    errno = 0;
    const auto entries = ReadNamesFile(namesPath);
    if (!entries) {
        return "cannot read the names file " + Quoted(namesPath) + ": " +
               LastSystemReason("not a readable file");
    }
    FaceNames names;
    for (const FaceNameEntry& entry : entries.value()) {
        if (entry.id >= 1 && entry.id <= faceCount) names.m_names[entry.id] = entry.name;
    }
    return names;
}

Result<int, std::string> ParseFaceId(const std::string& text, int faceCount,
                                     const std::string& faceFilePath) {
    const std::optional<int> id = ParsePositiveNumber(text);
    if (!id) return Quoted(text) + " is no face id; ids are decimal numbers from 1";
    if (*id > faceCount) {
        return "there is no face " + text + " in " + Quoted(faceFilePath) + ": it holds " +
               std::to_string(faceCount) + (faceCount == 1 ? " face" : " faces");
    }
    return *id;
}

}  // namespace marvkao::cli
