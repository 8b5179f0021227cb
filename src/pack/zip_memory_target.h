// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A libzip source an archive is written into, in memory: the bytes land in one vector,
// reserved ahead from the size the caller expects, so the archive is neither kept in pieces
// nor copied once more when it is taken.

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marvkao {

class ZipMemoryTarget {
public:
    // `expectedBytes`: about how large the archive will be (more is fine, less costs a copy).
    explicit ZipMemoryTarget(std::size_t expectedBytes);
    ~ZipMemoryTarget();
    ZipMemoryTarget(const ZipMemoryTarget&) = delete;
    ZipMemoryTarget& operator=(const ZipMemoryTarget&) = delete;

    // A source for zip_open_from_source (empty at first); the caller frees it and must not use
    // it after this target is gone.
    zip_source_t* MakeSource(zip_error_t* error);
    // The archive written and committed by zip_close.
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command);
    zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Read(void* data, zip_uint64_t length);
    zip_int64_t Write(const void* data, zip_uint64_t length);
    zip_int64_t Seek(std::uint64_t& offset, std::uint64_t size, void* data, zip_uint64_t length);
    zip_int64_t Stat(void* data, zip_uint64_t length);

    std::size_t m_expected;
    std::vector<std::uint8_t> m_bytes;    // committed
    std::vector<std::uint8_t> m_writing;  // between begin and commit
    std::uint64_t m_readOffset = 0;
    std::uint64_t m_writeOffset = 0;
    zip_error_t m_error;
};

}  // namespace marvkao
