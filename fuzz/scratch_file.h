// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace marvkao::fuzz {

// A file that lives in memory (memfd), reachable by a path, so that the file readers can be fed
// the same bytes as the in-memory parsers without touching the disk. One per process.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the contents with `bytes`; aborts when that fails (the check would be void).
    void Fill(std::span<const std::uint8_t> bytes);
    const std::string& path() const { return m_path; }

private:
    int m_descriptor;
    std::string m_path;
};

}  // namespace marvkao::fuzz
