// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_bytes.h"

#include <cstdlib>

#include "facedata/face_palette.h"

namespace {

// Writes the lowest `size` bytes of `value` from offset `at`, least significant first: 40 with
// size 4 becomes 28 00 00 00 in hex. There is no bounds check, so `at + size` must lie within
// `bytes`, and `size` is at most 4.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value,
                     int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> BuildBitmapFile(const BitmapShape& shape,
                                          const marvkao::IndexedFaceImage& pixels) {
    constexpr std::size_t kFileHeader = 14;
    constexpr std::size_t kInfoHeader = 40;
    const std::size_t tableEntries = shape.bitCount <= 8 ? marvkao::FacePalette.size() : 0;
    const std::size_t pixelOffset = kFileHeader + kInfoHeader + 4 * tableEntries;
    // Rounds a row up to whole 32-bit units: 64 pixels of 8 bits give (512 + 31) / 32 = 16 units,
    // 64 bytes; 65 pixels would give 68.
    const std::size_t rowBytes =
        ((static_cast<std::size_t>(shape.width) * shape.bitCount + 31) / 32) * 4;
    const int rows = std::abs(shape.height);
    std::vector<std::uint8_t> bytes(pixelOffset + rowBytes * rows, 0);

    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    PutLittleEndian(bytes, 10, static_cast<std::uint32_t>(pixelOffset), 4);
    PutLittleEndian(bytes, 14, kInfoHeader, 4);
    PutLittleEndian(bytes, 18, static_cast<std::uint32_t>(shape.width), 4);
    // The sign is kept in two's complement, so a height of -80 is stored as B0 FF FF FF.
    PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(shape.height), 4);
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, static_cast<std::uint32_t>(shape.bitCount), 2);
    PutLittleEndian(bytes, 34, static_cast<std::uint32_t>(rowBytes * rows), 4);
    // Stored as given, even when it differs from the number of table entries written below.
    PutLittleEndian(bytes, 46, shape.colorsUsed, 4);
    for (std::size_t i = 0; i < tableEntries; ++i) {
        const marvkao::RgbQuad& colour = marvkao::FacePalette[i];
        const std::size_t at = kFileHeader + kInfoHeader + 4 * i;
        bytes[at] = colour.blue;
        bytes[at + 1] = colour.green;
        bytes[at + 2] = colour.red;
    }
    // A height of -80 does not match, so top-down files keep zero pixels.
    const bool facePicture = shape.width == marvkao::kFaceWidth &&
                             shape.height == marvkao::kFaceHeight && shape.bitCount == 8;
    if (facePicture) {
        for (int fileRow = 0; fileRow < rows; ++fileRow) {
            // File row 0 takes image row 79, and file row 79 takes image row 0.
            const int imageRow = marvkao::kFaceHeight - 1 - fileRow;
            for (int x = 0; x < marvkao::kFaceWidth; ++x) {
                bytes[pixelOffset + rowBytes * fileRow + x] =
                    pixels[static_cast<std::size_t>(imageRow * marvkao::kFaceWidth + x)];
            }
        }
    }
    return bytes;
}
