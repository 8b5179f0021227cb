// SPDX-License-Identifier: GPL-3.0-or-later
// The demo game in a folder named in Korean, deeper than the classic 260-character path limit:
// found, listed, read, backed up and written exactly as in any other folder, on every system.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform.h"
#include "demo/demo_faces.h"
#include "facedata/face_codec.h"
#include "facedata/face_file_store.h"
#include "facedata/face_names.h"
#include "facedata/face_source.h"
#include "picture/bitmap_import.h"
#include "picture/face_bitmap_writer.h"
#include "settings/settings_file.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// "마브 게임" and "얼굴 모음", in UTF-8.
constexpr const char* kGameFolderName = "\xEB\xA7\x88\xEB\xB8\x8C \xEA\xB2\x8C\xEC\x9E\x84";
constexpr const char* kCollectionName = "\xEC\x96\xBC\xEA\xB5\xB4 \xEB\xAA\xA8\xEC\x9D\x8C";

// Makes the folder at `path` (UTF-8) with the system's own long-path form.
void MakeFolder(const std::string& path) {
    std::filesystem::path systemForm = test::PathFromUtf8(path);
#ifdef _WIN32
    systemForm = L"\\\\?\\" + systemForm.wstring();
#endif
    std::filesystem::create_directory(systemForm);
}

// A new game folder inside `parent`, nested under Korean-named levels until its path is longer
// than `minimumLength`.
std::string MakeDeepFolder(const std::string& parent, std::size_t minimumLength) {
    std::string folder = parent;
    do {
        folder = platform::JoinPath(folder, std::string(kCollectionName) + " 0123456789");
        MakeFolder(folder);
    } while (folder.size() <= minimumLength);
    folder = platform::JoinPath(folder, kGameFolderName);
    MakeFolder(folder);
    return folder;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    return platform::ReplaceFileContents(path, bytes);
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    const auto text = platform::ReadWholeFile(path, 1 << 20);
    if (!text) return {};
    return std::vector<std::uint8_t>(text.value().begin(), text.value().end());
}

TEST(KoreanGameFolder, FacesAreListedReadBackedUpAndWritten) {
    test::TempFolder temp;
    const std::string game = MakeDeepFolder(temp.text(), 260);
    ASSERT_GT(game.size(), 260u);
    for (const demo::DemoFaceFile& file : demo::kDemoFaceFiles) {
        ASSERT_TRUE(WriteFile(platform::JoinPath(game, file.fileName),
                              AsText(demo::BuildDemoFaceFile(file.faceCount, file.seed))));
    }
    ASSERT_TRUE(
        WriteFile(platform::JoinPath(game, demo::kDemoNamesFileName), demo::BuildDemoNamesText()));

    // Listed: all three face files are found by their labels.
    std::vector<std::string_view> labels;
    for (const FaceSource* source : PresentFaceSources(game)) labels.push_back(source->label);
    EXPECT_EQ(labels,
              (std::vector<std::string_view>{"Marvolen 얼굴", "MarvolenDX 얼굴", "추가 얼굴"}));
    const std::string faceFile = SourceFileForLabel(game, "Marvolen 얼굴");
    EXPECT_EQ(faceFile, platform::JoinPath(game, "KAODATA.MV"));

    // Read: the faces and their names.
    auto faces = FaceFileStore::Open(faceFile);
    ASSERT_TRUE(faces.ok());
    ASSERT_EQ(faces.value().Count(), 47);
    const std::vector<std::uint8_t> before = FileBytes(faceFile);
    EXPECT_EQ(before, demo::BuildDemoFaceFile(47, demo::kDemoFaceFiles[0].seed));
    auto names = ReadNamesFile(platform::JoinPath(game, demo::kDemoNamesFileName));
    ASSERT_TRUE(names.ok());
    FaceNameIndex index;
    index.Set(names.value(), faces.value().Count());
    const std::vector<FaceNameEntry> expectedNames = ParseNamesText(demo::BuildDemoNamesText());
    ASSERT_FALSE(expectedNames.empty());
    EXPECT_EQ(index.Name(expectedNames[0].id), expectedNames[0].name);

    // Written: a picture read from the folder replaces face 16, after the backup copy.
    const IndexedFaceImage newFace = demo::DrawDemoFace(3, 77);
    const std::vector<std::uint8_t> bitmap = EncodeFaceBitmapFile(newFace);
    const std::string picture =
        platform::JoinPath(game, "\xEC\x83\x88 \xEC\x96\xBC\xEA\xB5\xB4.bmp");
    ASSERT_TRUE(WriteFile(picture, AsText(bitmap)));
    const auto imported = ReadFaceBitmapFile(picture);
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported.value(), newFace);

    PlanarFaceImage planar{};
    EncodePlanarFace(imported.value(), planar);
    ASSERT_TRUE(faces.value().Write(16, planar, faces.value().Current(16).value()).ok());

    EXPECT_EQ(FileBytes(faces.value().BackupPath()), before);
    std::vector<std::uint8_t> expected = before;
    std::copy(planar.begin(), planar.end(), expected.begin() + 15 * kPlanarFaceBytes);
    EXPECT_EQ(FileBytes(faceFile), expected);
    auto reopened = FaceFileStore::Open(faceFile);
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ(*reopened.value().Picture(16), newFace);

    // The settings file beside the game keeps the Korean path byte for byte.
    const std::string settings = platform::JoinPath(game, "MarvKao.ini");
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", game, settings));
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", settings, ""), game);
}

}  // namespace
}  // namespace marvkao
