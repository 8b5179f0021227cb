// SPDX-License-Identifier: GPL-3.0-or-later
// Mapping pixels of any colour onto the 8 face colours.

#include "picture/palette_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace marvkao {
namespace {

// Checks the mapping one pixel at a time through NearestFaceColour, then over a whole picture
// through Map, with FacePaletteArgb supplying the exact colours for both. Rgb builds the inputs as
// 0xAARRGGBB and widens each part before shifting, because an alpha of 255 shifted by 24 does not
// fit an int. Parts must lie in 0 to 255, or they spill into their neighbours.
constexpr std::uint32_t Rgb(int red, int green, int blue, int alpha = 255) {
    return (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(red) << 16) |
           (static_cast<std::uint32_t>(green) << 8) | static_cast<std::uint32_t>(blue);
}

// The span takes its length from kFacePixelCount and not from the vector, so the vector must hold
// at least that many pixels.
FacePaletteMapping Map(const std::vector<std::uint32_t>& pixels) {
    return MapToFacePalette(
        std::span<const std::uint32_t, kFacePixelCount>(pixels.data(), kFacePixelCount));
}

TEST(PaletteMapping, FacePaletteArgbIsTheFaceColoursInOrder) {
    const auto palette = FacePaletteArgb();
    EXPECT_EQ(palette[0], Rgb(0, 0, 0));
    EXPECT_EQ(palette[1], Rgb(16, 64, 112));
    EXPECT_EQ(palette[2], Rgb(176, 48, 0));
    EXPECT_EQ(palette[7], Rgb(224, 208, 192));
}

TEST(PaletteMapping, EachFaceColourGivesItsOwnIndexWhateverItsAlpha) {
    const auto palette = FacePaletteArgb();
    for (std::uint8_t index = 0; index < 8; ++index) {
        for (std::uint32_t alpha : {0x00u, 0x80u, 0xFFu}) {
            // The palette's own alpha is masked off first; OR alone could not lower it to 0x00 or
            // 0x80.
            const std::uint32_t pixel = (palette[index] & 0x00FFFFFFu) | (alpha << 24);
            EXPECT_EQ(NearestFaceColour(pixel), index)
                << "index " << int(index) << " alpha " << alpha;
        }
    }
}

TEST(PaletteMapping, OtherColoursTakeTheNearestByEuclideanDistance) {
    struct Case {
        std::uint32_t colour;
        std::uint8_t expected;
        const char* why;
    };
    // For (0, 0, 80) the squared distance is 6400 to colour 0 and 256 + 4096 + 1024 = 5376 to
    // colour 1, while the plain sums are 80 and 112. For (8, 32, 56) it is 4224 to both.
    const Case cases[] = {
        {Rgb(10, 10, 10), 0, "near black"},
        {Rgb(250, 250, 250), 7, "white"},
        {Rgb(180, 50, 5), 2, "near colour 2"},
        {Rgb(100, 130, 140), 5, "near colour 5"},
        {Rgb(0, 255, 0), 4, "pure green"},
        {Rgb(0, 0, 80), 1, "summed absolute difference would pick 0"},
        {Rgb(8, 32, 56), 0, "halfway between 0 and 1: the lower index wins"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestFaceColour(c.colour), c.expected) << c.why;
    }
}

TEST(PaletteMapping, MapsAWholePictureAndCountsTheApproximatedPixels) {
    const auto palette = FacePaletteArgb();
    std::vector<std::uint32_t> pixels(kFacePixelCount);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = palette[i % 8];
    pixels[0] = Rgb(250, 250, 250);               // -> 7, approximated
    pixels[64] = Rgb(176, 48, 0, 0);              // colour 2, transparent: exact
    pixels[kFacePixelCount - 1] = Rgb(0, 0, 80);  // -> 1, approximated

    const FacePaletteMapping mapping = Map(pixels);
    EXPECT_EQ(mapping.approximatedPixels, 2u);
    EXPECT_EQ(mapping.image[0], 7);
    EXPECT_EQ(mapping.image[64], 2);
    EXPECT_EQ(mapping.image[kFacePixelCount - 1], 1);
    // Starts at 1 and stops before 64 to pass over the pixels replaced above.
    for (std::size_t i = 1; i < 64; ++i) EXPECT_EQ(mapping.image[i], i % 8) << "pixel " << i;
}

}  // namespace
}  // namespace marvkao
