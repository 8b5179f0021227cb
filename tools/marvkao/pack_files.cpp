// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_files.h"
#include "run_language.h"

#include <cstring>

#include "editor/face_pack_file.h"
#include "facedata/face_source.h"

namespace marvkao::cli {
namespace {

// Gives the reason without the path, which LoadPack puts in front of it. error.detail holds a
// different thing per problem: an entry name, a manifest field, a face or a version number. The
// switch has no default, so a compiler that warns about unhandled enumerators points at a new
// PackProblem; the last return catches a value that no case names.
std::string PackProblemText(const PackError& error) {
    switch (error.what) {
        case PackProblem::NotZip:
            return Tr("marvkao", "not a face pack (not a ZIP archive, or one cut short)");
        case PackProblem::Damaged:
            // The entry name is optional for this problem, so the text without a placeholder is
            // used when there is none to show.
            if (error.detail.empty()) return Tr("marvkao", "the archive is damaged or cut short");
            return Fill(Tr("marvkao", "the archive is damaged or cut short (entry %1)"),
                        {error.detail});
        case PackProblem::MissingEntry:
            return Fill(Tr("marvkao", "the archive has no entry %1"), {error.detail});
        case PackProblem::EntryTooLarge:
            return Fill(Tr("marvkao", "the entry %1 is larger than a pack allows"), {error.detail});
        case PackProblem::ManifestNotJson:
            return Tr("marvkao", "manifest.json is not a JSON object");
        case PackProblem::NotOurFormat:
            return Tr("marvkao", "manifest.json is not the manifest of a face pack");
        case PackProblem::NewerVersion:
            // %1 is the version found in the pack and %2 the one this program reads. The adjacent
            // literals form a single source text, and Tr looks translations up by the whole of it,
            // so a change of wording here needs the same change in the translation files.
            return Fill(Tr("marvkao",
                           "the pack has format version %1; this program reads version "
                           "%2 (a newer marvkao is needed)"),
                        {error.detail, std::to_string(kPackFormatVersion)});
        case PackProblem::BadManifest:
            return Fill(Tr("marvkao", "manifest.json: the field %1 is missing or wrong"),
                        {error.detail});
        case PackProblem::TooManyFaces:
            return Fill(Tr("marvkao", "the pack lists more than %1 faces"),
                        {std::to_string(kMaxPackFaces)});
        case PackProblem::DuplicateFace:
            return Fill(Tr("marvkao", "the pack lists face %1 twice"), {error.detail});
        // The size is spelled out in the text: 64 x 80 pixels at 3 bits each are 15360 bits, or
        // 1920 bytes.
        case PackProblem::WrongRecordSize:
            return Fill(Tr("marvkao", "the entry %1 does not hold one 1920-byte record per face"),
                        {error.detail});
        case PackProblem::HashMismatch:
            return Fill(Tr("marvkao", "a record of face %1 does not match its SHA-256"),
                        {error.detail});
    }
    return Tr("marvkao", "not a face pack");
}

}  // namespace

// Problems with the file itself are answered inside the switch. NotAPack means that the file was
// read but its content was refused, so it leaves the switch and takes its reason from error.pack,
// which the other kinds do not use.
Result<FacePack, std::string> LoadPack(const std::string& path) {
    auto pack = LoadFacePackFile(path);
    if (pack) return std::move(pack).value();
    const PackLoadError& error = pack.error();
    switch (error.kind) {
        case PackLoadError::TooLarge:
            return Fill(Tr("marvkao", "cannot read the pack %1: larger than a pack can be"),
                        {Quoted(path)});
        case PackLoadError::Unreadable:
            // A systemError of 0 means that there is no system code to explain the failure, so a
            // general reason fills %2 instead.
            return Fill(
                Tr("marvkao", "cannot read the pack %1: %2"),
                {Quoted(path), error.systemError != 0 ? SystemReason(error.systemError)
                                                      : Tr("marvkao", "not a readable file")});
        case PackLoadError::NotAPack:
            break;
    }
    return Quoted(path) + ": " + PackProblemText(error.pack);
}

// An empty status is success and a text is failure, so callers can return this result directly as
// the outcome of their command.
CommandStatus SavePack(const FacePack& pack, const std::string& path) {
    const auto saved = SaveFacePackFile(pack, path);
    if (saved) return {};
    // A failure to build the archive is told apart from a failure to write it: the first has no
    // system reason in its line, the second ends with saved.error().reason.
    if (saved.error().archiveFailed) {
        return Fill(Tr("marvkao", "cannot make the pack archive; %1 not written"), {Quoted(path)});
    }
    return Fill(Tr("marvkao", "cannot write %1: %2"), {Quoted(path), ToUtf8(saved.error().reason)});
}

std::string FaceLabel(const PackFace& face) {
    std::string label = Fill(Tr("marvkao", "%1 face %2"), {face.file, std::to_string(face.id)});
    // A face without a name ends after its number, so that no empty brackets are printed.
    if (!face.name.empty()) label += " (" + face.name + ")";
    return label;
}

// The name is compared exactly with the known face files, and a match is resolved through its
// source label. An unknown name is joined to the folder as it stands, without a look at the disk,
// so the result may be a path that does not exist; opening it is what reveals that.
std::string GameFacePath(const std::string& gameDir, const std::string& fileName) {
    for (const FaceSource& source : FaceSources) {
        if (source.fileName == fileName) return SourceFileForLabel(gameDir, source.label);
    }
    return gameDir + "/" + fileName;
}

// `path` is the face file itself, also for backup problems, where the name of the copy is derived
// from it below. Only the texts about a single face read error.face.
std::string FaceFileFailure(const FaceFileError& error, const std::string& path) {
    std::string text;
    switch (error.what) {
        case FaceFileProblem::CannotOpen:
            text = Fill(Tr("marvkao", "cannot open %1"), {Quoted(path)});
            break;
        case FaceFileProblem::ReadOnly:
            text = Fill(Tr("marvkao", "cannot open %1 for writing"), {Quoted(path)});
            break;
        case FaceFileProblem::ReadFailed:
            text = Fill(Tr("marvkao", "cannot read %1"), {Quoted(path)});
            break;
        case FaceFileProblem::FileChanged:
            text = Fill(Tr("marvkao", "face %1 of %2 was changed by another program meanwhile"),
                        {std::to_string(error.face), Quoted(path)});
            break;
        case FaceFileProblem::WriteFailed:
        case FaceFileProblem::SyncFailed:
            // error.intact decides whether the user is told that the face on disk is damaged, so
            // both wordings must keep the same order of placeholders: %1 the face, %2 the file.
            text = Fill(error.intact
                            ? Tr("marvkao", "writing face %1 of %2 failed")
                            : Tr("marvkao", "writing face %1 of %2 failed and the face is damaged"),
                        {std::to_string(error.face), Quoted(path)});
            break;
        case FaceFileProblem::NoSuchFace:
        case FaceFileProblem::NotInBackup:
            text = Fill(Tr("marvkao", "there is no face %1 in %2"),
                        {std::to_string(error.face), Quoted(path)});
            break;
        // Any problem not named above is reported as one with the backup copy. A new
        // FaceFileProblem that has nothing to do with the copy needs its own case, or its message
        // will name the .bak file.
        default:
            text = Fill(Tr("marvkao", "cannot make or use the backup copy %1"),
                        {Quoted(path + ".bak")});
            break;
    }
    // The reason is appended here once for all cases, so the texts above must not end in
    // punctuation.
    if (error.systemError != 0) text += ": " + SystemReason(error.systemError);
    return text;
}

}  // namespace marvkao::cli
