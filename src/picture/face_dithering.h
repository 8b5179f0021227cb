// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Matching the colours of a linear-light picture to a small palette, with or without dithering.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "picture/face_frame.h"

namespace marvkao {

// How "nearest" is measured.
enum class ColourMatch {
    De2000,  // CIEDE2000
    Lab,     // CIELAB, CIE 1976 (Euclidean)
    Rgb,     // 8-bit sRGB values, Euclidean; of equally near colours the lowest index
};

enum class Dithering {
    None,
    Atkinson,        // 6/8 of the error, to six neighbours
    FloydSteinberg,  // serpentine
    Jjn,             // Jarvis, Judice and Ninke, serpentine
    Bayer4,          // ordered, 4 x 4 threshold matrix
    Bayer8,          // ordered, 8 x 8
};

// The nearest colours found so far by CIELAB and CIEDE2000, per 24-bit sRGB colour: 0 not yet
// known, otherwise the index + 1. Filled as colours are asked for (16 MB a measure, taken on
// first use); safe to share between threads.
struct NearestColourMemo {
    std::once_flag made[2];
    std::unique_ptr<std::atomic<std::uint8_t>[]> table[2];
};

// A palette in the three forms the matching needs.
struct MatchPalette {
    std::vector<std::uint32_t> argb;
    std::vector<LinearRgb> linear;
    std::vector<LabColour> lab;
    std::shared_ptr<NearestColourMemo> memo = std::make_shared<NearestColourMemo>();
};

MatchPalette MakeMatchPalette(std::span<const std::uint32_t> argbColours);

// The eight face colours.
const MatchPalette& FaceMatchPalette();

// The index of the palette colour nearest to `colour` rounded to 8-bit sRGB (the measures never
// see finer differences than a picture file can hold); the lowest index of equally near ones.
std::uint8_t NearestPaletteColour(const LinearRgb& colour, const MatchPalette& palette,
                                  ColourMatch match);

// Every pixel of `picture` as a palette index, row by row. Error diffusion carries the error in
// linear light: each pixel's colour plus the error it received is clamped to 0 ... 1 before
// matching (so error cannot pile up beyond what a colour can take back), and `strengthPercent`
// (0 ... 100) of its difference to the chosen colour is passed on. Ordered dithering offsets each
// pixel by its threshold on the sRGB scale, `strengthPercent` of a quarter of the range at most.
std::vector<std::uint8_t> DitherToPalette(const LinearImage& picture, const MatchPalette& palette,
                                          ColourMatch match, Dithering dithering,
                                          int strengthPercent);

}  // namespace marvkao
