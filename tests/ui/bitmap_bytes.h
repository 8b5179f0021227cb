// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "facedata/face_image.h"

// The header fields a picture file is tested on, for building accepted and refused files.
struct BitmapShape {
    int width = 64;
    int height = 80;  // negative: rows stored top-down
    int bitCount = 8;
    std::uint32_t colorsUsed = 8;
};

// A Windows bitmap file of `shape`: file header ("BM"), 40-byte info header, a colour table of
// the face colours, then the pixel rows bottom row first, each padded to 4 bytes. For a 64 x 80
// 8-bit shape the rows are the bytes of `pixels` (top row first); otherwise the pixels are zero.
std::vector<std::uint8_t> BuildBitmapFile(const BitmapShape& shape,
                                          const marvkao::IndexedFaceImage& pixels = {});
