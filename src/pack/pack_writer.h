// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes a face pack: manifest.json, the new and the base records, and the preview picture the
// caller drew (PNG bytes; none when empty), into memory or straight into a file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/result.h"
#include "pack/face_pack.h"

namespace marvkao {

enum class PackWriteError { ArchiveFailed };

// The manifest of `pack` as JSON text (UTF-8).
std::vector<std::uint8_t> PackManifestJson(const FacePack& pack);

// The whole archive. The faces are written in the order given.
Result<std::vector<std::uint8_t>, PackWriteError> WriteFacePack(
    const FacePack& pack, std::span<const std::uint8_t> previewPng);

// Why a pack file was not written: the archive could not be made, or the file could not be
// written (`systemError`: the system's error number, 0 when it gave none).
struct PackFileWriteError {
    bool archiveFailed = false;
    int systemError = 0;
};

// The same archive streamed to the file at `path` (the file system's bytes) as it is made,
// never held in memory whole: a temporary file beside `path`, flushed to the disk and renamed
// over it at the end. A failure leaves whatever was at `path` before.
Status<PackFileWriteError> WriteFacePackFile(const FacePack& pack,
                                             std::span<const std::uint8_t> previewPng,
                                             const std::string& path);

}  // namespace marvkao
