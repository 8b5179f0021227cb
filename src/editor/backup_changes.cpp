// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/backup_changes.h"

#include "picture/face_backup.h"
#include "picture/guarded_record_write.h"

namespace marvkao {

namespace {

bool DiffersFromBackup(const std::string& path, const std::string& backupPath, int id) {
    const auto current = ReadRecordOnDisk(path, id);
    if (!current) return false;
    const auto original = ReadRecordOnDisk(backupPath, id);
    // Of the backup's read errors, only NoSuchRecord marks the face; after any other the
    // comparison is unknown and the face stays unmarked.
    if (!original) return original.error() == RecordReadError::NoSuchRecord;
    return current.value().record != original.value().record;
}

}  // namespace

std::vector<bool> FacesDifferingFromBackup(const std::string& path, int firstId, int count) {
    // A negative count gives an empty result; cast directly to size_t, -1 would ask for an
    // enormous vector.
    std::vector<bool> changed(static_cast<std::size_t>(count < 0 ? 0 : count), false);
    const std::string backupPath = BackupPathFor(path);
    // One look at the backup first: without one, no face is read at all.
    const auto backupStart = ReadRecordOnDisk(backupPath, 1);
    // NoSuchRecord for id 1 does not stop here, since the per-face check gives that error a
    // meaning of its own.
    if (!backupStart && backupStart.error() == RecordReadError::Unreadable) return changed;
    for (std::size_t index = 0; index < changed.size(); ++index) {
        // Entry 0 stands for firstId: with firstId 5 and count 3, ids 5, 6 and 7 are compared.
        changed[index] = DiffersFromBackup(path, backupPath, firstId + static_cast<int>(index));
    }
    return changed;
}

}  // namespace marvkao
