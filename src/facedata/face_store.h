// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a face lies: pages of 15 faces as the editor shows them, and its record in the file.
// The faces themselves are read through FaceFileStore (facedata/face_file_store.h).

#include <cstddef>
#include <cstdint>

#include "facedata/face_image.h"

namespace marvkao {

inline constexpr int FacesPerPage = 15;

// Position rules. Pages count from 1, slots 0 ... 14, ids from 1.
constexpr int FaceIdAt(int page, int slot) { return (page - 1) * FacesPerPage + slot + 1; }
constexpr int PageOfFace(int id) { return (id - 1) / FacesPerPage + 1; }
constexpr int SlotOfFace(int id) { return (id - 1) % FacesPerPage; }
constexpr std::int64_t RecordOffset(int id) {
    return static_cast<std::int64_t>(id - 1) * static_cast<std::int64_t>(kPlanarFaceBytes);
}
// Number of pages for `faceCount` faces: rounded up, 0 for none.
int PageCountFor(std::size_t faceCount);

}  // namespace marvkao
