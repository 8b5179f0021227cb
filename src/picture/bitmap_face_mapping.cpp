// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/bitmap_face_mapping.h"

namespace marvkao {

// Parses the headers twice, first for the size alone and again inside DecodeBitmap, and passes a
// read error from either step on in the refusal.
Result<FacePaletteMapping, BitmapMappingRefusal> MapBitmapToFacePalette(
    std::span<const std::uint8_t> fileBytes) {
    const auto size = ReadBitmapSize(fileBytes);
    if (!size) return BitmapMappingRefusal{size.error(), {}};
    if (size.value() != BitmapSize{kFaceWidth, kFaceHeight}) {
        return BitmapMappingRefusal{std::nullopt, size.value()};
    }
    const auto decoded = DecodeBitmap(fileBytes);
    if (!decoded) return BitmapMappingRefusal{decoded.error(), {}};
    // The fixed-extent span needs kFacePixelCount colours, which the size test above ensures.
    FacePaletteMapping mapping = MapToFacePalette(std::span<const std::uint32_t, kFacePixelCount>(
        decoded.value().argb.data(), kFacePixelCount));
    mapping.unsetPixels = decoded.value().unsetPixels;
    return mapping;
}

}  // namespace marvkao
