// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao sheet: all faces on one picture.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "cli_fixtures.h"
#include "imageio/contact_sheet.h"
#include "picture/palette_mapping.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Has the program draw sheets, loads them with QImage and compares pixels with colours worked out
// from the face file: FaceOf gives the colour indexes of a face and FacePaletteArgb turns an index
// into a colour. One test finds a pixel from the tile layout by hand, the next takes each face's
// place from ContactSheetFaceRect and compares all its pixels, and the last expects a refusal.
TEST(CliSheet, DrawsEveryFaceWithoutADisplayOrAPlatformSetting) {
    TempFolder folder;
    const std::vector<std::uint8_t> faceBytes = FaceFileBytes(17);
    WriteAllBytes(folder.file("KAODATA.MV"), faceBytes);
    WriteText(folder.file("MarvData.txt"), "\xC6\x52\xB5\xB9=16\n");
    const CliEnvironment noPlatform{.withoutPlatformVariable = true};

    for (int scale : {1, 2}) {
        const std::string out = folder.file("sheet" + std::to_string(scale) + ".png");
        const CliRun run =
            RunMarvkao({"sheet", folder.file("KAODATA.MV"), out, "--names",
                        folder.file("MarvData.txt"), "--scale", std::to_string(scale)},
                       noPlatform);
        ASSERT_TRUE(Succeeded(run)) << "scale " << scale;
        const QImage sheet(QString::fromStdString(out));
        // 15 tiles of 72 x 114 a row, 2 rows for 17 faces.
        ASSERT_EQ(sheet.size(), QSize(1080 * scale, 228 * scale)) << "scale " << scale;
        // The bottom right pixel of face 16, first tile of the second row.
        const IndexedFaceImage face16 = FaceOf(faceBytes, 16);
        const QPoint corner((4 + 63) * scale, (114 + 4 + 79) * scale);
        EXPECT_EQ(sheet.pixel(corner), FacePaletteArgb()[face16[79 * 64 + 63]]);
    }
}

// The sheet is a picture of its own pixels: at every screen scale each face pixel is a block of
// scale x scale pixels of one colour, none wider or narrower than the others.
TEST(CliSheet, FacePixelsAreWholeEqualBlocksAtEveryScreenScale) {
    // Fractional screen scales are the hard ones: at 1.5, a block of 3 pixels would become 4.5 if
    // the screen scale reached the drawing.
    TempFolder folder;
    const std::vector<std::uint8_t> faceBytes = FaceFileBytes(3);
    WriteAllBytes(folder.file("KAOEX.MV"), faceBytes);
    for (const char* screenScale : {"1", "1.25", "1.5", "2"}) {
        // The last argument replaces a value that is already set. It has to be done before the
        // run, and the variable is removed after the loops so that later tests do not see it.
        ASSERT_EQ(::setenv("QT_SCALE_FACTOR", screenScale, 1), 0);
        for (const int scale : {2, 3}) {
            SCOPED_TRACE(std::string("screen scale ") + screenScale + ", sheet scale " +
                         std::to_string(scale));
            const std::string out = folder.file("sheet.png");
            const CliRun run = RunMarvkao(
                {"sheet", folder.file("KAOEX.MV"), out, "--scale", std::to_string(scale)});
            ASSERT_TRUE(Succeeded(run));
            const QImage sheet(QString::fromStdString(out));
            // Must carry the same scale as the command line, or the computed places would not
            // match the picture.
            const ContactSheetOptions options{.scale = scale};
            // The first and the last of the three faces, so an error that adds up from tile to
            // tile would show in the second one.
            for (const int id : {1, 3}) {
                const QRect place =
                    ContactSheetFaceRect(static_cast<std::size_t>(id - 1), 3, options);
                const IndexedFaceImage face = FaceOf(faceBytes, id);
                // Mismatches are counted, so a badly drawn face gives one failure message and not
                // one per pixel.
                int wrong = 0;
                for (int y = 0; y < place.height(); ++y) {
                    for (int x = 0; x < place.width(); ++x) {
                        // Integer division maps every pixel of a block to the same face pixel. At
                        // scale 3, x 5 and y 7 give column 1 and row 2, which is index 2 * 64 + 1
                        // = 129.
                        const std::size_t pixel =
                            static_cast<std::size_t>((y / scale) * 64 + x / scale);
                        if (sheet.pixel(place.left() + x, place.top() + y) !=
                            FacePaletteArgb()[face[pixel]]) {
                            ++wrong;
                        }
                    }
                }
                EXPECT_EQ(wrong, 0) << "face " << id;
            }
        }
    }
    ::unsetenv("QT_SCALE_FACTOR");
}

// A face record is 1920 bytes, so 1919 is one byte short of a single face: an incomplete record
// does not count as one.
TEST(CliSheet, RefusesAFileWithoutFaces) {
    TempFolder folder;
    WriteAllBytes(folder.file("KAOEX.MV"), FaceFileBytes(0, 1919));
    EXPECT_TRUE(
        FailedWithOneLine(RunMarvkao({"sheet", folder.file("KAOEX.MV"), folder.file("sheet.png")}),
                          "'" + folder.file("KAOEX.MV") + "' holds no faces"));
}

}  // namespace
}  // namespace marvkao::test
