// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tested headers of a bitmap file: where its pixels lie and how to read them. Used by the
// bitmap decoder only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/result.h"
#include "picture/bitmap_decoder.h"

namespace marvkao::bitmap {

enum class PixelCoding {
    Uncompressed,  // rows of palette indices (1 to 8 bits) or of colours (16, 24, 32 bits)
    Rle8,
    Rle4,
};

// Where one colour channel lies in a 16- or 32-bit pixel: the bits of `mask`, which are contiguous.
struct ChannelMask {
    std::uint32_t mask = 0;  // 0: the channel is not stored
    int shift = 0;           // position of the lowest bit of the mask
    int bits = 0;            // how many bits the mask has
};

struct ColourMasks {
    ChannelMask red;
    ChannelMask green;
    ChannelMask blue;
    ChannelMask alpha;  // not stored: every pixel opaque
};

struct BitmapLayout {
    BitmapSize size;
    bool topDown = false;  // rows stored top row first (height negative in the file)
    int bitsPerPixel = 0;
    PixelCoding coding = PixelCoding::Uncompressed;
    std::vector<std::uint32_t> palette;  // 0xFFRRGGBB; empty above 8 bits per pixel
    ColourMasks masks;                   // 16 and 32 bits per pixel
    // Uncompressed: at least every row (the last one may lack its fill bytes). RLE: the stream,
    // up to the end of the file or the compressed size the header gives, whichever is first.
    std::span<const std::uint8_t> pixelData;
    std::size_t rowStride = 0;  // uncompressed: bytes from one row to the next
};

// Reads and tests every header: signature, info header, bit-field masks, colour table, pixel
// offset and, for uncompressed pixels, that the file holds every row.
Result<BitmapLayout, BitmapReadError> ReadBitmapLayout(std::span<const std::uint8_t> fileBytes);

}  // namespace marvkao::bitmap
