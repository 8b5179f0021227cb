// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace marvkao {

// The encoder's table, indexed [colour - 1][x mod 8][plane], 7 * 8 * 3 = 168 bytes. An entry is
// 0 when the colour lacks that plane's bit, otherwise the pixel mask 0x80 >> position in
// decimal-coded form: the two hex digits of the mask read as a decimal number (80, 40, 20, 10, 8,
// 4, 2, 1). FaceMaskFromEntry turns an entry back into the mask.
inline constexpr std::size_t kFaceMaskTableSize = 168;
extern const std::array<std::uint8_t, kFaceMaskTableSize> FaceMaskTable;

constexpr std::uint8_t FaceMaskFromEntry(std::uint8_t entry) {
    return static_cast<std::uint8_t>((entry / 10) * 16 + entry % 10);
}

}  // namespace marvkao
