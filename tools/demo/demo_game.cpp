// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "demo/demo_faces.h"
#include "facedata/face_codec.h"

namespace marvkao::demo {

namespace {

// Replaces the file at `path` with `bytes`; false unless every byte was written and the file
// closed cleanly.
bool ReplaceFileWith(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

std::string_view AsChars(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::vector<std::uint8_t> BuildDemoFaceFile(int faceCount, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes;
    if (faceCount <= 0) return bytes;
    bytes.reserve(static_cast<std::size_t>(faceCount) * kPlanarFaceBytes);
    PlanarFaceImage planar{};
    for (int faceId = 1; faceId <= faceCount; ++faceId) {
        EncodePlanarFace(DrawDemoFace(faceId, seed), planar);
        bytes.insert(bytes.end(), planar.begin(), planar.end());
    }
    return bytes;
}

Status<DemoGameError> WriteDemoGame(const std::string& folder) {
    // From UTF-8 explicitly: on Windows a path made from std::string is read in the ANSI code
    // page, which loses a Korean folder name.
    const std::filesystem::path folderPath(std::u8string(folder.begin(), folder.end()));
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (!std::filesystem::is_directory(folderPath, error)) {
        return DemoGameError::CannotCreateFolder;
    }
    for (const DemoFaceFile& file : kDemoFaceFiles) {
        const auto bytes = BuildDemoFaceFile(file.faceCount, file.seed);
        if (!ReplaceFileWith(folderPath / file.fileName, AsChars(bytes))) {
            return DemoGameError::CannotWriteFile;
        }
    }
    if (!ReplaceFileWith(folderPath / kDemoNamesFileName, BuildDemoNamesText())) {
        return DemoGameError::CannotWriteFile;
    }
    return {};
}

}  // namespace marvkao::demo
