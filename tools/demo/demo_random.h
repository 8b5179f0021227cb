// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace marvkao::demo {

// A small generator with a fixed algorithm (SplitMix64), so the same face id and seed draw the
// same face with every compiler and standard library.
class DemoRandom {
public:
    DemoRandom(std::uint32_t seed, int faceId)
        : m_state((static_cast<std::uint64_t>(seed) << 32) ^
                  static_cast<std::uint32_t>(faceId) * 0x9E3779B9u) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number 0 ... count - 1 (count > 0).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

    // True in `percent` of the cases.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t m_state;
};

}  // namespace marvkao::demo
