// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pictures of any format Qt knows onto the face colours.

#include "imageio/face_picture_load.h"

#include <gtest/gtest.h>

#include <QImage>

#include "imageio/face_picture_save.h"
#include "imageio/imagemagick_pattern.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using test::ImageMagickFixture;
using test::PatternFace;

struct FixtureCase {
    const char* file;
    bool mirrored;
};

// The forms ImageMagick writes a picture of the face colours in; none passes "그림 열기".
TEST(FacePictureLoad, ReadsImageMagickPicturesByColour) {
    const FixtureCase cases[] = {
        {"face-colours-4bit.bmp", false},
        {"face-colours-24bit.bmp", false},
        {"mirrored-foreign-palette.png", true},
        {"face-colours.gif", false},
    };
    for (const FixtureCase& c : cases) {
        const auto loaded = LoadFacePicture(QString::fromStdString(ImageMagickFixture(c.file)));
        ASSERT_TRUE(loaded.ok()) << c.file;
        // Zero means that each pixel hit a face colour exactly; the comparison below then needs
        // indices of the face palette, whatever order the file's own palette has.
        EXPECT_EQ(loaded.value().approximatedPixels, 0u) << c.file;
        EXPECT_EQ(loaded.value().image, PatternFace(c.mirrored)) << c.file;
    }
}

TEST(FacePictureLoad, TakesTheNearestFaceColourForOthersAndCountsThem) {
    const auto loaded =
        LoadFacePicture(QString::fromStdString(ImageMagickFixture("off-colours-24bit.bmp")));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().approximatedPixels, 4u);
    // The four odd colours are in the corners. The plain pattern has 0, 7, 5 and 4 there, so the
    // lower two, now 2 and 5, show that the colour was looked up: (180, 50, 5) is close to colour
    // 2, which is (176, 48, 0).
    IndexedFaceImage expected = PatternFace();
    expected[0] = 0;             // (10, 10, 10)
    expected[63] = 7;            // (250, 250, 250)
    expected[79 * 64] = 2;       // (180, 50, 5)
    expected[79 * 64 + 63] = 5;  // (100, 130, 140)
    EXPECT_EQ(loaded.value().image, expected);
}

TEST(FacePictureLoad, RefusesAnotherSizeAndSaysWhichSize) {
    // 80 x 64 has the same 5120 pixels as a face, so width and height have to be compared, not
    // their product.
    const auto loaded =
        LoadFacePicture(QString::fromStdString(ImageMagickFixture("wrong-size-80x64.png")));
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().problem, PictureLoadProblem::WrongSize);
    EXPECT_EQ(loaded.error().actualSize, QSize(80, 64));

    // One row too many. The pixels are left unset, as the size alone decides.
    const auto mapped = MapImageToFacePalette(QImage(64, 81, QImage::Format_RGB32));
    ASSERT_FALSE(mapped.ok());
    EXPECT_EQ(mapped.error().problem, PictureLoadProblem::WrongSize);
    EXPECT_EQ(mapped.error().actualSize, QSize(64, 81));
}

TEST(FacePictureLoad, TellsAMissingFileFromOneThatIsNoPicture) {
    test::TempFolder folder;
    const auto missing = LoadFacePicture(QString::fromStdString(folder.file("none.png")));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().problem, PictureLoadProblem::CannotOpen);

    // This file can be opened, so the failure has to come from its contents, in spite of the .png
    // name.
    test::WriteText(folder.file("notes.png"), "not a picture at all");
    const auto text = LoadFacePicture(QString::fromStdString(folder.file("notes.png")));
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().problem, PictureLoadProblem::NotAPicture);
    EXPECT_FALSE(text.error().detail.isEmpty());

    // A null image has size 0 x 0, yet the answer is NotAPicture and not WrongSize, so the null
    // check has to come before the size check.
    const auto null = MapImageToFacePalette(QImage());
    ASSERT_FALSE(null.ok());
    EXPECT_EQ(null.error().problem, PictureLoadProblem::NotAPicture);
}

TEST(FacePictureLoad, ReadsBackWhatSaveFacePictureWrote) {
    test::TempFolder folder;
    // The mirrored pattern starts its first row with 7 and ends it with 0, so a left-right flip in
    // saving or loading alone would show.
    const IndexedFaceImage face = PatternFace(true);
    for (const char* name : {"face.bmp", "face.png"}) {
        const QString path = QString::fromStdString(folder.file(name));
        ASSERT_TRUE(SaveFacePicture(face, path).ok()) << name;
        const auto loaded = LoadFacePicture(path);
        ASSERT_TRUE(loaded.ok()) << name;
        EXPECT_EQ(loaded.value().image, face) << name;
        EXPECT_EQ(loaded.value().approximatedPixels, 0u) << name;
    }
}

// The bytes decide the reader, not the name: a PNG named .bmp goes to Qt, a bitmap named .png
// to the bitmap decoder, and a bitmap without its file header is not read as one.
TEST(FacePictureLoad, ChoosesTheReaderByTheBytes) {
    test::TempFolder folder;
    // Stores a fixture's bytes under another name and loads that. One fixture used below is
    // mirrored and the other is not, so their results cannot be confused.
    const auto copyAs = [&folder](const char* fixture, const char* name) {
        test::WriteAllBytes(folder.file(name), test::ReadAllBytes(ImageMagickFixture(fixture)));
        return LoadFacePicture(QString::fromStdString(folder.file(name)));
    };
    const auto png = copyAs("mirrored-foreign-palette.png", "png.bmp");
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.value().image, PatternFace(true));
    const auto bitmap = copyAs("face-colours-4bit.bmp", "bitmap.png");
    ASSERT_TRUE(bitmap.ok());
    EXPECT_EQ(bitmap.value().image, PatternFace());

    std::vector<std::uint8_t> headless =
        test::ReadAllBytes(ImageMagickFixture("face-colours-4bit.bmp"));
    // 14 bytes is the size of the BMP file header, which starts with BM; what remains begins with
    // the info header.
    headless.erase(headless.begin(), headless.begin() + 14);
    test::WriteAllBytes(folder.file("headless.dib"), headless);
    const auto dib = LoadFacePicture(QString::fromStdString(folder.file("headless.dib")));
    ASSERT_FALSE(dib.ok());
    EXPECT_EQ(dib.error().problem, PictureLoadProblem::NotAPicture);
}

TEST(FacePictureLoad, MapsATransparentPixelByTheColourItStores) {
    // ARGB32 keeps the colour as given next to its alpha. A premultiplied format would turn a
    // pixel of alpha 0 into (0, 0, 0) and lose colour 7.
    QImage image(64, 80, QImage::Format_ARGB32);
    image.fill(qRgba(224, 208, 192, 0));  // colour 7, fully transparent
    image.setPixel(5, 6, qRgba(176, 48, 0, 128));
    const auto mapped = MapImageToFacePalette(image);
    ASSERT_TRUE(mapped.ok());
    // Zero covers the half transparent pixel too: blending it with a background would have moved
    // it off (176, 48, 0).
    EXPECT_EQ(mapped.value().approximatedPixels, 0u);
    EXPECT_EQ(mapped.value().image[0], 7);
    EXPECT_EQ(mapped.value().image[6 * 64 + 5], 2);
}

}  // namespace
}  // namespace marvkao
