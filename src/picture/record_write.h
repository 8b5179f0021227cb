// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

enum class RecordWriteError {
    CannotOpen,    // missing, not writable, a folder, or an empty path
    NoSuchRecord,  // the file holds no whole record with that id (nothing written)
    WriteFailed,   // the write failed or came back short
    SyncFailed,    // the bytes could not be flushed to the disk
};

// Writes `planar` over the record with id `id` (from 1) of an existing face file, in place: the
// file is opened without creating or truncating it, and every byte outside the record stays.
// Refuses when no whole record `id` exists. Success only after the data reached the disk.
Status<RecordWriteError> WriteFaceRecord(const std::string& path, int id,
                                         const PlanarFaceImage& planar);

}  // namespace marvkao
