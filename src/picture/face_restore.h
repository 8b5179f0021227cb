// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing faces of a face file back from a copy of it (usually its ".bak" backup).

#include <optional>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/result.h"

namespace marvkao {

enum class RestoreError {
    FileUnreadable,     // the face file cannot be read; nothing written
    BackupUnreadable,   // the copy to restore from cannot be read; nothing written
    NotInBackup,        // the copy holds no whole record with the id asked for; nothing written
    NotInFile,          // the face file holds no whole record with that id; nothing written
    BackupCannotWrite,  // the face file's own backup copy could not be kept; nothing written
    CannotOpen,         // the face file cannot be opened for writing
    WriteFailed,        // a write failed or came back short; that record may be changed
    SyncFailed,         // a record was written but not flushed to the disk
};

// The faces to write back: one id, or every face both files hold (std::nullopt).
using RestoreSelection = std::optional<int>;

// Which of the selected faces differ from the copy and so need writing, in id order; a face
// that already equals the copy is left out. Refuses (NotInBackup, NotInFile) an id that is not a
// whole record of both; "every face" covers the faces both hold.
Result<std::vector<int>, RestoreError> FacesToRestore(const std::string& currentBytes,
                                                      const std::string& backupBytes,
                                                      RestoreSelection selection);

struct RestoreOutcome {
    std::vector<int> written;           // the ids written back, in order
    std::optional<RestoreError> error;  // why it stopped, when it did
    int failedId = 0;                   // the id being written when a write failed
    std::size_t facesOnlyInFile = 0;    // faces of the file the copy does not hold (left alone)
};

// Writes the selected faces of `faceFilePath` back from `backupPath`: each record in place and
// flushed, no byte outside those records touched. Both files are read and every id checked
// before the first write, so a refusal writes nothing. Keeps the face file's own one-time backup
// (FaceFilePath.bak) first, as every write does.
RestoreOutcome RestoreFaces(const std::string& faceFilePath, const std::string& backupPath,
                            RestoreSelection selection);

}  // namespace marvkao
