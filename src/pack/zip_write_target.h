// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A place a new archive is written to, as a libzip source: zip_open_from_source(MakeSource(),
// ZIP_TRUNCATE), and zip_close writes the archive through it, seeking back where it completes a
// header. This part answers libzip; a subclass keeps the bytes (in memory, or in a file).

#include <zip.h>

#include <cstdint>
#include <span>

namespace marvkao {

class ZipWriteTarget {
public:
    virtual ~ZipWriteTarget();
    ZipWriteTarget(const ZipWriteTarget&) = delete;
    ZipWriteTarget& operator=(const ZipWriteTarget&) = delete;

    // A source for zip_open_from_source (empty at first); the caller frees it and must not use
    // it after this target is gone.
    zip_source_t* MakeSource(zip_error_t* error);

protected:
    ZipWriteTarget();

    // The archive begins; false when there is no place for it.
    virtual bool BeginWrite() = 0;
    // Puts `bytes` at `offset` of the archive being written (over bytes written before, or
    // after the end).
    virtual bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    // The archive is complete: it becomes the committed one.
    virtual bool CommitWrite() = 0;
    // The archive being written is dropped.
    virtual void RollbackWrite() = 0;
    // The committed archive, for libzip to read (nothing for a target that is not read back).
    virtual std::span<const std::uint8_t> Committed() const = 0;

private:
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command);
    zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Read(void* data, zip_uint64_t length);
    zip_int64_t Write(const void* data, zip_uint64_t length);
    zip_int64_t Seek(std::uint64_t& offset, std::uint64_t size, void* data, zip_uint64_t length);
    zip_int64_t Stat(void* data, zip_uint64_t length);
    // -1 with libzip's error `code`.
    zip_int64_t Fail(int code);

    std::uint64_t m_readOffset = 0;
    std::uint64_t m_writeOffset = 0;
    std::uint64_t m_writeSize = 0;  // of the archive being written
    zip_error_t m_error;
};

}  // namespace marvkao
