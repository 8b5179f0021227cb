// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A face pack (.mkpack): the faces one person changed, each with the record it had before (its
// base) and the record it has now, so that the change can be applied to another copy of the
// game, taken back, and merged with other packs. docs/PACK_FORMAT.md describes the archive.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "facedata/face_image.h"

namespace marvkao {

inline constexpr std::string_view kPackFormatName = "marvkao-face-pack";
inline constexpr int kPackFormatVersion = 1;

// The archive's entries; every other entry is ignored.
inline constexpr std::string_view kPackManifestEntry = "manifest.json";
inline constexpr std::string_view kPackNewRecordsEntry = "new.bin";
inline constexpr std::string_view kPackBaseRecordsEntry = "base.bin";
inline constexpr std::string_view kPackPreviewEntry = "preview.png";

// Limits a reader holds a pack to, whatever the archive declares: the manifest is read up to
// kMaxPackManifestBytes, the record entries up to the size its faces make.
inline constexpr std::size_t kMaxPackFaces = 100000;
inline constexpr std::size_t kMaxPackManifestBytes = std::size_t{32} << 20;
inline constexpr int kMaxPackFaceId = 1 << 24;

// The face files a pack may name, as the game spells them.
inline constexpr std::string_view kPackFaceFiles[] = {"KAODATA.MV", "KAODATAP.MV", "KAOEX.MV"};
bool IsPackFaceFile(std::string_view fileName);

struct PackFace {
    std::string file;  // one of kPackFaceFiles
    int id = 0;        // from 1
    std::string name;  // UTF-8, empty when the names list gives none
    PlanarFaceImage base{};
    PlanarFaceImage next{};

    // The same face of the same file (whatever its records).
    bool SameFace(const PackFace& other) const { return file == other.file && id == other.id; }
};

// The texts of a pack, UTF-8.
struct PackInfo {
    std::string title;
    std::string author;
    std::string notes;
    std::string created;         // ISO 8601, UTC
    std::string programVersion;  // "marvkao 1.2.0"
    std::string nameEncoding;    // the encoding of the names list the names came from
};

struct FacePack {
    PackInfo info;
    std::vector<PackFace> faces;  // as the manifest lists them (written sorted: SortPackFaces)
};

// Puts the faces in the order a pack keeps them: by file (kPackFaceFiles order), then id.
void SortPackFaces(std::vector<PackFace>& faces);

}  // namespace marvkao
