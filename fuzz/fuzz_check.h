// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the fuzz targets: an invariant that does not hold stops the run with a message, and
// libFuzzer keeps the input that broke it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#define MARVKAO_FUZZ_CHECK(condition, what)                                                \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "invariant broken: %s\n  at %s:%d: %s\n", what, __FILE__, \
                         __LINE__, #condition);                                            \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

namespace marvkao::fuzz {

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) |
           (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

}  // namespace marvkao::fuzz
