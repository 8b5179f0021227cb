// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An archive streamed to a file as libzip writes it, through the platform's file replacement: a
// temporary file beside the target, flushed and renamed over it when the archive is complete. A
// failure at any point leaves the target as it was and no temporary file behind; the archive is
// never held in memory whole.

#include <optional>
#include <string>

#include "common/platform.h"
#include "pack/zip_write_target.h"

namespace marvkao {

class ZipFileTarget final : public ZipWriteTarget {
public:
    // `path`: the file system's bytes.
    explicit ZipFileTarget(std::string path) : m_path(std::move(path)) {}

    // When the file could not be made or written: the system's error number (0 when the system
    // gave none); nothing when no write failed.
    std::optional<int> FileFailure() const { return m_failure; }

private:
    bool BeginWrite() override;
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    bool CommitWrite() override;
    void RollbackWrite() override { m_file.reset(); }
    std::span<const std::uint8_t> Committed() const override { return {}; }
    // False, keeping the system's reason and dropping what was written.
    bool Failed();

    std::string m_path;
    std::optional<platform::FileReplacement> m_file;  // while the archive is written
    std::optional<int> m_failure;
};

}  // namespace marvkao
