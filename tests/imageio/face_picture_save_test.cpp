// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a face as a .bmp in the accepted shape or as an indexed PNG.

#include "imageio/face_picture_save.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "imageio/face_qimage.h"
#include "imageio/imagemagick_pattern.h"
#include "picture/face_bitmap_writer.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

QString QtPath(const std::string& path) { return QString::fromStdString(path); }

TEST(FacePictureSave, ChoosesTheTypeByTheEndOfTheName) {
    EXPECT_EQ(FacePictureTypeForPath("a/face.bmp"), FacePictureType::Bmp);
    EXPECT_EQ(FacePictureTypeForPath("face.BMP"), FacePictureType::Bmp);
    EXPECT_EQ(FacePictureTypeForPath("face.png"), FacePictureType::Png);
    EXPECT_EQ(FacePictureTypeForPath("FACE.Png"), FacePictureType::Png);
    EXPECT_EQ(FacePictureTypeForPath("face.jpg"), std::nullopt);
    EXPECT_EQ(FacePictureTypeForPath("face"), std::nullopt);
    // Just the last ending counts, so .png in the middle does not make it a PNG.
    EXPECT_EQ(FacePictureTypeForPath("face.png.txt"), std::nullopt);
}

TEST(FacePictureSave, WritesTheBitmapWriterBytesForBmp) {
    test::TempFolder folder;
    IndexedFaceImage face = test::PatternFace();
    face[3] = 200;  // written as 0 by the writer
    // The file exists beforehand and the whole contents are compared, so any old text left behind
    // would fail the test.
    test::WriteText(folder.file("face.bmp"), "an older, longer file that is replaced whole");
    ASSERT_TRUE(SaveFacePicture(face, QtPath(folder.file("face.bmp"))).ok());
    EXPECT_EQ(test::ReadAllBytes(folder.file("face.bmp")), EncodeFaceBitmapFile(face));
}

TEST(FacePictureSave, WritesAnIndexedPngWithTheFaceColoursInPaletteOrder) {
    test::TempFolder folder;
    IndexedFaceImage face = test::PatternFace(true);
    // 9 mod 8 would be 1, so the 0 expected below shows that the value is replaced and not
    // wrapped.
    face[0] = 9;  // no colour of its own: colour 0
    ASSERT_TRUE(SaveFacePicture(face, QtPath(folder.file("face.PNG"))).ok());

    const QImage image(QtPath(folder.file("face.PNG")), "png");
    // pixelIndex needs a palette image, so this has to hold first; the equal colour tables then
    // make the indices in the file comparable with those in `face`.
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorTable(), FaceColourTable());
    ASSERT_EQ(image.size(), QSize(64, 80));
    EXPECT_EQ(image.pixelIndex(0, 0), 0);
    for (int y = 0; y < 80; ++y) {
        // Column 0 is left out because `face` still holds 9 at (0, 0), where the file has 0.
        for (int x = 1; x < 64; ++x) {
            ASSERT_EQ(image.pixelIndex(x, y), face[y * 64 + x]) << x << ", " << y;
        }
    }
}

TEST(FacePictureSave, RefusesOtherTypesAndLeavesNothingBehindOnFailure) {
    test::TempFolder folder;
    const auto jpeg = SaveFacePicture(test::PatternFace(), QtPath(folder.file("face.jpg")));
    ASSERT_FALSE(jpeg.ok());
    EXPECT_EQ(jpeg.error().problem, PictureSaveProblem::UnsupportedType);

    const auto missingFolder =
        SaveFacePicture(test::PatternFace(), QtPath(folder.file("no-such-folder/face.png")));
    ASSERT_FALSE(missingFolder.ok());
    EXPECT_EQ(missingFolder.error().problem, PictureSaveProblem::CannotWrite);
    // A failed write must give a reason as text besides the problem code.
    EXPECT_FALSE(missingFolder.error().detail.isEmpty());

    // Covers both attempts: no face.jpg, no half-written PNG and no new folder may remain.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace marvkao
