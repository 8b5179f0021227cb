// SPDX-License-Identifier: GPL-3.0-or-later
// Random planar face records for benchmark files: any bytes are a valid record.
#pragma once

#include <cstdint>
#include <cstring>

#include "facedata/face_image.h"
#include "split_mix.h"

namespace marvkao::bench {

inline PlanarFaceImage RandomRecord(SplitMix64& random) {
    PlanarFaceImage record{};
    for (std::size_t j = 0; j < record.size(); j += 8) {
        const std::uint64_t bits = random();
        std::memcpy(record.data() + j, &bits, 8);
    }
    return record;
}

}  // namespace marvkao::bench
