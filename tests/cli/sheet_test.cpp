// marvkao sheet: all faces on one picture.

#include <gtest/gtest.h>

#include <QImage>

#include "cli_fixtures.h"
#include "picture/palette_mapping.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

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

TEST(CliSheet, RefusesAFileWithoutFaces) {
    TempFolder folder;
    WriteAllBytes(folder.file("KAOEX.MV"), FaceFileBytes(0, 1919));
    EXPECT_TRUE(
        FailedWithOneLine(RunMarvkao({"sheet", folder.file("KAOEX.MV"), folder.file("sheet.png")}),
                          "'" + folder.file("KAOEX.MV") + "' holds no faces"));
}

}  // namespace
}  // namespace marvkao::test
