// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/zip_file_target.h"

namespace marvkao {

// Passes the archive's begin, write and commit steps to one file replacement; a failed step drops
// it, so later writes fail too.
bool ZipFileTarget::BeginWrite() {
    m_file = platform::FileReplacement::Start(m_path);
    return m_file || Failed();
}

bool ZipFileTarget::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return (m_file && m_file->WriteAt(offset, bytes)) || Failed();
}

bool ZipFileTarget::CommitWrite() {
    if (!m_file || !m_file->Commit()) return Failed();
    m_file.reset();
    return true;
}

bool ZipFileTarget::Failed() {
    // The first failure is kept, and read before the reset can disturb the system's error number.
    if (!m_failure) m_failure = platform::LastErrorNumber();
    m_file.reset();
    return false;
}

}  // namespace marvkao
