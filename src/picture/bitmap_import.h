// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

// Why a picture file was refused. The window maps each to what the user sees.
enum class BitmapError {
    CannotOpen,         // the file cannot be opened: no message
    UnsupportedFormat,  // headers or pixels unreadable: "지원되지 않는 포맷입니다."
    UnsupportedImage,  // not 64 x 80, 8 bits, 8 colours, uncompressed: "지원되지 않는 포맷의
                       // 이미지입니다."
};

// Largest header region (file header to pixel data) we read; real files use a few hundred bytes.
inline constexpr std::uint32_t kMaxBitmapPixelOffset = 64 * 1024;
inline constexpr std::size_t kBitmapFileHeaderBytes = 14;

// Tests a Windows bitmap as "그림 열기" accepts it (width 64, height +80, 8 bits per pixel,
// biClrUsed 8, biCompression 0: compressed bytes are no pixels; nothing else is examined) and
// returns its 5120 pixel bytes turned top row first. The pixel values are taken as they stand, as
// indices into the face palette. `fileBytes` is the start of the file: at least bfOffBits + 5120
// bytes for success.
Result<IndexedFaceImage, BitmapError> ParseFaceBitmap(std::span<const std::uint8_t> fileBytes);

// Opens the file at `path`, reads no more than the header region and the 5120 pixel bytes, and
// answers as ParseFaceBitmap does, or CannotOpen.
Result<IndexedFaceImage, BitmapError> ReadFaceBitmapFile(const std::string& path);

}  // namespace marvkao
