// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/guarded_record_write.h"

#include <cstdint>
#include <optional>

#include "common/platform.h"
#include "picture/record_write.h"

namespace marvkao {

// Reads one record of a face file along with the file's length, and replaces that record only
// after a fresh read equals the state the caller passes in. A RecordOnDisk from ReadRecordOnDisk
// can serve as that expected state. RewriteRecordIfUnchanged compares length and bytes, then
// leaves the writing to WriteFaceRecord, which opens the file again by path and repeats the range
// check. The errors of both steps are therefore translated into GuardedWriteError.
Result<RecordOnDisk, RecordReadError> ReadRecordOnDisk(const std::string& path, int id) {
    // Only the size and the one record are read: a face file may hold a hundred thousand faces.
    if (path.empty()) return RecordReadError::Unreadable;
    auto file = platform::File::OpenForReading(path);
    if (!file) return RecordReadError::Unreadable;
    const std::optional<std::uint64_t> fileSize = file.value().Size();
    if (!fileSize) return RecordReadError::Unreadable;
    const std::uint64_t recordBytes = kPlanarFaceBytes;
    // The division drops a partial record at the end: 4000 bytes hold two records of 1920, so id 3
    // is refused. Id 0 needs its own test, since it would pass the comparison and make the offset
    // below wrap around.
    if (id < 1 || static_cast<std::uint64_t>(id) > *fileSize / recordBytes) {
        return RecordReadError::NoSuchRecord;
    }
    RecordOnDisk onDisk{*fileSize, {}};
    const std::optional<std::size_t> read =
        file.value().ReadAt((static_cast<std::uint64_t>(id) - 1) * recordBytes, onDisk.record);
    if (!read || *read != onDisk.record.size()) return RecordReadError::Unreadable;
    return onDisk;
}

Status<GuardedWriteError> RewriteRecordIfUnchanged(const std::string& path, int id,
                                                   const RecordOnDisk& expected,
                                                   const PlanarFaceImage& replacement) {
    const auto onDisk = ReadRecordOnDisk(path, id);
    if (!onDisk) {
        return onDisk.error() == RecordReadError::NoSuchRecord ? GuardedWriteError::SizeChanged
                                                               : GuardedWriteError::Unreadable;
    }
    // Tested apart from the record, so a file that grew is refused even when this record is still
    // the same.
    if (onDisk.value().fileSize != expected.fileSize) return GuardedWriteError::SizeChanged;
    if (onDisk.value().record != expected.record) return GuardedWriteError::RecordChanged;
    const auto written = WriteFaceRecord(path, id, replacement);
    if (written) return {};
    switch (written.error()) {
        case RecordWriteError::CannotOpen:
            return GuardedWriteError::CannotOpen;
        case RecordWriteError::NoSuchRecord:
            // The record was there a moment ago: the file shrank since.
            return GuardedWriteError::SizeChanged;
        case RecordWriteError::WriteFailed:
            return GuardedWriteError::WriteFailed;
        case RecordWriteError::SyncFailed:
            return GuardedWriteError::SyncFailed;
    }
    // Reached only for a value outside the enumerators; WriteFailed warns the caller that the
    // record may be changed.
    return GuardedWriteError::WriteFailed;
}

}  // namespace marvkao
