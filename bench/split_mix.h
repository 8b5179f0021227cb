// SPDX-License-Identifier: GPL-3.0-or-later
// A small fast generator for benchmark data, so that writing hundreds of megabytes of test faces
// takes no time worth noting. Not for anything that must be unpredictable.
#pragma once

#include <cstdint>

namespace marvkao::bench {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t operator()() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

}  // namespace marvkao::bench
