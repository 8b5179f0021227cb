// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Photo-like pictures of any size for the tests and benchmarks of the picture conversion: a
// smooth two-way gradient of skin, sky and foliage tones, soft discs and a hard-edged figure, and
// sensor-like noise. The same seed draws the same picture everywhere.

#include <cstdint>
#include <vector>

namespace marvkao::demo {

struct PhotoLikePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xFFRRGGBB, row 0 the top row
};

PhotoLikePicture MakePhotoLikePicture(int width, int height, std::uint32_t seed);

}  // namespace marvkao::demo
