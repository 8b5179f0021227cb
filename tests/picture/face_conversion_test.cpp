// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of any picture into a face: colour arithmetic, frame, area average, the
// dithering kernels on fixtures worked out by hand, and the identities the conversion keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "picture/face_conversion.h"
#include "picture/palette_mapping.h"

namespace marvkao {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

LinearImage Flat(int width, int height, float value) {
    return {width, height,
            std::vector<LinearRgb>(static_cast<std::size_t>(width * height),
                                   LinearRgb{value, value, value})};
}

ArgbPixelView ViewOf(const std::vector<std::uint32_t>& pixels, int width, int height) {
    return {pixels.data(), width, height, width};
}

// Pixels that cycle through every face colour, and a few of their neighbours beside it.
std::vector<std::uint32_t> FaceColourPicture() {
    const auto palette = FacePaletteArgb();
    std::vector<std::uint32_t> pixels(kFacePixelCount);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = palette[(i * 7 + i / 64) % 8];
    return pixels;
}

TEST(ColourScienceTest, SrgbBytesSurviveLinearLight) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        EXPECT_EQ(SrgbByte(SrgbToLinear(byte)), byte);
        EXPECT_NEAR(LinearToSrgb(SrgbToLinear(byte)), value, 1e-3);
    }
}

// Rows of the published CIEDE2000 test data (Sharma, Wu, Dalal 2005).
TEST(ColourScienceTest, DeltaE2000MatchesPublishedPairs) {
    struct Pair {
        LabColour first, second;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(DeltaE2000(pair.first, pair.second), pair.expected, 1e-4);
        EXPECT_NEAR(DeltaE2000(pair.second, pair.first), pair.expected, 1e-4);
    }
    EXPECT_NEAR(DeltaE76({50, 3, 4}, {50, 0, 0}), 5.0, 1e-12);
    const LabColour white = LabFromLinear({1, 1, 1});
    EXPECT_NEAR(white.lightness, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 1e-3);
    EXPECT_NEAR(white.b, 0, 1e-3);
}

TEST(FaceFrameTest, CentredFrameIsTheLargestFourToFive) {
    EXPECT_EQ(CentredFaceFrame(64, 80), (FrameRect{0, 0, 64, 80}));
    EXPECT_EQ(CentredFaceFrame(100, 100), (FrameRect{10, 0, 80, 100}));
    EXPECT_EQ(CentredFaceFrame(40, 100), (FrameRect{0, 25, 40, 50}));
    EXPECT_EQ(FrameInside({-5, 90, 500, 20}, 100, 100), (FrameRect{0, 80, 100, 20}));
    EXPECT_FALSE(FrameInside({0, 0, 1, 1}, 0, 10));
}

TEST(FaceFrameTest, AverageIsTakenInLinearLightOverTheWholeArea) {
    // Black and white in a 2 x 2 check: every output pixel is half white in linear light (sRGB
    // 188), not the sRGB midpoint 128.
    std::vector<std::uint32_t> check(128 * 160);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 128; ++x) check[y * 128 + x] = (x + y) % 2 ? kWhite : kBlack;
    }
    const LinearImage face = AverageFrame(ViewOf(check, 128, 160), {0, 0, 128, 160}, 64, 80);
    for (const LinearRgb& pixel : face.pixels) ASSERT_NEAR(pixel.green, 0.5f, 1e-6);
    EXPECT_EQ(SrgbByte(0.5f), 188);

    // A frame edge halfway through a pixel counts half of that pixel: columns 0 (black) and
    // 1 (white) in one output pixel 1.5 wide, then white.
    const std::vector<std::uint32_t> row = {kWhite, kBlack, kWhite, kWhite};
    const LinearImage two = AverageFrame(ViewOf(row, 4, 1), {0.5, 0, 3, 1}, 2, 1);
    EXPECT_NEAR(two.pixels[0].red, 1.0 / 3.0, 1e-6);  // half white, one black, half white
    EXPECT_NEAR(two.pixels[1].red, 1.0, 1e-6);
}

const MatchPalette& BlackAndWhite() {
    static const std::vector<std::uint32_t> colours = {kBlack, kWhite};
    static const MatchPalette palette = MakeMatchPalette(colours);
    return palette;
}

std::vector<std::uint8_t> Dither(const LinearImage& picture, Dithering dithering,
                                 int strength = 100) {
    return DitherToPalette(picture, BlackAndWhite(), ColourMatch::Rgb, dithering, strength);
}

// Flat grey of 0.3 in linear light on black and white, worked out by hand for Floyd-Steinberg:
// (0,0) white leaves -0.7 (7/16 right, 5/16 and 1/16 below); (1,0) falls below 0 and is clamped
// to black, passing nothing; (2,0) white; row 1, walked right to left, stays under sRGB 128.
TEST(DitheringTest, FloydSteinbergOnFlatGreyAsWorkedOut) {
    EXPECT_EQ(Dither(Flat(3, 2, 0.3f), Dithering::FloydSteinberg),
              (std::vector<std::uint8_t>{1, 0, 1, 0, 0, 0}));
    // Strength 0 passes no error on: every pixel is its own nearest colour.
    EXPECT_EQ(Dither(Flat(3, 2, 0.3f), Dithering::FloydSteinberg, 0),
              std::vector<std::uint8_t>(6, 1));
}

// On a wide flat grey Floyd-Steinberg and JJN keep the mean in linear light. Atkinson passes on
// only 6/8 of the error, and the clamp at black drops the part of the error after a white pixel
// that would push its neighbours below black, so it only lands near the mean.
TEST(DitheringTest, DiffusionKeepsTheMeanOfAFlatGrey) {
    const LinearImage grey = Flat(64, 80, 0.25f);
    struct Case {
        Dithering dithering;
        double low, high;
    };
    const Case cases[] = {{Dithering::FloydSteinberg, 0.24, 0.26},
                          {Dithering::Jjn, 0.24, 0.26},
                          {Dithering::Atkinson, 0.2, 0.3}};
    for (const Case& c : cases) {
        const auto indices = Dither(grey, c.dithering);
        const double white = std::count(indices.begin(), indices.end(), 1);
        EXPECT_GT(white / indices.size(), c.low) << DitheringName(c.dithering);
        EXPECT_LT(white / indices.size(), c.high) << DitheringName(c.dithering);
    }
}

// Bayer on sRGB 128 (half a step past the middle between black and white): the offset of cell
// c is ((c + 0.5) / n - 0.5) / 4 of the sRGB range, and white needs at least -0.5 / 255 of it:
// c >= 7.37 of 16 (cells 8 ... 15) for the 4 x 4 matrix, c >= 30.998 of 64 (cells 31 ... 63,
// 33 of them) for the 8 x 8 one.
TEST(DitheringTest, OrderedDitherFollowsTheThresholdMatrix) {
    const LinearImage grey = Flat(8, 8, SrgbToLinear(128));
    const int bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const auto indices = Dither(grey, Dithering::Bayer4);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(indices[y * 8 + x], bayer4[y % 4][x % 4] >= 8 ? 1 : 0) << x << "," << y;
        }
    }
    const auto eight = Dither(grey, Dithering::Bayer8);
    EXPECT_EQ(std::count(eight.begin(), eight.end(), 1), 33);
    EXPECT_EQ(Dither(grey, Dithering::Bayer8, 0), std::vector<std::uint8_t>(64, 1));
}

// A two-colour ramp without dithering: each pixel its nearest colour, the change at sRGB 128.
TEST(DitheringTest, RampWithoutDitheringSwitchesAtTheMiddle) {
    LinearImage ramp{6, 1, {}};
    for (const int value : {0, 100, 127, 128, 200, 255}) {
        ramp.pixels.push_back(LinearFromArgb(0xFF000000u | value * 0x010101u));
    }
    EXPECT_EQ(Dither(ramp, Dithering::None), (std::vector<std::uint8_t>{0, 0, 0, 1, 1, 1}));
}

std::vector<ConversionSettings> EverySetting() {
    std::vector<ConversionSettings> settings;
    for (const ColourMatch match : {ColourMatch::De2000, ColourMatch::Lab, ColourMatch::Rgb}) {
        for (const Dithering dithering : kAllDitherings) {
            for (const int strength : {0, 50, 100}) {
                settings.push_back({match, dithering, strength, {}});
                settings.push_back({match, dithering, strength, {100, -100, 100}});
                settings.push_back({match, dithering, strength, {-40, 60, -100}});
            }
        }
    }
    return settings;
}

TEST(ConversionIdentityTest, FaceColourPictureIsKeptWithEverySetting) {
    const auto pixels = FaceColourPicture();
    const ArgbPixelView view = ViewOf(pixels, kFaceWidth, kFaceHeight);
    const auto expected = MapToFacePalette(
        std::span<const std::uint32_t, kFacePixelCount>(pixels.data(), kFacePixelCount));
    for (const ConversionSettings& settings : EverySetting()) {
        ASSERT_EQ(ConvertToFace(view, CentredFaceFrame(kFaceWidth, kFaceHeight), settings),
                  expected.image)
            << ColourMatchName(settings.match) << " " << DitheringName(settings.dithering);
    }
    // Without the adjustments the face colours stay also when the picture is not taken whole
    // by the shortcut: a face colour is its own nearest colour in every measure and leaves no
    // error to diffuse. (Ordered dithering moves them by its thresholds: only the shortcut
    // keeps them there.)
    for (const ColourMatch match : {ColourMatch::De2000, ColourMatch::Lab, ColourMatch::Rgb}) {
        for (const Dithering dithering :
             {Dithering::None, Dithering::Atkinson, Dithering::FloydSteinberg, Dithering::Jjn}) {
            EXPECT_EQ(FaceFromFaceSized(LinearFromPixels(view), {match, dithering, 100, {}}),
                      expected.image);
        }
    }
}

// Any 64 x 80 picture, matched by RGB without dithering or adjustments, maps as --map does.
TEST(ConversionIdentityTest, RgbMatchWithoutDitheringMapsAsTheColourMapping) {
    std::vector<std::uint32_t> pixels(kFacePixelCount);
    std::uint32_t state = 12345;
    for (auto& pixel : pixels) {
        state = state * 1664525u + 1013904223u;
        pixel = 0xFF000000u | (state >> 8);
    }
    const auto mapped = MapToFacePalette(
        std::span<const std::uint32_t, kFacePixelCount>(pixels.data(), kFacePixelCount));
    const ArgbPixelView view = ViewOf(pixels, kFaceWidth, kFaceHeight);
    EXPECT_EQ(ConvertToFace(view, {0, 0, 64, 80}, {ColourMatch::Rgb, Dithering::None, 100, {}}),
              mapped.image);
}

TEST(ConversionTest, NamesReadBack) {
    for (const Dithering dithering : kAllDitherings) {
        EXPECT_EQ(DitheringNamed(DitheringName(dithering)), dithering);
    }
    for (const ColourMatch match : {ColourMatch::De2000, ColourMatch::Lab, ColourMatch::Rgb}) {
        EXPECT_EQ(ColourMatchNamed(ColourMatchName(match)), match);
    }
    EXPECT_FALSE(DitheringNamed("FS"));
    EXPECT_FALSE(ColourMatchNamed(""));
}

}  // namespace
}  // namespace marvkao
