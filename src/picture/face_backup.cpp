// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_backup.h"

#include "common/platform.h"

namespace marvkao {

// Keeps one copy of a face file beside it, made once and then left alone. EnsureFaceFileBackup
// requests a copy that does not replace, and maps the outcome to success or a BackupError; a
// regular file already standing at the backup path counts as success.
std::string BackupPathFor(const std::string& faceFilePath) { return faceFilePath + ".bak"; }

Status<BackupError> EnsureFaceFileBackup(const std::string& faceFilePath) {
    const std::string backupPath = BackupPathFor(faceFilePath);
    switch (platform::CopyFileWithoutReplacing(faceFilePath, backupPath)) {
        case platform::CopyResult::Copied:
            return {};
        case platform::CopyResult::TargetExists:
            // Kept as it is; but a folder of that name is no copy.
            if (platform::IsExistingFile(backupPath)) return {};
            return BackupError::CannotWrite;
        case platform::CopyResult::SourceUnreadable:
            return BackupError::SourceUnreadable;
        case platform::CopyResult::CannotWrite:
            return BackupError::CannotWrite;
    }
    // Reached only for a value outside the listed cases; reporting failure keeps an unknown
    // outcome from passing as a finished backup.
    return BackupError::CannotWrite;
}

}  // namespace marvkao
