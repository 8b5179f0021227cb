// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_files.h"

#include <cstring>

#include "editor/face_pack_file.h"
#include "facedata/face_source.h"

namespace marvkao::cli {
namespace {

std::string PackProblemText(const PackError& error) {
    switch (error.what) {
        case PackProblem::NotZip:
            return "not a face pack (not a ZIP archive, or one cut short)";
        case PackProblem::Damaged:
            return "the archive is damaged or cut short" +
                   (error.detail.empty() ? std::string() : " (entry " + error.detail + ")");
        case PackProblem::MissingEntry:
            return "the archive has no entry " + error.detail;
        case PackProblem::EntryTooLarge:
            return "the entry " + error.detail + " is larger than a pack allows";
        case PackProblem::ManifestNotJson:
            return "manifest.json is not a JSON object";
        case PackProblem::NotOurFormat:
            return "manifest.json is not the manifest of a face pack";
        case PackProblem::NewerVersion:
            return "the pack has format version " + error.detail + "; this program reads version " +
                   std::to_string(kPackFormatVersion) + " (a newer marvkao is needed)";
        case PackProblem::BadManifest:
            return "manifest.json: the field " + error.detail + " is missing or wrong";
        case PackProblem::TooManyFaces:
            return "the pack lists more than " + std::to_string(kMaxPackFaces) + " faces";
        case PackProblem::DuplicateFace:
            return "the pack lists face " + error.detail + " twice";
        case PackProblem::WrongRecordSize:
            return "the entry " + error.detail + " does not hold one 1920-byte record per face";
        case PackProblem::HashMismatch:
            return "a record of face " + error.detail + " does not match its SHA-256";
    }
    return "not a face pack";
}

}  // namespace

Result<FacePack, std::string> LoadPack(const std::string& path) {
    auto pack = LoadFacePackFile(path);
    if (pack) return std::move(pack).value();
    const PackLoadError& error = pack.error();
    switch (error.kind) {
        case PackLoadError::TooLarge:
            return "cannot read the pack " + Quoted(path) + ": larger than a pack can be";
        case PackLoadError::Unreadable:
            return "cannot read the pack " + Quoted(path) + ": " +
                   (error.systemError != 0 ? SystemReason(error.systemError)
                                           : std::string("not a readable file"));
        case PackLoadError::NotAPack:
            break;
    }
    return Quoted(path) + ": " + PackProblemText(error.pack);
}

CommandStatus SavePack(const FacePack& pack, const std::string& path) {
    const auto saved = SaveFacePackFile(pack, path);
    if (saved) return {};
    if (saved.error().archiveFailed) {
        return "cannot make the pack archive; " + Quoted(path) + " not written";
    }
    return "cannot write " + Quoted(path) + ": " + ToUtf8(saved.error().reason);
}

std::string FaceLabel(const PackFace& face) {
    std::string label = face.file + " face " + std::to_string(face.id);
    if (!face.name.empty()) label += " (" + face.name + ")";
    return label;
}

std::string GameFacePath(const std::string& gameDir, const std::string& fileName) {
    for (const FaceSource& source : FaceSources) {
        if (source.fileName == fileName) return SourceFileForLabel(gameDir, source.label);
    }
    return gameDir + "/" + fileName;
}

std::string FaceFileFailure(const FaceFileError& error, const std::string& path) {
    std::string text;
    switch (error.what) {
        case FaceFileProblem::CannotOpen:
            text = "cannot open " + Quoted(path);
            break;
        case FaceFileProblem::ReadOnly:
            text = "cannot open " + Quoted(path) + " for writing";
            break;
        case FaceFileProblem::ReadFailed:
            text = "cannot read " + Quoted(path);
            break;
        case FaceFileProblem::FileChanged:
            text = "face " + std::to_string(error.face) + " of " + Quoted(path) +
                   " was changed by another program meanwhile";
            break;
        case FaceFileProblem::WriteFailed:
        case FaceFileProblem::SyncFailed:
            text = "writing face " + std::to_string(error.face) + " of " + Quoted(path) + " failed";
            if (!error.intact) text += " and the face is damaged";
            break;
        case FaceFileProblem::NoSuchFace:
        case FaceFileProblem::NotInBackup:
            text = "there is no face " + std::to_string(error.face) + " in " + Quoted(path);
            break;
        default:
            text = "cannot make or use the backup copy " + Quoted(path + ".bak");
            break;
    }
    if (error.systemError != 0) text += ": " + std::string(std::strerror(error.systemError));
    return text;
}

}  // namespace marvkao::cli
