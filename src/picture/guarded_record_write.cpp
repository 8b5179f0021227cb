#include "picture/guarded_record_write.h"

#include "picture/face_file_compare.h"
#include "picture/record_write.h"

namespace marvkao {

Result<RecordOnDisk, RecordReadError> ReadRecordOnDisk(const std::string& path, int id) {
    const auto bytes = ReadFaceFileBytes(path);
    if (!bytes) return RecordReadError::Unreadable;
    if (id < 1 || static_cast<std::size_t>(id) > WholeRecordsIn(bytes.value())) {
        return RecordReadError::NoSuchRecord;
    }
    return RecordOnDisk{bytes.value().size(), RecordAt(bytes.value(), id)};
}

Status<GuardedWriteError> RewriteRecordIfUnchanged(const std::string& path, int id,
                                                   const RecordOnDisk& expected,
                                                   const PlanarFaceImage& replacement) {
    const auto bytes = ReadFaceFileBytes(path);
    if (!bytes) return GuardedWriteError::Unreadable;
    if (bytes.value().size() != expected.fileSize) return GuardedWriteError::SizeChanged;
    if (id < 1 || static_cast<std::size_t>(id) > WholeRecordsIn(bytes.value()) ||
        RecordAt(bytes.value(), id) != expected.record) {
        return GuardedWriteError::RecordChanged;
    }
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
    return GuardedWriteError::WriteFailed;
}

}  // namespace marvkao
