// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_files.h"

#include <cerrno>

#include "common/platform.h"

#include <QBuffer>
#include <QFile>
#include <cstring>

#include "facedata/face_codec.h"
#include "facedata/face_source.h"
#include "imageio/face_change_sheet.h"
#include "imageio/save_file.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"

namespace marvkao::cli {
namespace {

// A pack larger than this is refused before it is read.
constexpr std::size_t kMaxPackFileBytes = std::size_t{1} << 30;
// The preview shows at most this many faces (a sheet of all of them could be huge).
constexpr std::size_t kPreviewFaces = 60;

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

std::vector<std::uint8_t> PreviewPng(const FacePack& pack) {
    std::vector<FaceChange> changes;
    for (const PackFace& face : pack.faces) {
        if (changes.size() == kPreviewFaces) break;
        FaceChange change{face.id, {}, {}};
        DecodePlanarFace(face.base, change.original);
        DecodePlanarFace(face.next, change.current);
        changes.push_back(change);
    }
    if (changes.empty()) return {};
    const auto sheet = RenderFaceChangeSheet(changes, 1);
    if (!sheet) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!sheet.value().save(&buffer, "PNG")) return {};
    return std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace

Result<FacePack, std::string> LoadPack(const std::string& path) {
    errno = 0;
    const auto read = platform::ReadWholeFile(path, kMaxPackFileBytes);
    if (!read) {
        if (read.error() == platform::FileReadError::TooLarge) {
            return "cannot read the pack " + Quoted(path) + ": larger than a pack can be";
        }
        return "cannot read the pack " + Quoted(path) + ": " +
               LastSystemReason("not a readable file");
    }
    const std::string& bytes = read.value();
    auto pack = ReadFacePack(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       static_cast<std::size_t>(bytes.size())));
    if (!pack) return Quoted(path) + ": " + PackProblemText(pack.error());
    return std::move(pack).value();
}

CommandStatus SavePack(const FacePack& pack, const std::string& path) {
    const auto archive = WriteFacePack(pack, PreviewPng(pack));
    if (!archive) return "cannot make the pack archive; " + Quoted(path) + " not written";
    const auto& bytes = archive.value();
    const auto saved =
        WriteFileAtomically(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
    if (!saved) return "cannot write " + Quoted(path) + ": " + ToUtf8(saved.error());
    return {};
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
