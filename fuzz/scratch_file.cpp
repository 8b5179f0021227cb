// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include "fuzz_check.h"

namespace marvkao::fuzz {

ScratchFile::ScratchFile() : m_descriptor(::memfd_create("marvkao-fuzz", MFD_CLOEXEC)) {
    MARVKAO_FUZZ_CHECK(m_descriptor >= 0, "memfd_create works");
    // The path names this process's own descriptor, so it leads to the memory file only inside
    // this process and while the descriptor is open.
    m_path = "/proc/self/fd/" + std::to_string(m_descriptor);
}

ScratchFile::~ScratchFile() { ::close(m_descriptor); }

void ScratchFile::Fill(std::span<const std::uint8_t> bytes) {
    // Without this, a shorter input would keep the tail of a longer one before it.
    MARVKAO_FUZZ_CHECK(::ftruncate(m_descriptor, 0) == 0, "the scratch file can be emptied");
    std::size_t written = 0;
    while (written < bytes.size()) {
        // pwrite may take fewer bytes than asked, so each round goes on at `written`.
        const ssize_t got = ::pwrite(m_descriptor, bytes.data() + written, bytes.size() - written,
                                     static_cast<off_t>(written));
        MARVKAO_FUZZ_CHECK(got > 0, "the scratch file takes the bytes");
        written += static_cast<std::size_t>(got);
    }
}

}  // namespace marvkao::fuzz
