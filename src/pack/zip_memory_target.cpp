// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/zip_memory_target.h"

#include <cstring>

namespace marvkao {

// Gathers the archive in a working buffer written at given offsets; only a commit moves it to
// where Take finds it.
bool ZipMemoryTarget::BeginWrite() {
    m_writing.clear();
    m_writing.reserve(m_expected);
    return true;
}

bool ZipMemoryTarget::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    const std::uint64_t end = offset + bytes.size();
    // The buffer only grows: 4 bytes at offset 2 of 10 overwrite in place and leave 10.
    if (end > m_writing.size()) m_writing.resize(static_cast<std::size_t>(end));
    if (!bytes.empty()) std::memcpy(m_writing.data() + offset, bytes.data(), bytes.size());
    return true;
}

bool ZipMemoryTarget::CommitWrite() {
    m_bytes = std::move(m_writing);
    m_writing = {};
    return true;
}

}  // namespace marvkao
