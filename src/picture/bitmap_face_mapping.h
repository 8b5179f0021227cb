// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bitmap file of any form, read with the bitmap decoder and brought onto the face colours by
// colour: the face reading of every BMP file that a picture is taken from by its colours.

#include <cstdint>
#include <optional>
#include <span>

#include "common/result.h"
#include "picture/bitmap_decoder.h"
#include "picture/palette_mapping.h"

namespace marvkao {

struct BitmapMappingRefusal {
    std::optional<BitmapReadError> unreadable;  // set: the file does not hold a whole bitmap
    BitmapSize size;                            // otherwise: a bitmap of this size, not 64 x 80
};

// Decodes the bitmap in `fileBytes` (refusing any size but 64 x 80 before decoding) and maps
// its colours with MapToFacePalette; unsetPixels says how many pixels an RLE stream skipped.
Result<FacePaletteMapping, BitmapMappingRefusal> MapBitmapToFacePalette(
    std::span<const std::uint8_t> fileBytes);

}  // namespace marvkao
