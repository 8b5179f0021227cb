// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "facedata/face_bitmap_info.h"
#include "facedata/face_image.h"
#include "picture/bitmap_import.h"

namespace marvkao {

// Byte offset of the pixel data in the files EncodeFaceBitmapFile writes: the file header and
// the FaceBitmapInfo block.
inline constexpr std::uint32_t kFaceBitmapPixelOffset =
    static_cast<std::uint32_t>(kBitmapFileHeaderBytes + kFaceBitmapInfoBytes);  // 86
// Size of such a file: header, FaceBitmapInfo and 5120 pixel bytes.
inline constexpr std::size_t kFaceBitmapFileBytes = kFaceBitmapPixelOffset + kIndexedFaceBytes;

// A whole Windows bitmap file of the face in exactly the shape "그림 열기" accepts: the 14-byte
// file header ("BM", file size, pixel offset 86), the FaceBitmapInfo block (64 x 80, 8 bits per
// pixel, 8 colours used, the face colours in palette order) and the pixels bottom row first.
// A pixel value above 7 is written as 0, as the face file would store it. Cannot fail.
std::vector<std::uint8_t> EncodeFaceBitmapFile(const IndexedFaceImage& image);

}  // namespace marvkao
