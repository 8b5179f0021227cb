// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_bitmap_info.h"

#include <cstring>

#include "facedata/face_palette.h"

namespace marvkao {

namespace {

// Fills the BITMAPINFO bytes that describe a face picture and puts pictures into the row order
// they call for. BuildFaceBitmapInfo writes each header field at its fixed offset through the Put
// helpers, which store the lowest byte first whatever the machine's own order, and then adds the
// colour table. FlipRowsForBitmap prepares the pixels to go with it.
void PutU16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The conversion to unsigned keeps the two's complement bits, so -1 would be stored as four FF
// bytes.
void PutI32(std::uint8_t* at, std::int32_t value) { PutU32(at, static_cast<std::uint32_t>(value)); }

}  // namespace

std::unique_ptr<FaceBitmapInfo> BuildFaceBitmapInfo() {
    auto info = std::make_unique<FaceBitmapInfo>();
    std::uint8_t* b = info->bytes.data();
    // BITMAPINFOHEADER
    PutU32(b + 0, static_cast<std::uint32_t>(kBitmapInfoHeaderBytes));  // biSize
    PutI32(b + 4, kFaceWidth);                                          // biWidth
    // A positive height means that the first row stored is the bottom one, hence
    // FlipRowsForBitmap.
    PutI32(b + 8, kFaceHeight);                                         // biHeight (bottom-up)
    PutU16(b + 12, 1);                                                  // biPlanes
    PutU16(b + 14, 8);                                                  // biBitCount
    PutU32(b + 16, 0);                                                  // biCompression BI_RGB
    // One byte per pixel, 64 x 80 = 5120. Rows of 64 bytes are already a multiple of four and need
    // no padding.
    PutU32(b + 20, static_cast<std::uint32_t>(kIndexedFaceBytes));      // biSizeImage
    PutI32(b + 24, 0);                                                  // biXPelsPerMeter
    PutI32(b + 28, 0);                                                  // biYPelsPerMeter
    // Must be given: 0 would mean the full 256 colours at 8 bits per pixel.
    PutU32(b + 32, static_cast<std::uint32_t>(FacePalette.size()));     // biClrUsed
    PutU32(b + 36, static_cast<std::uint32_t>(FacePalette.size()));     // biClrImportant
    // bmiColors: RGBQUAD blue, green, red, reserved
    for (std::size_t i = 0; i < FacePalette.size(); ++i) {
        // Entry 2, for example, starts at byte 40 + 4 * 2 = 48.
        std::uint8_t* entry = b + kBitmapInfoHeaderBytes + 4 * i;
        entry[0] = FacePalette[i].blue;
        entry[1] = FacePalette[i].green;
        entry[2] = FacePalette[i].red;
        entry[3] = FacePalette[i].reserved;
    }
    // 40 + 4 * 8 = 72. A palette of another size stops the build here instead of letting the loop
    // run past the array.
    static_assert(kBitmapInfoHeaderBytes + 4 * FacePalette.size() == kFaceBitmapInfoBytes);
    return info;
}

IndexedFaceImage FlipRowsForBitmap(const IndexedFaceImage& image) {
    IndexedFaceImage flipped;
    for (int row = 0; row < kFaceHeight; ++row) {
        // Row 0 is copied from row 79 and row 79 from row 0, so flipping twice gives the first
        // picture again.
        std::memcpy(flipped.data() + static_cast<std::size_t>(kFaceWidth) * row,
                    image.data() + static_cast<std::size_t>(kFaceWidth) * (kFaceHeight - 1 - row),
                    static_cast<std::size_t>(kFaceWidth));
    }
    return flipped;
}

}  // namespace marvkao
