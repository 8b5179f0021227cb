// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "facedata/face_image.h"

namespace marvkao {

inline constexpr std::size_t kBitmapInfoHeaderBytes = 40;
inline constexpr std::size_t kFaceBitmapInfoBytes = 72;  // header and 8 colour entries

// The Windows BITMAPINFO block that describes every IndexedFaceImage: 64 x 80, 8 bits per pixel,
// bottom-up rows, BI_RGB, 8 colours (the FacePalette). All numbers little-endian, exactly as a
// bitmap file stores it after its 14-byte file header, so writers can reuse the bytes.
struct FaceBitmapInfo {
    std::array<std::uint8_t, kFaceBitmapInfoBytes> bytes{};
};

// A freshly filled FaceBitmapInfo, owned by the caller.
std::unique_ptr<FaceBitmapInfo> BuildFaceBitmapInfo();

// The rows of an image in reverse order (row 79 first), as drawing under FaceBitmapInfo wants
// them. The image itself is never changed.
IndexedFaceImage FlipRowsForBitmap(const IndexedFaceImage& image);

}  // namespace marvkao
