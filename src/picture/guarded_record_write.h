// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing a face record back only when the file still holds what an earlier write left there:
// the step under undo and redo, which must never overwrite a change another program made.

#include <cstdint>
#include <string>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

// One record of a face file as it lies on disk, with the size of the whole file.
struct RecordOnDisk {
    std::uint64_t fileSize = 0;
    PlanarFaceImage record{};

    bool operator==(const RecordOnDisk&) const = default;
};

enum class RecordReadError {
    Unreadable,    // missing, not a regular file, no permission, or a read error
    NoSuchRecord,  // the file holds no whole record with that id
};

// Record `id` (from 1) of the face file at `path` and the file's size.
Result<RecordOnDisk, RecordReadError> ReadRecordOnDisk(const std::string& path, int id);

enum class GuardedWriteError {
    Unreadable,     // the file cannot be read to check it; nothing written
    SizeChanged,    // the file is no longer as long as expected; nothing written
    RecordChanged,  // the record no longer holds the expected bytes; nothing written
    CannotOpen,     // the file cannot be opened for writing (read-only ...); nothing written
    WriteFailed,    // the write failed or came back short; the record may be changed
    SyncFailed,     // written but not flushed to the disk; the record may be changed
};

// Writes `replacement` over record `id` in place (flushed, nothing else touched) when the file
// still has `expected.fileSize` bytes and record `id` still holds `expected.record`; otherwise
// refuses and writes nothing.
Status<GuardedWriteError> RewriteRecordIfUnchanged(const std::string& path, int id,
                                                   const RecordOnDisk& expected,
                                                   const PlanarFaceImage& replacement);

}  // namespace marvkao
