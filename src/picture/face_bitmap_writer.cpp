// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_bitmap_writer.h"

#include <algorithm>

namespace marvkao {
namespace {

// Builds a complete 8-bit bitmap file of a face in memory. EncodeFaceBitmapFile first allocates
// the whole file as zeros, then three helpers fill the file header, the info block and the pixels.
// They write at fixed offsets without growing the buffer, so it must have its full size before the
// first of them runs.
constexpr std::uint8_t kHighestFaceColour = 7;

// Shifting makes the result independent of the machine's byte order: 86 is stored as 56 00 00 00
// in hexadecimal. The caller must leave four bytes from `at` on.
void PutLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void WriteFileHeader(std::vector<std::uint8_t>& bytes) {
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian32(bytes, 2, static_cast<std::uint32_t>(kFaceBitmapFileBytes));
    PutLittleEndian32(bytes, 6, 0);  // two reserved 16-bit fields
    PutLittleEndian32(bytes, 10, kFaceBitmapPixelOffset);
}

void WriteInfoBlock(std::vector<std::uint8_t>& bytes) {
    const auto info = BuildFaceBitmapInfo();
    // The block starts at byte 14 and has to end where the pixels begin, at 86.
    std::copy(info->bytes.begin(), info->bytes.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(kBitmapFileHeaderBytes));
}

// File row k holds image row 79 - k: the header declares bottom-up rows.
void WritePixelsBottomUp(std::vector<std::uint8_t>& bytes, const IndexedFaceImage& image) {
    for (int fileRow = 0; fileRow < kFaceHeight; ++fileRow) {
        const int imageRow = kFaceHeight - 1 - fileRow;
        for (int x = 0; x < kFaceWidth; ++x) {
            const std::uint8_t value = image[static_cast<std::size_t>(imageRow * kFaceWidth + x)];
            // Rows follow one another without fill bytes, because 64 is already a multiple of the
            // four bytes that bitmap rows are aligned to.
            bytes[kFaceBitmapPixelOffset + static_cast<std::size_t>(fileRow * kFaceWidth + x)] =
                value <= kHighestFaceColour ? value : 0;
        }
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeFaceBitmapFile(const IndexedFaceImage& image) {
    std::vector<std::uint8_t> bytes(kFaceBitmapFileBytes, 0);
    WriteFileHeader(bytes);
    WriteInfoBlock(bytes);
    WritePixelsBottomUp(bytes, image);
    return bytes;
}

}  // namespace marvkao
