// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An archive written into memory: the bytes land in one vector, reserved ahead from the size
// the caller expects, so the archive is neither kept in pieces nor copied once more when it is
// taken.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pack/zip_write_target.h"

namespace marvkao {

class ZipMemoryTarget final : public ZipWriteTarget {
public:
    // `expectedBytes`: about how large the archive will be (more is fine, less costs a copy).
    explicit ZipMemoryTarget(std::size_t expectedBytes) : m_expected(expectedBytes) {}

    // The archive written and committed by zip_close.
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    bool BeginWrite() override;
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    bool CommitWrite() override;
    void RollbackWrite() override { m_writing = {}; }
    std::span<const std::uint8_t> Committed() const override { return m_bytes; }

    std::size_t m_expected;
    std::vector<std::uint8_t> m_bytes;    // committed
    std::vector<std::uint8_t> m_writing;  // between begin and commit
};

}  // namespace marvkao
