// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace marvkao {

// One colour-table entry in the byte order of a Windows bitmap: blue, green, red, reserved.
struct RgbQuad {
    std::uint8_t blue;
    std::uint8_t green;
    std::uint8_t red;
    std::uint8_t reserved;
};

// The eight fixed colours of every face, indexed by colour index.
inline constexpr std::array<RgbQuad, 8> FacePalette = {{
    {0, 0, 0, 0},
    {112, 64, 16, 0},
    {0, 48, 176, 0},
    {64, 112, 176, 0},
    {16, 96, 32, 0},
    {144, 128, 96, 0},
    {128, 160, 224, 0},
    {192, 208, 224, 0},
}};

}  // namespace marvkao
