// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture that every file in tests/data/imagemagick shows (see its README), as face colour
// indices, and where those files lie.

#include <string>

#include "facedata/face_image.h"

namespace marvkao::test {

// Colour index of pixel (x, y) of the pattern.
inline std::uint8_t PatternIndex(int x, int y) {
    return static_cast<std::uint8_t>((x / 8 + 3 * (y / 10)) % 8);
}

// The whole pattern; `mirrored` flips it left to right.
inline IndexedFaceImage PatternFace(bool mirrored = false) {
    IndexedFaceImage face{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            face[static_cast<std::size_t>(y * kFaceWidth + x)] =
                PatternIndex(mirrored ? kFaceWidth - 1 - x : x, y);
        }
    }
    return face;
}

inline std::string ImageMagickFixture(const std::string& name) {
    return std::string(MARVKAO_TEST_DATA_DIR) + "/imagemagick/" + name;
}

}  // namespace marvkao::test
