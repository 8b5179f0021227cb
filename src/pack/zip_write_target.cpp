// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/zip_write_target.h"

#include <algorithm>
#include <cstring>

namespace marvkao {

// Answers libzip's source commands, so that an archive can be written to wherever a subclass keeps
// its bytes. libzip calls Callback, which turns its user pointer back into the object, and Serve
// picks the step for each command. Reading and writing have separate offsets, since reads see the
// committed archive and writes the one in progress. A failing step leaves its reason in m_error
// and returns -1; libzip then fetches the reason with ZIP_SOURCE_ERROR.
ZipWriteTarget::ZipWriteTarget() { zip_error_init(&m_error); }

ZipWriteTarget::~ZipWriteTarget() { zip_error_fini(&m_error); }

zip_source_t* ZipWriteTarget::MakeSource(zip_error_t* error) {
    return zip_source_function_create(&ZipWriteTarget::Callback, this, error);
}

zip_int64_t ZipWriteTarget::Callback(void* self, void* data, zip_uint64_t length,
                                     zip_source_cmd_t command) {
    return static_cast<ZipWriteTarget*>(self)->Serve(data, length, command);
}

zip_int64_t ZipWriteTarget::Serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
        case ZIP_SOURCE_OPEN:
            m_readOffset = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return Read(data, length);
        case ZIP_SOURCE_SEEK:
            return Seek(m_readOffset, Committed().size(), data, length);
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(m_readOffset);
        case ZIP_SOURCE_STAT:
            return Stat(data, length);
        case ZIP_SOURCE_BEGIN_WRITE:
            // Both are reset before the subclass begins, so a second archive does not inherit the
            // first one's position or length.
            m_writeOffset = 0;
            m_writeSize = 0;
            return BeginWrite() ? 0 : Fail(ZIP_ER_TMPOPEN);
        case ZIP_SOURCE_WRITE:
            return Write(data, length);
        case ZIP_SOURCE_SEEK_WRITE:
            return Seek(m_writeOffset, m_writeSize, data, length);
        case ZIP_SOURCE_TELL_WRITE:
            return static_cast<zip_int64_t>(m_writeOffset);
        case ZIP_SOURCE_COMMIT_WRITE:
            return CommitWrite() ? 0 : Fail(ZIP_ER_WRITE);
        case ZIP_SOURCE_ROLLBACK_WRITE:
            RollbackWrite();
            return 0;
        case ZIP_SOURCE_REMOVE:  // a target serves one new archive: nothing was there before
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            // ZIP_SOURCE_FREE deletes nothing: the source only borrows this object.
            return 0;
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default:
            return Fail(ZIP_ER_OPNOTSUPP);
    }
}

zip_int64_t ZipWriteTarget::Read(void* data, zip_uint64_t length) {
    const std::span<const std::uint8_t> bytes = Committed();
    // The inner min keeps the subtraction from wrapping when the offset lies past the end. With
    // 100 bytes, offset 90 and length 64, 10 are left and 10 are copied; the next read returns 0,
    // the end of the data.
    const std::uint64_t left = bytes.size() - std::min<std::uint64_t>(m_readOffset, bytes.size());
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(length, left));
    if (count > 0) std::memcpy(data, bytes.data() + m_readOffset, count);
    m_readOffset += count;
    return static_cast<zip_int64_t>(count);
}

zip_int64_t ZipWriteTarget::Write(const void* data, zip_uint64_t length) {
    if (!WriteAt(m_writeOffset, {static_cast<const std::uint8_t*>(data), length})) {
        return Fail(ZIP_ER_WRITE);
    }
    m_writeOffset += length;
    // Rewriting a header must not shorten the archive: 4 bytes put at offset 30 of 500 move the
    // offset to 34 and leave the size at 500.
    m_writeSize = std::max(m_writeSize, m_writeOffset);
    return static_cast<zip_int64_t>(length);
}

zip_int64_t ZipWriteTarget::Seek(std::uint64_t& offset, std::uint64_t size, void* data,
                                 zip_uint64_t length) {
    const zip_int64_t target = zip_source_seek_compute_offset(offset, size, data, length, &m_error);
    // libzip has already put the reason in m_error, so Fail is not used here, and the offset keeps
    // its old value.
    if (target < 0) return -1;
    offset = static_cast<std::uint64_t>(target);
    return 0;
}

zip_int64_t ZipWriteTarget::Stat(void* data, zip_uint64_t length) {
    if (length < sizeof(zip_stat_t)) return Fail(ZIP_ER_INVAL);
    auto* stat = static_cast<zip_stat_t*>(data);
    zip_stat_init(stat);
    stat->size = Committed().size();
    // libzip takes only the fields flagged as valid, here the size.
    stat->valid |= ZIP_STAT_SIZE;
    return sizeof(zip_stat_t);
}

zip_int64_t ZipWriteTarget::Fail(int code) {
    zip_error_set(&m_error, code, 0);
    return -1;
}

}  // namespace marvkao
