// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing a names list ("MarvData.txt") as a whole: the bytes changed by
// face_names_edit.h go back to the file here, after a one-time copy of the list as it was.

#include <cstddef>
#include <string>

#include "common/result.h"

namespace marvkao {

// A names list is a few kilobytes; anything this large is no names list.
inline constexpr std::size_t kMaxNamesListBytes = 16u * 1024u * 1024u;

enum class NamesWriteError {
    Missing,       // no file at that path
    Unreadable,    // not a regular file, no permission to read, a read error, or too large
    ReadOnly,      // the file cannot be opened for writing (permission, a read-only mount)
    BackupFailed,  // the copy "MarvData.txt.bak" could not be made; nothing written
    CannotWrite,   // the new list could not be written in the file's folder; the old one stays
};

// All bytes of the names list at `path`.
Result<std::string, NamesWriteError> ReadNamesListBytes(const std::string& path);

// Makes the names list at `path` hold `changed`: first, when there is none yet, a copy of the
// list as it is now beside it (path + ".bak", never overwritten later), then the new bytes
// through a temporary file renamed over the old one, so no reader ever sees half a list. A file
// that this process may not write is refused (ReadOnly) before anything is done, although the
// folder might let it be replaced.
Status<NamesWriteError> WriteNamesList(const std::string& path, const std::string& changed);

// Makes a new names list at `path` (one that does not exist yet, so there is nothing to copy
// aside), with the folders above it.
Status<NamesWriteError> CreateNamesList(const std::string& path, const std::string& bytes);

}  // namespace marvkao
