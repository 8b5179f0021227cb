// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Replacing one face of a face file with a picture: the one way every front end ("그림 교체" in the
// window, `marvkao import`) changes a face on disk.

#include <string>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

enum class ReplaceFaceError {
    BackupSourceUnreadable,  // the face file could not be read to keep its copy; nothing written
    BackupCannotWrite,       // the ".bak" copy could not be written; nothing written
    CannotOpen,              // the face file cannot be opened for writing; nothing written
    NoSuchRecord,            // the file on disk holds no whole record `id`; nothing written
    WriteFailed,             // the write failed or came back short; the record may be changed
    SyncFailed,              // written but not flushed to the disk; the record may be changed
};

// Replaces face `id` (from 1) of the face file at `faceFilePath` with `picture`:
//   1. keeps the one-time backup copy beside the file (EnsureFaceFileBackup; an existing copy
//      stays as it is),
//   2. encodes the picture to the file's planar form (EncodePlanarFace),
//   3. writes exactly that record in place, against the file as it is on disk now: no create, no
//      truncate, every other byte unchanged (WriteFaceRecord),
//   4. flushes it to the disk.
// Success only when all four happened. A failed backup writes nothing; see the error for what a
// failure may have left behind (RecordMayHaveChanged).
Status<ReplaceFaceError> ReplaceFace(const std::string& faceFilePath, int id,
                                     const IndexedFaceImage& picture);

// Whether the record on disk may differ from before after a failure with `error` (a write that
// failed part way or was not flushed), so a view of the file should show the new picture.
bool RecordMayHaveChanged(ReplaceFaceError error);

}  // namespace marvkao
