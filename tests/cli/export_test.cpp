// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao export: faces out as pictures.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "cli_fixtures.h"
#include "imageio/face_qimage.h"
#include "picture/bitmap_import.h"
#include "picture/face_bitmap_writer.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Exports faces from a small face file and compares the pictures with what the library makes of
// the same bytes. SetUp writes the file afresh for each test, with 17 whole faces and 5 stray
// bytes that must never count as a face. The bytes stay in memory as the reference, both for the
// expected pixels and to show that the face file was not touched. Single faces go out as a bitmap
// and as a PNG, the whole file goes into a folder, and the refusals come last.
class CliExport : public ::testing::Test {
protected:
    void SetUp() override { WriteAllBytes(m_faceFile, m_faceBytes); }

    // Must stay before the face file's path, which is built from it during construction.
    TempFolder m_folder;
    const std::string m_faceFile = m_folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> m_faceBytes = FaceFileBytes(17, 5);
};

TEST_F(CliExport, WritesOneFaceAsTheBitmapThatPictureImportAccepts) {
    const CliRun run = RunMarvkao({"export", m_faceFile, "16", m_folder.file("face.bmp")});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_EQ(ReadAllBytes(m_folder.file("face.bmp")),
              EncodeFaceBitmapFile(FaceOf(m_faceBytes, 16)));
    const auto accepted = ReadFaceBitmapFile(m_folder.file("face.bmp"));
    ASSERT_TRUE(accepted.ok());
    EXPECT_EQ(accepted.value(), FaceOf(m_faceBytes, 16));
}

TEST_F(CliExport, WritesOneFaceAsAnIndexedPng) {
    ASSERT_TRUE(Succeeded(RunMarvkao({"export", m_faceFile, "3", m_folder.file("face.png")})));
    const QImage image(QString::fromStdString(m_folder.file("face.png")));
    // pixelIndex has a meaning only for palette images, so the test stops here for another format
    // or a file that did not load.
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorTable(), FaceColourTable());
    const IndexedFaceImage face = FaceOf(m_faceBytes, 3);
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            // Faces are stored row by row: pixel (1, 2) is index 2 * 64 + 1 = 129. The assertion
            // ends the test at the first wrong pixel instead of reporting up to 5120 of them.
            ASSERT_EQ(image.pixelIndex(x, y), face[y * kFaceWidth + x]) << x << ", " << y;
        }
    }
}

TEST_F(CliExport, WritesEveryFaceIntoAFolderByFourDigitId) {
    // Neither "faces" nor "all" exists yet, so the command has to make both levels.
    const std::string out = m_folder.file("faces/all");
    const CliRun run = RunMarvkao({"export", m_faceFile, "all", out});
    ASSERT_TRUE(Succeeded(run));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order. With four digits the order by name is also the order
    // by id, so names[id - 1] below is the file of face id.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names.front(), "0001.bmp");
    EXPECT_EQ(names.back(), "0017.bmp");
    for (int id = 1; id <= 17; ++id) {
        EXPECT_EQ(ReadAllBytes(out + "/" + names[static_cast<std::size_t>(id - 1)]),
                  EncodeFaceBitmapFile(FaceOf(m_faceBytes, id)))
            << "face " << id;
    }
}

TEST_F(CliExport, RefusesAWrongIdOrTypeAndWritesNothing) {
    struct Case {
        std::string id;
        std::string out;
        std::string expected;
    };
    // "-1" has to reach the id check and not be taken for an option. 18 is the first id past the
    // end, although stray bytes follow face 17.
    const Case cases[] = {
        {"0", "face.bmp", "'0' is no face id"},
        {"-1", "face.bmp", "'-1' is no face id"},
        {"x", "face.bmp", "'x' is no face id"},
        {"1.5", "face.bmp", "'1.5' is no face id"},
        {"18", "face.bmp", "there is no face 18 in '" + m_faceFile + "': it holds 17 faces"},
        {"1", "face.jpg", "'" + m_folder.file("face.jpg") + "' must end in .bmp or .png"},
        {"1", "no-folder/face.bmp", "cannot write '" + m_folder.file("no-folder/face.bmp") + "'"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(FailedWithOneLine(
            RunMarvkao({"export", m_faceFile, c.id, m_folder.file(c.out)}), c.expected))
            << c.expected;
    }
    // The output path is the face file itself, a plain file where a folder is wanted.
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"export", m_faceFile, "all", m_faceFile}),
                                  "cannot make the folder"));
    // One look after the refusals covers them together: no picture and no "no-folder" may have
    // appeared beside the face file.
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
        entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"KAODATA.MV"});
    EXPECT_EQ(ReadAllBytes(m_faceFile), m_faceBytes);
}

}  // namespace
}  // namespace marvkao::test
