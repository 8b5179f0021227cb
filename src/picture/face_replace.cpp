// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_replace.h"

#include "facedata/face_codec.h"
#include "picture/face_backup.h"
#include "picture/record_write.h"

namespace marvkao {

namespace {

// Replaces one face record on disk, with the backup secured before anything is written.
// ReplaceFace stops at the first failing step, and the two converters turn that step's error into
// a ReplaceFaceError, from which RecordMayHaveChanged tells whether the record may have been
// touched.
ReplaceFaceError FromBackupError(BackupError error) {
    switch (error) {
        case BackupError::SourceUnreadable:
            return ReplaceFaceError::BackupSourceUnreadable;
        case BackupError::CannotWrite:
            return ReplaceFaceError::BackupCannotWrite;
    }
    return ReplaceFaceError::BackupCannotWrite;
}

ReplaceFaceError FromRecordWriteError(RecordWriteError error) {
    switch (error) {
        case RecordWriteError::CannotOpen:
            return ReplaceFaceError::CannotOpen;
        case RecordWriteError::NoSuchRecord:
            return ReplaceFaceError::NoSuchRecord;
        case RecordWriteError::WriteFailed:
            return ReplaceFaceError::WriteFailed;
        case RecordWriteError::SyncFailed:
            return ReplaceFaceError::SyncFailed;
    }
    // For a value outside the enumerators, WriteFailed is the cautious answer, because
    // RecordMayHaveChanged then returns true.
    return ReplaceFaceError::WriteFailed;
}

}  // namespace

Status<ReplaceFaceError> ReplaceFace(const std::string& faceFilePath, int id,
                                     const IndexedFaceImage& picture) {
    // Must come before WriteFaceRecord: a backup made afterwards would already contain the new
    // picture.
    if (const auto backup = EnsureFaceFileBackup(faceFilePath); !backup) {
        return FromBackupError(backup.error());
    }
    PlanarFaceImage planar{};
    EncodePlanarFace(picture, planar);
    if (const auto written = WriteFaceRecord(faceFilePath, id, planar); !written) {
        return FromRecordWriteError(written.error());
    }
    return {};
}

bool RecordMayHaveChanged(ReplaceFaceError error) {
    return error == ReplaceFaceError::WriteFailed || error == ReplaceFaceError::SyncFailed;
}

}  // namespace marvkao
