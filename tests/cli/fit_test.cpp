// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao convert --fit and import --fit: any picture cropped, scaled and dithered into a face,
// the same pixels as the library makes; damaged and oversized pictures refused, nothing written.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "cli_fixtures.h"
#include "demo/photo_like_image.h"
#include "imageio/imagemagick_pattern.h"
#include "imageio/picture_conversion.h"
#include "picture/bitmap_import.h"
#include "picture/face_bitmap_writer.h"
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Runs convert and import with --fit and holds the result against what the library makes of the
// same saved picture. Photo writes the input, and Expected loads that very file again, so losses
// from formats such as JPEG are the same on both sides. Later tests check pictures that already
// use the face colours, then options that must be refused. The last ones feed in files that are
// cut short, damaged or far too large, and look at the error line as well as at the files left
// behind.
class CliFit : public ::testing::Test {
protected:
    // A photo-like picture of this size saved in `format`; its path.
    std::string Photo(int width, int height, const char* format) {
        const QImage image = demo::PhotoLikeImage(width, height, 11);
        const std::string path = m_folder.file(std::string("photo.") + format);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
        // has one to return. A second call for the same format overwrites the first picture.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format, 92));
        return path;
    }

    // What the library makes of the picture.
    static IndexedFaceImage Expected(const std::string& path, std::optional<FrameRect> crop,
                                     const ConversionSettings& settings) {
        const auto source = LoadPictureSource(path);
        EXPECT_TRUE(source.ok());
        // Without a crop the library's default frame is used, as the command is expected to do
        // when --crop is missing.
        return ConvertSource(source.value(), crop.value_or(DefaultFrame(source.value())), settings);
    }

    TempFolder m_folder;
};

TEST_F(CliFit, ConvertMakesTheLibrarysFaceWithEveryOption) {
    struct Case {
        std::vector<std::string> options;
        std::optional<FrameRect> crop;
        ConversionSettings settings;
    };
    // The empty settings in the first case stand for the command's defaults, so a changed default
    // on one side alone fails here. The crop 10,20,80,100 ends at x = 90 and y = 120, inside 300 x
    // 200. The last case covers the "--match=rgb" spelling and a negative number as an option's
    // value.
    const Case cases[] = {
        {{}, std::nullopt, {}},
        {{"--dither", "fs", "--strength", "60"},
         std::nullopt,
         {ColourMatch::De2000, Dithering::FloydSteinberg, 60, {}}},
        {{"--crop", "10,20,80,100", "--match", "lab", "--dither", "atkinson"},
         FrameRect{10, 20, 80, 100},
         {ColourMatch::Lab, Dithering::Atkinson, 100, {}}},
        {{"--match=rgb", "--dither", "bayer8", "--brightness", "30", "--contrast", "-20",
          "--saturation", "50"},
         std::nullopt,
         {ColourMatch::Rgb, Dithering::Bayer8, 100, {30, -20, 50}}},
    };
    // Each format is decoded from its own file, so the expected face is worked out per format and
    // not shared between them.
    for (const char* format : {"png", "jpg", "webp", "tiff", "bmp"}) {
        const std::string in = Photo(300, 200, format);
        for (const Case& c : cases) {
            const std::string out = m_folder.file("face.bmp");
            std::vector<std::string> arguments = {"convert", in, out, "--fit"};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const CliRun run = RunMarvkao(arguments);
            ASSERT_TRUE(Succeeded(run)) << format << " " << run.err;
            EXPECT_NE(run.out.find("fitted ("), std::string::npos) << run.out;
            const auto written = ReadFaceBitmapFile(out);
            ASSERT_TRUE(written.ok()) << format;
            EXPECT_EQ(written.value(), Expected(in, c.crop, c.settings)) << format;
        }
    }
}

TEST_F(CliFit, ImportWritesTheFittedFaceAfterTheBackup) {
    const std::string faceFile = m_folder.file("KAODATA.MV");
    const auto original = FaceFileBytes(5);
    WriteAllBytes(faceFile, original);
    const std::string in = Photo(640, 480, "jpg");
    const CliRun run = RunMarvkao({"import", faceFile, "3", in, "--fit", "--dither", "jjn"});
    ASSERT_TRUE(Succeeded(run)) << run.err;
    // Only the dithering is given on the command line; the other settings spelled out here are the
    // defaults it should fall back on.
    const IndexedFaceImage expected =
        Expected(in, std::nullopt, {ColourMatch::De2000, Dithering::Jjn, 100, {}});
    // Record 3 alone is replaced, and the other four faces must keep their bytes.
    EXPECT_EQ(ReadAllBytes(faceFile), WithRecord(original, 3, Encoded(expected)));
    EXPECT_TRUE(std::filesystem::exists(faceFile + ".bak"));
}

// A 64 x 80 picture in the face colours comes out as it is; matched by RGB without dithering,
// any 64 x 80 picture maps as --map does.
TEST_F(CliFit, FacePicturesKeepTheirPixels) {
    const std::string out = m_folder.file("face.bmp");
    // Contrast 80 would shift the colours if it were applied, so equal pixels show that neither
    // the adjustment nor the dithering touches such a picture.
    for (const char* dither : {"none", "fs", "bayer4"}) {
        ASSERT_TRUE(Succeeded(RunMarvkao({"convert", ImageMagickFixture("face-colours.gif"), out,
                                          "--fit", "--dither", dither, "--contrast", "80"})));
        EXPECT_EQ(ReadFaceBitmapFile(out).value(), PatternFace()) << dither;
    }
    const std::string mapped = m_folder.file("mapped.bmp");
    const std::string off = ImageMagickFixture("off-colours-24bit.bmp");
    // The plain conversion serves as the reference for the fitted one, so the two outputs need
    // different names.
    ASSERT_TRUE(Succeeded(RunMarvkao({"convert", off, mapped})));
    ASSERT_TRUE(Succeeded(RunMarvkao({"convert", off, out, "--fit", "--match", "rgb"})));
    EXPECT_EQ(ReadAllBytes(out), ReadAllBytes(mapped));
}

TEST_F(CliFit, RefusesBadOptionsAndWritesNothing) {
    const std::string in = Photo(100, 100, "png");
    const std::string out = m_folder.file("face.bmp");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The values sit just past their limits, 101 for strength and -101 for saturation. The crop
    // 30,0,80,100 reaches x = 110 in a picture 100 wide, though its height fits exactly.
    const Case cases[] = {
        {{"convert", in, out, "--dither", "fs"}, "--dither needs --fit"},
        {{"convert", in, out, "--fit", "--dither", "floyd"}, "--dither wants none, atkinson"},
        {{"convert", in, out, "--fit", "--strength", "101"}, "--strength wants a whole number"},
        {{"convert", in, out, "--fit", "--saturation", "-101"}, "from -100 to 100"},
        {{"convert", in, out, "--fit", "--match", "cie"}, "--match wants de2000, lab or rgb"},
        {{"convert", in, out, "--fit", "--crop", "0,0,80"}, "--crop wants X,Y,W,H"},
        {{"convert", in, out, "--fit", "--crop", "30,0,80,100"}, "does not lie inside"},
        {{"import", m_folder.file("KAODATA.MV"), "1", in, "--fit", "--map"},
         "--map and --fit cannot go together"},
    };
    // The import case needs a real face file, and its bytes are compared after the loop.
    WriteAllBytes(m_folder.file("KAODATA.MV"), FaceFileBytes(2));
    for (const Case& c : cases) {
        EXPECT_TRUE(FailedWithOneLine(RunMarvkao(c.arguments), c.message)) << c.message;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(ReadAllBytes(m_folder.file("KAODATA.MV")), FaceFileBytes(2));
}

// Every reader takes only what the file holds: a file cut short is refused with one line, the
// face file untouched, and no reader's own complaint on standard error.
TEST_F(CliFit, RefusesCutShortPicturesOfEveryFormat) {
    const std::string faceFile = m_folder.file("KAODATA.MV");
    WriteAllBytes(faceFile, FaceFileBytes(2));
    std::vector<std::string> pictures = {Photo(64, 80, "png"), Photo(64, 80, "jpg"),
                                         Photo(64, 80, "webp"), Photo(64, 80, "tiff"),
                                         ImageMagickFixture("face-colours.gif")};
    for (const std::string& whole : pictures) {
        auto bytes = ReadAllBytes(whole);
        // Keeps the first two thirds, so the file still starts like its format and the loss shows
        // only further in.
        bytes.resize(bytes.size() * 2 / 3);
        // The ending is taken from the last dot on, so "photo.png" becomes "cut.png".
        const std::string cut = m_folder.file("cut" + whole.substr(whole.rfind('.')));
        WriteAllBytes(cut, bytes);
        for (const bool fit : {false, true}) {
            std::vector<std::string> convert = {"convert", cut, m_folder.file("face.bmp")};
            std::vector<std::string> import = {"import", faceFile, "1", cut};
            // "--" only ends the options, so the plain run gets an argument in the same place
            // without any effect on the conversion.
            convert.push_back(fit ? "--fit" : "--");
            import.push_back(fit ? "--fit" : "--map");
            // Both commands have to refuse, with and without fitting, as either path could
            // otherwise accept a half-read picture.
            EXPECT_TRUE(FailedWithOneLine(RunMarvkao(convert), "is no picture that can be read"))
                << cut;
            EXPECT_TRUE(FailedWithOneLine(RunMarvkao(import), "is no picture that can be read"))
                << cut;
        }
        EXPECT_FALSE(std::filesystem::exists(m_folder.file("face.bmp")));
    }
    EXPECT_EQ(ReadAllBytes(faceFile), FaceFileBytes(2));
    // A backup would mean that the import had begun to write before it knew the picture was bad.
    EXPECT_FALSE(std::filesystem::exists(faceFile + ".bak"));
}

// Damaged, not cut short: bytes of the header or the image data overwritten. The readers
// (libjpeg, libtiff, libwebp, libpng, Qt's GIF reader) have their say about such files, but
// none of it reaches standard error: a picture that is refused gets the one line of marvkao,
// one that still reads is converted in silence.
TEST_F(CliFit, DamagedPicturesOfEveryFormatLeaveNoLibraryLinesOnStandardError) {
    const std::vector<std::string> pictures = {Photo(64, 80, "png"), Photo(64, 80, "jpg"),
                                               Photo(64, 80, "webp"), Photo(64, 80, "tiff"),
                                               ImageMagickFixture("face-colours.gif")};
    // Where the damage goes, as a share of the file, and what is written there.
    const struct Damage {
        // Percentages, so that the damage falls in comparable places in files of different length.
        // In a file of 1000 bytes, 3 gives bytes 30 to 35.
        int percent;
        std::uint8_t byte;
    } damages[] = {{3, 0xFF}, {10, 0x00}, {20, 0xFF}, {50, 0x7F}, {90, 0x00}};
    for (const std::string& whole : pictures) {
        const auto bytes = ReadAllBytes(whole);
        for (const Damage& damage : damages) {
            // Starts from the whole picture again, so the damages do not add up.
            auto damaged = bytes;
            const std::size_t at = damaged.size() * static_cast<std::size_t>(damage.percent) / 100;
            // The upper bound keeps the six bytes within the file when the damage lies close to
            // its end.
            for (std::size_t i = at; i < std::min(at + 6, damaged.size()); ++i)
                damaged[i] = damage.byte;
            const std::string path = m_folder.file("damaged" + whole.substr(whole.rfind('.')));
            WriteAllBytes(path, damaged);
            for (const bool fit : {false, true}) {
                const std::string out = m_folder.file("face.bmp");
                // A picture left by the run before would make a refused run look as if it had
                // written something.
                std::filesystem::remove(out);
                const CliRun run = RunMarvkao({"convert", path, out, fit ? "--fit" : "--"});
                SCOPED_TRACE(path + " at " + std::to_string(damage.percent) + "%" +
                             (fit ? " --fit" : ""));
                // Whether a reader copes with the damage depends on the format and the place, so
                // both outcomes are allowed. Each has its own rule: success is silent and leaves a
                // file, refusal gives one line and leaves none.
                if (run.exitCode == 0) {
                    EXPECT_EQ(run.err, "");
                    EXPECT_TRUE(std::filesystem::exists(out));
                } else {
                    EXPECT_EQ(run.exitCode, 1);
                    const std::vector<std::string> lines = LinesOf(run.err);
                    // Has to be an assertion, as lines[0] is read next.
                    ASSERT_EQ(lines.size(), 1u) << run.err;
                    EXPECT_TRUE(lines[0].starts_with("marvkao: ")) << run.err;
                    EXPECT_FALSE(std::filesystem::exists(out));
                }
            }
        }
    }
}

TEST_F(CliFit, RefusesAPictureOver100MegapixelsFromItsHeader) {
    const std::string path = m_folder.file("huge.png");
    // 100000 x 100000 is 10,000 megapixels, a hundred times the limit. At four bytes a pixel it
    // would need 40 GB, so the refusal has to come before the image is decoded.
    const QByteArray png = demo::PngClaimingSize(100000, 100000);
    WriteAllBytes(path, std::vector<std::uint8_t>(png.begin(), png.end()));
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"convert", path, m_folder.file("f.bmp"), "--fit"}),
                                  "100000 x 100000 pixels, more than the 100 megapixels"));
}

}  // namespace
}  // namespace marvkao::test
