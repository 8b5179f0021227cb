// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/zip_memory_target.h"

#include <algorithm>
#include <cstring>

namespace marvkao {

ZipMemoryTarget::ZipMemoryTarget(std::size_t expectedBytes) : m_expected(expectedBytes) {
    zip_error_init(&m_error);
}

ZipMemoryTarget::~ZipMemoryTarget() { zip_error_fini(&m_error); }

zip_source_t* ZipMemoryTarget::MakeSource(zip_error_t* error) {
    return zip_source_function_create(&ZipMemoryTarget::Callback, this, error);
}

zip_int64_t ZipMemoryTarget::Callback(void* self, void* data, zip_uint64_t length,
                                      zip_source_cmd_t command) {
    return static_cast<ZipMemoryTarget*>(self)->Serve(data, length, command);
}

zip_int64_t ZipMemoryTarget::Serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
        case ZIP_SOURCE_OPEN:
            m_readOffset = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return Read(data, length);
        case ZIP_SOURCE_SEEK:
            return Seek(m_readOffset, m_bytes.size(), data, length);
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(m_readOffset);
        case ZIP_SOURCE_STAT:
            return Stat(data, length);
        case ZIP_SOURCE_BEGIN_WRITE:
            m_writing.clear();
            m_writing.reserve(m_expected);
            m_writeOffset = 0;
            return 0;
        case ZIP_SOURCE_WRITE:
            return Write(data, length);
        case ZIP_SOURCE_SEEK_WRITE:
            return Seek(m_writeOffset, m_writing.size(), data, length);
        case ZIP_SOURCE_TELL_WRITE:
            return static_cast<zip_int64_t>(m_writeOffset);
        case ZIP_SOURCE_COMMIT_WRITE:
            m_bytes = std::move(m_writing);
            m_writing = {};
            return 0;
        case ZIP_SOURCE_ROLLBACK_WRITE:
            m_writing = {};
            return 0;
        case ZIP_SOURCE_REMOVE:
            m_bytes = {};
            return 0;
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default:
            zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
    }
}

zip_int64_t ZipMemoryTarget::Read(void* data, zip_uint64_t length) {
    const std::uint64_t left =
        m_bytes.size() - std::min<std::uint64_t>(m_readOffset, m_bytes.size());
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(length, left));
    if (count > 0) std::memcpy(data, m_bytes.data() + m_readOffset, count);
    m_readOffset += count;
    return static_cast<zip_int64_t>(count);
}

zip_int64_t ZipMemoryTarget::Write(const void* data, zip_uint64_t length) {
    const std::uint64_t end = m_writeOffset + length;
    if (end > m_writing.size()) m_writing.resize(static_cast<std::size_t>(end));
    if (length > 0) std::memcpy(m_writing.data() + m_writeOffset, data, length);
    m_writeOffset = end;
    return static_cast<zip_int64_t>(length);
}

zip_int64_t ZipMemoryTarget::Seek(std::uint64_t& offset, std::uint64_t size, void* data,
                                  zip_uint64_t length) {
    const zip_int64_t target = zip_source_seek_compute_offset(offset, size, data, length, &m_error);
    if (target < 0) return -1;
    offset = static_cast<std::uint64_t>(target);
    return 0;
}

zip_int64_t ZipMemoryTarget::Stat(void* data, zip_uint64_t length) {
    if (length < sizeof(zip_stat_t)) {
        zip_error_set(&m_error, ZIP_ER_INVAL, 0);
        return -1;
    }
    auto* stat = static_cast<zip_stat_t*>(data);
    zip_stat_init(stat);
    stat->size = m_bytes.size();
    stat->valid |= ZIP_STAT_SIZE;
    return sizeof(zip_stat_t);
}

}  // namespace marvkao
