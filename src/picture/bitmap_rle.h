// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Expanding the RLE8 and RLE4 pixel streams of a bitmap. Used by the bitmap decoder only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/result.h"
#include "picture/bitmap_layout.h"

namespace marvkao::bitmap {

struct ExpandedIndices {
    std::vector<std::uint8_t> indices;  // width x height palette indices, row 0 the top row
    std::size_t unsetPixels = 0;        // left unset by the stream on purpose: index 0
};

// Follows the stream of `layout` (Rle8 or Rle4) to its end-of-picture code. BrokenRle when a run
// or a move leaves the picture, or when the stream ends before that code.
Result<ExpandedIndices, BitmapReadError> ExpandRle(const BitmapLayout& layout);

}  // namespace marvkao::bitmap
