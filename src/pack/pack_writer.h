// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes a face pack into memory: manifest.json, the new and the base records, and the
// preview picture the caller drew (PNG bytes; none when empty).

#include <cstdint>
#include <span>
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

}  // namespace marvkao
