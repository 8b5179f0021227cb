// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "common/result.h"

namespace marvkao {

enum class BackupError {
    SourceUnreadable,  // the face file itself cannot be read
    CannotWrite,       // the copy could not be written completely
};

// Name of the copy kept beside a face file: the file's path followed by ".bak".
std::string BackupPathFor(const std::string& faceFilePath);

// Before the first write to a face file: when no copy exists beside it yet, copies the whole
// file as it is now to BackupPathFor(path) (through a temporary file and a rename, flushed to the
// disk). An existing copy is never overwritten. Success when the copy exists afterwards.
Status<BackupError> EnsureFaceFileBackup(const std::string& faceFilePath);

}  // namespace marvkao
