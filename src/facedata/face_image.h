// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace marvkao {

inline constexpr int kFaceWidth = 64;
inline constexpr int kFaceHeight = 80;
inline constexpr std::size_t kPlanarFaceBytes = 1920;   // 80 rows of 8 groups of 3 plane bytes
inline constexpr std::size_t kIndexedFaceBytes = 5120;  // 80 rows of 64 colour indices

// One face as stored in the game's files: 80 rows of 24 bytes, top row first; each row is 8
// groups of 3 bytes (plane 0, 1, 2 = colour weight 1, 2, 4), bit 7 the leftmost pixel.
using PlanarFaceImage = std::array<std::uint8_t, kPlanarFaceBytes>;

// One face as the editor works on it: byte 64 * y + x is the colour index of pixel (x, y),
// row 0 the top row. Decoded faces hold 0 ... 7; imported pictures may hold any byte.
using IndexedFaceImage = std::array<std::uint8_t, kIndexedFaceBytes>;

}  // namespace marvkao
