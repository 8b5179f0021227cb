// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao convert: any 64 x 80 picture to one that picture import accepts.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "cli_fixtures.h"
#include "imageio/face_qimage.h"
#include "imageio/imagemagick_pattern.h"
#include "picture/bitmap_import.h"
#include "picture/face_bitmap_writer.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Runs the convert command on picture files and judges it by its exit, its printed count of
// approximated pixels and the file it leaves behind. Pictures that hold the pattern face must come
// out as the bytes the library's own encoder makes, and the import reader must take them. Other
// pictures check the count and the PNG output. The last test gives wrong input and looks for
// output files that must not exist.
TEST(CliConvert, TurnsImageMagickPicturesIntoTheAcceptedBitmap) {
    TempFolder folder;
    for (const char* picture :
         {"face-colours-24bit.bmp", "face-colours-4bit.bmp", "face-colours.gif"}) {
        const std::string out = folder.file("face.bmp");
        const CliRun run = RunMarvkao({"convert", ImageMagickFixture(picture), out});
        ASSERT_TRUE(Succeeded(run)) << picture;
        // The leading "; " matters: without it a count such as "10 pixels approximated" would also
        // contain the expected text.
        EXPECT_NE(run.out.find("; 0 pixels approximated"), std::string::npos) << run.out;
        EXPECT_EQ(ReadAllBytes(out), EncodeFaceBitmapFile(PatternFace())) << picture;
        const auto accepted = ReadFaceBitmapFile(out);
        ASSERT_TRUE(accepted.ok()) << picture;
    }
}

TEST(CliConvert, ReportsApproximatedPixelsAndWritesPngToo) {
    TempFolder folder;
    const std::string out = folder.file("face.png");
    const CliRun run = RunMarvkao({"convert", ImageMagickFixture("off-colours-24bit.bmp"), out});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_NE(run.out.find("; 4 pixels approximated"), std::string::npos) << run.out;
    const QImage image(QString::fromStdString(out));
    // Stops here on a failed load too, since a null image has no indexed format; pixelIndex below
    // needs a palette image.
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorTable(), FaceColourTable());
    EXPECT_EQ(image.pixelIndex(63, 0), 7);  // (250, 250, 250)
}

// Counts take their plural form: "1 pixel", "2 pixels".
TEST(CliConvert, CountsOfApproximatedPixelsReadRight) {
    TempFolder folder;
    for (const int offColour : {1, 2}) {
        // In an RGB32 image setPixel takes a colour; in an indexed one it would take a palette
        // index.
        QImage picture =
            ::marvkao::FaceToQImage(PatternFace()).convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < offColour; ++x) picture.setPixel(x, 79, qRgb(250, 250, 250));
        const std::string in = folder.file("drawing.png");
        ASSERT_TRUE(picture.save(QString::fromStdString(in)));
        const CliRun run = RunMarvkao({"convert", in, folder.file("face.bmp")});
        ASSERT_TRUE(Succeeded(run));
        const std::string expected = offColour == 1
                                         ? "; 1 pixel approximated to the nearest face colour\n"
                                         : "; 2 pixels approximated to the nearest face colour\n";
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
    }
}

TEST(CliConvert, RefusesAWrongSizeOrTypeAndWritesNothing) {
    TempFolder folder;
    // The sides are swapped, so the pixel count is still 5120: the check has to look at width and
    // height, not at their product.
    EXPECT_TRUE(FailedWithOneLine(
        RunMarvkao({"convert", ImageMagickFixture("wrong-size-80x64.png"), folder.file("a.bmp")}),
        "wrong-size-80x64.png' is 80 x 64 pixels; a face is 64 x 80"));
    // The input is a good picture here, so only the ending of the output name can be refused.
    EXPECT_TRUE(FailedWithOneLine(
        RunMarvkao({"convert", ImageMagickFixture("face-colours.gif"), folder.file("a.gif")}),
        "'" + folder.file("a.gif") + "' must end in .bmp or .png"));
    WriteText(folder.file("notes.txt"), "no picture");
    EXPECT_TRUE(
        FailedWithOneLine(RunMarvkao({"convert", folder.file("notes.txt"), folder.file("a.bmp")}),
                          "is no picture that can be read"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("a.bmp")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("a.gif")));
}

}  // namespace
}  // namespace marvkao::test
