// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_restore.h"

#include <cstring>

#include "facedata/face_store.h"
#include "picture/face_backup.h"
#include "picture/face_file_compare.h"
#include "picture/record_write.h"

namespace marvkao {

namespace {

// Copies face records from a backup back into a face file, writing only those that differ.
// RestoreFaces reads both files whole, lets FacesToRestore choose the ids, secures the backup and
// then writes record by record, stopping at the first failure. RecordsDiffer does not check its
// range, so callers must pass an id that both files hold.
bool RecordsDiffer(const std::string& a, const std::string& b, int id) {
    const auto offset = static_cast<std::size_t>(RecordOffset(id));
    return std::memcmp(a.data() + offset, b.data() + offset, kPlanarFaceBytes) != 0;
}

RestoreError FromWriteError(RecordWriteError error) {
    switch (error) {
        case RecordWriteError::CannotOpen:
            return RestoreError::CannotOpen;
        // The write looks for the record in the file on disk, which may have become shorter since
        // it was read.
        case RecordWriteError::NoSuchRecord:
            return RestoreError::NotInFile;
        case RecordWriteError::WriteFailed:
            return RestoreError::WriteFailed;
        case RecordWriteError::SyncFailed:
            return RestoreError::SyncFailed;
    }
    return RestoreError::WriteFailed;
}

}  // namespace

// With a selection, checks that one id and returns it if its record differs; without one, returns
// all differing ids that both files hold, in rising order. An empty list is a success meaning
// there is nothing to restore.
Result<std::vector<int>, RestoreError> FacesToRestore(const std::string& currentBytes,
                                                      const std::string& backupBytes,
                                                      RestoreSelection selection) {
    const std::size_t inFile = WholeRecordsIn(currentBytes);
    const std::size_t inBackup = WholeRecordsIn(backupBytes);
    std::vector<int> ids;
    if (selection) {
        const int id = *selection;
        // Testing id < 1 first keeps a negative id from turning into a huge size_t. The backup is
        // checked before the file, so an id beyond both reports NotInBackup.
        if (id < 1 || static_cast<std::size_t>(id) > inBackup) return RestoreError::NotInBackup;
        if (static_cast<std::size_t>(id) > inFile) return RestoreError::NotInFile;
        if (RecordsDiffer(currentBytes, backupBytes, id)) ids.push_back(id);
        return ids;
    }
    const std::size_t inBoth = inFile < inBackup ? inFile : inBackup;
    for (std::size_t index = 0; index < inBoth; ++index) {
        const int id = static_cast<int>(index + 1);
        if (RecordsDiffer(currentBytes, backupBytes, id)) ids.push_back(id);
    }
    return ids;
}

RestoreOutcome RestoreFaces(const std::string& faceFilePath, const std::string& backupPath,
                            RestoreSelection selection) {
    RestoreOutcome outcome;
    const auto backup = ReadFaceFileBytes(backupPath);
    if (!backup) {
        outcome.error = RestoreError::BackupUnreadable;
        return outcome;
    }
    const auto current = ReadFaceFileBytes(faceFilePath);
    if (!current) {
        outcome.error = RestoreError::FileUnreadable;
        return outcome;
    }
    const std::size_t inFile = WholeRecordsIn(current.value());
    const std::size_t inBackup = WholeRecordsIn(backup.value());
    // Faces beyond the backup's end cannot be restored and are only counted: 12 in the file and 10
    // in the backup give 2. A single selected face leaves the count alone.
    if (!selection && inFile > inBackup) outcome.facesOnlyInFile = inFile - inBackup;

    const auto ids = FacesToRestore(current.value(), backup.value(), selection);
    if (!ids) {
        outcome.error = ids.error();
        return outcome;
    }
    // Returns before the backup step, so a restore with nothing to change writes nothing.
    if (ids.value().empty()) return outcome;
    // The bytes to restore are already in memory, so this step cannot alter them. Whatever the
    // cause of a failure, it is reported as BackupCannotWrite.
    if (!EnsureFaceFileBackup(faceFilePath)) {
        outcome.error = RestoreError::BackupCannotWrite;
        return outcome;
    }
    // There is no rollback: faces written before a failure stay restored and are listed in
    // `written`. The failing id appears only in failedId, even after SyncFailed, when its record
    // may already hold the new bytes.
    for (const int id : ids.value()) {
        const auto written = WriteFaceRecord(faceFilePath, id, RecordAt(backup.value(), id));
        if (!written) {
            outcome.error = FromWriteError(written.error());
            outcome.failedId = id;
            return outcome;
        }
        outcome.written.push_back(id);
    }
    return outcome;
}

}  // namespace marvkao
