// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"
#include "commands.h"
#include "facedata/face_codec.h"
#include "facedata/face_store.h"
#include "imageio/face_change_sheet.h"
#include "picture/face_backup.h"
#include "picture/face_file_compare.h"

namespace marvkao::cli {
namespace {

std::string ReadRefusal(const std::string& path, platform::FileReadError error) {
    switch (error) {
        case platform::FileReadError::Missing:
            return "cannot read " + Quoted(path) + ": no such file";
        case platform::FileReadError::Unreadable:
            return "cannot read " + Quoted(path) + ": not a readable file";
        case platform::FileReadError::TooLarge:
            return "cannot read " + Quoted(path) + ": too large for a face file";
    }
    return "cannot read " + Quoted(path);
}

std::string FacePlace(std::size_t id) {
    const int face = static_cast<int>(id);
    return "face " + std::to_string(face) + " (page " + std::to_string(PageOfFace(face)) +
           ", slot " + std::to_string(SlotOfFace(face)) + ")";
}

void PrintDifferences(const FaceFileComparison& comparison, const std::string& currentPath,
                      const std::string& originalPath) {
    for (const ChangedFace& face : comparison.changed) {
        PrintLine(FacePlace(static_cast<std::size_t>(face.id)) + ": " +
                  std::to_string(face.differingPixels) +
                  (face.differingPixels == 1 ? " pixel differs" : " pixels differ"));
    }
    const bool currentLonger = comparison.currentFaces > comparison.originalFaces;
    const std::size_t last = currentLonger ? comparison.currentFaces : comparison.originalFaces;
    const std::string& longer = currentLonger ? currentPath : originalPath;
    for (std::size_t id = comparison.FacesInBoth() + 1; id <= last; ++id) {
        PrintLine(FacePlace(id) + ": only in " + Quoted(longer));
    }
    const auto noteTrailing = [](std::size_t bytes, const std::string& path) {
        if (bytes == 0) return;
        PrintLine(Quoted(path) + " ends in " + std::to_string(bytes) +
                  " bytes that make no whole face");
    };
    noteTrailing(comparison.currentTrailingBytes, currentPath);
    noteTrailing(comparison.originalTrailingBytes, originalPath);
}

IndexedFaceImage DecodedFace(const std::string& bytes, int id) {
    IndexedFaceImage face{};
    DecodePlanarFace(RecordAt(bytes, id), face);
    return face;
}

std::string SheetRefusal(const ContactSheetError& error, const std::string& outPath) {
    switch (error.problem) {
        case ContactSheetProblem::TooLarge:
            return "the picture of the changed faces would be larger than 32767 pixels; use a "
                   "smaller --scale";
        case ContactSheetProblem::CannotWrite:
            return "cannot write " + Quoted(outPath) + ": " + ToUtf8(error.detail);
        default:
            return "cannot draw the changed faces to " + Quoted(outPath);
    }
}

CommandStatus DrawChanges(const FaceFileComparison& comparison, const std::string& current,
                          const std::string& original, const std::string& outPath, int scale) {
    if (comparison.changed.empty()) {
        PrintLine("no face that both files hold differs; " + Quoted(outPath) + " not written");
        return {};
    }
    std::vector<FaceChange> changes;
    changes.reserve(comparison.changed.size());
    for (const ChangedFace& face : comparison.changed) {
        changes.push_back({face.id, DecodedFace(original, face.id), DecodedFace(current, face.id)});
    }
    const auto saved = SaveFaceChangeSheet(changes, scale, ToQtPath(outPath));
    if (!saved) return SheetRefusal(saved.error(), outPath);
    PrintLine("drew " + std::to_string(changes.size()) + " changed faces to " + Quoted(outPath));
    return {};
}

}  // namespace

CommandStatus RunDiff(const DiffRequest& request) {
    const std::string originalPath =
        request.againstPath.value_or(BackupPathFor(request.faceFilePath));
    const auto current = ReadFaceFileBytes(request.faceFilePath);
    if (!current) return ReadRefusal(request.faceFilePath, current.error());
    const auto original = ReadFaceFileBytes(originalPath);
    if (!original) return ReadRefusal(originalPath, original.error());

    const FaceFileComparison comparison = CompareFaceRecords(current.value(), original.value());
    PrintDifferences(comparison, request.faceFilePath, originalPath);
    if (!request.pngPath) return {};
    return DrawChanges(comparison, current.value(), original.value(), *request.pngPath,
                       request.scale);
}

CommandStatus RunDiff(const CommandLine& commandLine) {
    const std::optional<std::string> scale = commandLine.Value("scale");
    if (scale && !commandLine.Has("png")) return std::string("diff takes --scale only with --png");
    return RunDiff(DiffRequest{commandLine.operands[0], commandLine.Value("against"),
                               commandLine.Value("png"),
                               scale ? ParseScale(*scale).value_or(1) : 1});
}

}  // namespace marvkao::cli
