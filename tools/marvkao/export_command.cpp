// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <filesystem>
#include <system_error>

#include "commands.h"
#include "face_file_access.h"
#include "imageio/face_picture_save.h"

namespace marvkao::cli {
namespace {

CommandStatus SaveFace(const FaceRecord& face, const std::string& outPath) {
    const auto saved = SaveFacePicture(face.m_indexedImage, ToQtPath(outPath));
    if (saved) return {};
    if (saved.error().problem == PictureSaveProblem::UnsupportedType) {
        return Quoted(outPath) + " must end in .bmp or .png";
    }
    return "cannot write " + Quoted(outPath) + ": " + ToUtf8(saved.error().detail);
}

// NNNN.bmp, the id with at least four digits.
std::string ExportFileName(int id) {
    return ToUtf8(QStringLiteral("%1.bmp").arg(id, 4, 10, QLatin1Char('0')));
}

CommandStatus ExportAll(const FaceList& faces, const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        return "cannot make the folder " + Quoted(folder) +
               (error ? ": " + error.message() : std::string());
    }
    for (const auto& face : faces) {
        const std::string path =
            (std::filesystem::path(folder) / ExportFileName(face->m_nId)).string();
        if (auto saved = SaveFace(*face, path); !saved) return saved;
    }
    PrintLine("exported " + std::to_string(faces.size()) + " faces to " + Quoted(folder));
    return {};
}

}  // namespace

CommandStatus RunExport(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& which = commandLine.operands[1];
    const std::string& outPath = commandLine.operands[2];
    auto faces = LoadFaces(faceFilePath);
    if (!faces) return faces.error();
    if (which == "all") return ExportAll(faces.value(), outPath);

    const auto id = ParseFaceId(which, faces.value(), faceFilePath);
    if (!id) return id.error();
    if (auto saved = SaveFace(*faces.value()[static_cast<std::size_t>(id.value() - 1)], outPath);
        !saved) {
        return saved;
    }
    PrintLine("exported face " + std::to_string(id.value()) + " to " + Quoted(outPath));
    return {};
}

}  // namespace marvkao::cli
