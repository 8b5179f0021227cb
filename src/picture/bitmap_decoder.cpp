// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/bitmap_decoder.h"

#include "picture/bitmap_layout.h"
#include "picture/bitmap_rle.h"

namespace marvkao {
namespace {

using bitmap::BitmapLayout;
using bitmap::ChannelMask;

// A channel of a masked pixel, scaled from its bits to 0 ... 255 (rounded). An unstored channel
// is 0, an unstored alpha 255.
std::uint32_t ChannelValue(std::uint32_t pixel, const ChannelMask& channel,
                           std::uint32_t unstored) {
    // Also keeps the division below from dividing by zero, as `largest` would be 0.
    if (channel.bits == 0) return unstored;
    // Worked out in 64 bits because a mask may cover all 32 bits of the pixel, and shifting a
    // 32-bit 1 by 32 is undefined.
    const std::uint64_t largest = (std::uint64_t{1} << channel.bits) - 1;
    const std::uint64_t value = (pixel & channel.mask) >> channel.shift;
    // Adding half the divisor rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132, where
    // plain division would give 131.
    return static_cast<std::uint32_t>((value * 255 + largest / 2) / largest);
}

std::uint32_t MaskedColour(std::uint32_t pixel, const bitmap::ColourMasks& masks) {
    // A bitmap without an alpha mask comes out opaque, because 255 stands in for the channel it
    // does not store.
    return (ChannelValue(pixel, masks.alpha, 255) << 24) |
           (ChannelValue(pixel, masks.red, 0) << 16) | (ChannelValue(pixel, masks.green, 0) << 8) |
           ChannelValue(pixel, masks.blue, 0);
}

// Pixel `column` of an uncompressed file row.
std::uint32_t RowPixel(const BitmapLayout& layout, std::span<const std::uint8_t> row,
                       std::size_t column) {
    switch (layout.bitsPerPixel) {
        case 16:
            // The low byte comes first. With the default 5-5-5 masks the bytes 00 7C make 0x7C00,
            // a full red, which becomes 0xFFFF0000.
            return MaskedColour(row[2 * column] | (row[2 * column + 1] << 8), layout.masks);
        case 24:
            // 24-bit pixels are stored blue, green, red and need no masks.
            return 0xFF000000u | (std::uint32_t{row[3 * column + 2]} << 16) |
                   (std::uint32_t{row[3 * column + 1]} << 8) | row[3 * column];
        case 32: {
            const auto at = 4 * column;
            const std::uint32_t pixel = std::uint32_t{row[at]} | (std::uint32_t{row[at + 1]} << 8) |
                                        (std::uint32_t{row[at + 2]} << 16) |
                                        (std::uint32_t{row[at + 3]} << 24);
            return MaskedColour(pixel, layout.masks);
        }
        default: {  // 1, 2, 4 or 8 bits: an index, leftmost pixel in the highest bits
            const int bits = layout.bitsPerPixel;
            const std::size_t bitAt = column * static_cast<std::size_t>(bits);
            // With 4 bits, column 2 starts at bit 8 and is shifted by 4, the high half of byte 1;
            // column 3 starts at bit 12 and is shifted by 0, the low half.
            const int shift = 8 - bits - static_cast<int>(bitAt % 8);
            return (row[bitAt / 8] >> shift) & ((1u << bits) - 1);
        }
    }
}

// Palette indices to colours; IndexBeyondPalette when one names no entry.
Status<BitmapReadError> ColourIndices(const BitmapLayout& layout,
                                      std::vector<std::uint32_t>& pixels) {
    // Each index is overwritten by its colour, so this may run only once over a picture. On an
    // error the pixels are left partly converted, and both callers drop them.
    for (std::uint32_t& pixel : pixels) {
        if (pixel >= layout.palette.size()) return BitmapReadError::IndexBeyondPalette;
        pixel = layout.palette[pixel];
    }
    return {};
}

Result<DecodedBitmap, BitmapReadError> DecodeRows(const BitmapLayout& layout) {
    const auto width = static_cast<std::size_t>(layout.size.width);
    const auto height = static_cast<std::size_t>(layout.size.height);
    // DecodeBitmap has limited width x height before this allocation.
    DecodedBitmap decoded{layout.size, std::vector<std::uint32_t>(width * height), 0};
    for (std::size_t fileRow = 0; fileRow < height; ++fileRow) {
        // The last row may lack its fill bytes.
        const auto row = layout.pixelData.subspan(fileRow * layout.rowStride);
        // Bottom-up files store the lowest row first: of 80 rows, file row 0 becomes picture row
        // 79.
        const std::size_t pictureRow = layout.topDown ? fileRow : height - 1 - fileRow;
        for (std::size_t column = 0; column < width; ++column) {
            // Up to 8 bits per pixel this stores a palette index for now, which ColourIndices
            // replaces once all rows are read.
            decoded.argb[pictureRow * width + column] = RowPixel(layout, row, column);
        }
    }
    if (layout.bitsPerPixel <= 8) {
        if (const auto coloured = ColourIndices(layout, decoded.argb); !coloured) {
            return coloured.error();
        }
    }
    return decoded;
}

Result<DecodedBitmap, BitmapReadError> DecodeRle(const BitmapLayout& layout) {
    const auto expanded = bitmap::ExpandRle(layout);
    if (!expanded) return expanded.error();
    const auto& indices = expanded.value().indices;
    // The indices are copied into the 32-bit pixels first, so that ColourIndices can turn them
    // into colours in place, as it does for uncompressed rows.
    DecodedBitmap decoded{layout.size, std::vector<std::uint32_t>(indices.begin(), indices.end()),
                          expanded.value().unsetPixels};
    if (const auto coloured = ColourIndices(layout, decoded.argb); !coloured) {
        return coloured.error();
    }
    return decoded;
}

}  // namespace

std::string_view DescribeBitmapReadError(BitmapReadError error) {
    switch (error) {
        case BitmapReadError::NotABitmap:
            return "not a bitmap file, or its headers are cut short";
        case BitmapReadError::UnknownHeader:
            return "a bitmap header of unknown size";
        case BitmapReadError::UnsupportedForm:
            return "a bitmap with planes, bits per pixel or compression that cannot be read";
        case BitmapReadError::BadDimensions:
            return "a bitmap whose width or height is impossible";
        case BitmapReadError::TooLarge:
            return "a bitmap too large to read";
        case BitmapReadError::BadPixelOffset:
            return "the bitmap's pixel offset lies outside the file or inside its headers";
        case BitmapReadError::BadPalette:
            return "the bitmap's colour table does not fit before its pixels";
        case BitmapReadError::BadMasks:
            return "the bitmap's colour masks do not fit its pixels";
        case BitmapReadError::PixelsCutShort:
            return "the bitmap file ends before its last row of pixels";
        case BitmapReadError::BrokenRle:
            return "the bitmap's compressed pixels are broken or cut short";
        case BitmapReadError::IndexBeyondPalette:
            return "a pixel of the bitmap names a colour its colour table does not have";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "an unreadable bitmap";
}

bool HasBitmapSignature(std::span<const std::uint8_t> fileBytes) {
    return fileBytes.size() >= 2 && fileBytes[0] == 'B' && fileBytes[1] == 'M';
}

Result<BitmapSize, BitmapReadError> ReadBitmapSize(std::span<const std::uint8_t> fileBytes) {
    // Only the layout is read, no pixel is decoded. A size beyond kMaxDecodedBitmapPixels is
    // therefore still returned here, and a broken RLE stream or an index beyond the palette shows
    // up only in DecodeBitmap.
    const auto layout = bitmap::ReadBitmapLayout(fileBytes);
    if (!layout) return layout.error();
    return layout.value().size;
}

Result<DecodedBitmap, BitmapReadError> DecodeBitmap(std::span<const std::uint8_t> fileBytes) {
    const auto layout = bitmap::ReadBitmapLayout(fileBytes);
    if (!layout) return layout.error();
    const BitmapSize size = layout.value().size;
    // Multiplied in 64 bits, since 65536 x 65536 would overflow an int. The test stands before
    // either decoder allocates its pixels, so a few header bytes cannot demand a huge buffer;
    // exactly 4096 x 4096 still passes.
    if (std::int64_t{size.width} * size.height > kMaxDecodedBitmapPixels) {
        return BitmapReadError::TooLarge;
    }
    if (layout.value().coding == bitmap::PixelCoding::Uncompressed)
        return DecodeRows(layout.value());
    return DecodeRle(layout.value());
}

}  // namespace marvkao
