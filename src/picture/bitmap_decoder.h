// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Windows bitmap reader that takes only what the file holds: every header form in use (OS/2
// 12-byte and 16- to 64-byte, and the 40/52/56/108/124-byte info headers), 1/2/4/8/16/24/32 bits
// per pixel, RLE4, RLE8, bit fields and top-down rows. A file that cannot supply its whole
// picture (cut short, a broken RLE stream, a palette, bit-field mask or pixel offset that does
// not fit, a colour index beyond the palette) is refused; no byte from anywhere else ever
// becomes a pixel. Bytes in, picture or reason out: no files are touched here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace marvkao {

enum class BitmapReadError {
    NotABitmap,          // no "BM" signature, or the headers do not fit in the file
    UnknownHeader,       // an info header size that no bitmap writer uses
    UnsupportedForm,     // planes, bits per pixel or compression this reader does not know
    BadDimensions,       // width not positive, height zero, or a top-down compressed picture
    TooLarge,            // more pixels than any picture this program takes
    BadPixelOffset,      // the pixel data begins inside the headers or past the end of the file
    BadPalette,          // the colour table does not fit between the headers and the pixels
    BadMasks,            // a bit-field mask with gaps, or with bits outside the pixel
    PixelsCutShort,      // the file ends before the last row of pixels
    BrokenRle,           // the RLE stream writes outside the picture or ends without its end code
    IndexBeyondPalette,  // a pixel names a colour the palette does not have
};

// A short English explanation of `error`, for messages.
std::string_view DescribeBitmapReadError(BitmapReadError error);

// Width and height as the headers give them (height always positive).
struct BitmapSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const BitmapSize&, const BitmapSize&) = default;
};

// Largest picture DecodeBitmap produces (width x height).
inline constexpr std::int64_t kMaxDecodedBitmapPixels = 4096 * 4096;

struct DecodedBitmap {
    BitmapSize size;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row 0 the top row, size.width a row
    // Pixels that a valid RLE stream leaves unset on purpose (delta, end-of-line and
    // end-of-picture codes): they take colour 0 of the palette, and are counted here.
    std::size_t unsetPixels = 0;
};

// True when `fileBytes` starts with the "BM" signature of a bitmap file.
bool HasBitmapSignature(std::span<const std::uint8_t> fileBytes);

// Tests every header of the file (as DecodeBitmap does) and gives the picture's size, so that a
// caller can refuse a size before decoding.
Result<BitmapSize, BitmapReadError> ReadBitmapSize(std::span<const std::uint8_t> fileBytes);

// The whole picture, or why the file does not hold it. TooLarge beyond kMaxDecodedBitmapPixels.
Result<DecodedBitmap, BitmapReadError> DecodeBitmap(std::span<const std::uint8_t> fileBytes);

}  // namespace marvkao
