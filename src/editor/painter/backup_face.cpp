// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/backup_face.h"

#include <fstream>

#include "facedata/face_codec.h"
#include "facedata/face_store.h"
#include "picture/face_backup.h"

namespace marvkao::paint {

// Reads one record straight from the backup copy at the offset of its id and decodes it, opening
// the file anew on each call.
std::optional<IndexedFaceImage> ReadBackupFace(const std::string& faceFilePath, int id) {
    if (id < 1) return std::nullopt;
    std::ifstream file(BackupPathFor(faceFilePath), std::ios::binary);
    if (!file) return std::nullopt;
    file.seekg(RecordOffset(id));
    PlanarFaceImage planar{};
    file.read(reinterpret_cast<char*>(planar.data()), static_cast<std::streamsize>(planar.size()));
    // A copy that ends before or inside the record gives a short read, so no partial record is
    // decoded.
    if (!file || file.gcount() != static_cast<std::streamsize>(planar.size())) return std::nullopt;
    IndexedFaceImage face{};
    DecodePlanarFace(planar, face);
    return face;
}

}  // namespace marvkao::paint
