// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "facedata/face_image.h"

namespace marvkao {

inline constexpr std::size_t kFacePixelCount = kIndexedFaceBytes;  // 64 x 80

// The face colours as 0xFFRRGGBB values, indexed by colour index (the FacePalette, opaque).
std::array<std::uint32_t, 8> FacePaletteArgb();

// The index of the face colour nearest to the colour of `argb` (0xAARRGGBB; the alpha byte is
// not looked at). Nearest means the smallest Euclidean distance in R, G, B (computed as the sum
// of the squared channel differences); of equally near colours the lowest index wins. A face
// colour itself gives its own index.
std::uint8_t NearestFaceColour(std::uint32_t argb);

// A picture brought onto the face palette.
struct FacePaletteMapping {
    IndexedFaceImage image{};
    std::size_t approximatedPixels = 0;  // pixels whose colour was not one of the 8 face colours
    // Pixels that the picture's file leaves unset on purpose (an RLE bitmap's skip codes): they
    // are its palette colour 0.
    std::size_t unsetPixels = 0;
};

// Maps 64 x 80 pixels (0xAARRGGBB, row 0 the top row, 64 pixels a row) to colour indices: a
// pixel whose red, green and blue equal a face colour takes that colour's index, any other the
// nearest face colour (NearestFaceColour) and counts as approximated. Alpha is ignored: a
// transparent pixel is mapped by the colour it stores. Cannot fail.
FacePaletteMapping MapToFacePalette(std::span<const std::uint32_t, kFacePixelCount> argbPixels);

}  // namespace marvkao
