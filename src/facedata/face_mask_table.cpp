// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_mask_table.h"

namespace marvkao {

namespace {

// The table as the game editor stores it: [colour - 1][x mod 8][plane], decimal-coded masks.
// Plane k carries the colour bit of weight 1, 2, 4 for k = 0, 1, 2.
// clang-format off
constexpr std::array<std::uint8_t, kFaceMaskTableSize> kStoredTable = {
    // colour 1 (plane 0)
    80, 0, 0, 40, 0, 0, 20, 0, 0, 10, 0, 0, 8, 0, 0, 4, 0, 0, 2, 0, 0, 1, 0, 0,
    // colour 2 (plane 1)
    0, 80, 0, 0, 40, 0, 0, 20, 0, 0, 10, 0, 0, 8, 0, 0, 4, 0, 0, 2, 0, 0, 1, 0,
    // colour 3 (planes 0, 1)
    80, 80, 0, 40, 40, 0, 20, 20, 0, 10, 10, 0, 8, 8, 0, 4, 4, 0, 2, 2, 0, 1, 1, 0,
    // colour 4 (plane 2)
    0, 0, 80, 0, 0, 40, 0, 0, 20, 0, 0, 10, 0, 0, 8, 0, 0, 4, 0, 0, 2, 0, 0, 1,
    // colour 5 (planes 0, 2)
    80, 0, 80, 40, 0, 40, 20, 0, 20, 10, 0, 10, 8, 0, 8, 4, 0, 4, 2, 0, 2, 1, 0, 1,
    // colour 6 (planes 1, 2)
    0, 80, 80, 0, 40, 40, 0, 20, 20, 0, 10, 10, 0, 8, 8, 0, 4, 4, 0, 2, 2, 0, 1, 1,
    // colour 7 (planes 0, 1, 2)
    80, 80, 80, 40, 40, 40, 20, 20, 20, 10, 10, 10, 8, 8, 8, 4, 4, 4, 2, 2, 2, 1, 1, 1,
};
// clang-format on

// The definition the stored table follows: the entry is 0 when the colour lacks
// the plane's bit, else the mask 0x80 >> position written with its hex digits as decimal digits.
constexpr bool StoredTableFollowsDefinition() {
    for (int colour = 1; colour <= 7; ++colour) {
        for (int position = 0; position < 8; ++position) {
            const int mask = 0x80 >> position;
            const int decimalCoded = (mask / 16) * 10 + mask % 16;
            for (int plane = 0; plane < 3; ++plane) {
                const int expected = (colour >> plane) & 1 ? decimalCoded : 0;
                const std::size_t index =
                    static_cast<std::size_t>(((colour - 1) * 8 + position) * 3 + plane);
                if (kStoredTable[index] != expected) return false;
                if ((colour >> plane) & 1) {
                    if (FaceMaskFromEntry(kStoredTable[index]) != mask) return false;
                }
            }
        }
    }
    return true;
}
static_assert(StoredTableFollowsDefinition());

}  // namespace

const std::array<std::uint8_t, kFaceMaskTableSize> FaceMaskTable = kStoredTable;

}  // namespace marvkao
