// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "facedata/face_image.h"

// `picture` with row `row` recoloured (every pixel three colours on): a draft that differs from
// the face it began from, made the same way by a test and by the child editor it runs.
inline marvkao::IndexedFaceImage Scribbled(marvkao::IndexedFaceImage picture, int row) {
    for (int x = 0; x < marvkao::kFaceWidth; ++x) {
        auto& pixel = picture[static_cast<std::size_t>(row * marvkao::kFaceWidth + x)];
        pixel = static_cast<std::uint8_t>((pixel + 3) % 8);
    }
    return picture;
}
