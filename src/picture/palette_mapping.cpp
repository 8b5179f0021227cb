// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/palette_mapping.h"

#include <limits>

#include "facedata/face_palette.h"

namespace marvkao {
namespace {

// Turns packed colours into indices of the eight face colours, comparing only the low 24 bits
// selected here, so alpha has no influence. MapToFacePalette walks the picture once and asks
// NearestFaceColour whenever the colour changes. It keeps its own copy of the palette to tell an
// exact match from an approximation. No state survives a call.
constexpr std::uint32_t kRgbBits = 0x00FFFFFF;

int Red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
int Green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
int Blue(std::uint32_t argb) { return static_cast<int>(argb & 0xFF); }

int SquaredDistance(std::uint32_t a, std::uint32_t b) {
    const int red = Red(a) - Red(b);
    const int green = Green(a) - Green(b);
    const int blue = Blue(a) - Blue(b);
    // At most 3 * 255 * 255 = 195075, so the sum fits an int; no square root is needed to rank
    // distances.
    return red * red + green * green + blue * blue;
}

}  // namespace

std::array<std::uint32_t, 8> FacePaletteArgb() {
    std::array<std::uint32_t, 8> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const RgbQuad& entry = FacePalette[i];
        colours[i] = 0xFF000000u | (std::uint32_t{entry.red} << 16) |
                     (std::uint32_t{entry.green} << 8) | std::uint32_t{entry.blue};
    }
    return colours;
}

std::uint8_t NearestFaceColour(std::uint32_t argb) {
    const auto palette = FacePaletteArgb();
    std::uint8_t nearest = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int distance = SquaredDistance(argb, palette[i]);
        if (distance < nearestDistance) {  // strict: the lower index keeps a tie
            nearest = static_cast<std::uint8_t>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

FacePaletteMapping MapToFacePalette(std::span<const std::uint32_t, kFacePixelCount> argbPixels) {
    const auto palette = FacePaletteArgb();
    FacePaletteMapping mapping;
    // Pictures come in runs of one colour: a pixel like the one before takes its answer.
    std::uint32_t previousRgb = ~argbPixels[0] & kRgbBits;
    std::uint8_t index = 0;
    bool approximated = false;
    for (std::size_t i = 0; i < kFacePixelCount; ++i) {
        const std::uint32_t rgb = argbPixels[i] & kRgbBits;
        // The starting value is the complement of the first pixel's colour, so the first pixel
        // always enters here and the initial index 0 is never used unmapped.
        if (rgb != previousRgb) {
            index = NearestFaceColour(rgb);
            // Palette entries carry alpha 0xFF while rgb has none; without the mask every colour
            // would count as approximated.
            approximated = rgb != (palette[index] & kRgbBits);
            previousRgb = rgb;
        }
        mapping.image[i] = index;
        // Counted for each pixel, not each run: five equal inexact pixels in a row add five.
        if (approximated) ++mapping.approximatedPixels;
    }
    return mapping;
}

}  // namespace marvkao
