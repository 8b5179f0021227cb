// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/names_list_write.h"

#include "common/platform.h"
#include "picture/face_backup.h"

namespace marvkao {

Result<std::string, NamesWriteError> ReadNamesListBytes(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path, kMaxNamesListBytes);
    if (bytes) return std::move(bytes).value();
    return bytes.error() == platform::FileReadError::Missing ? NamesWriteError::Missing
                                                             : NamesWriteError::Unreadable;
}

Status<NamesWriteError> WriteNamesList(const std::string& path, const std::string& changed) {
    // Tried, not judged from permission bits: the administrator may write any file.
    if (!platform::File::OpenExistingForWriting(path)) return NamesWriteError::ReadOnly;
    // The same one-time copy a face file gets before its first change.
    if (!EnsureFaceFileBackup(path)) return NamesWriteError::BackupFailed;
    if (!platform::ReplaceFileContents(path, changed)) return NamesWriteError::CannotWrite;
    return {};
}

Status<NamesWriteError> CreateNamesList(const std::string& path, const std::string& bytes) {
    // Windows takes either slash.
    const char* separators = platform::kPathSeparator == '/' ? "/" : "\\/";
    const std::size_t separator = path.find_last_of(separators);
    if (separator != std::string::npos && separator > 0 &&
        !platform::CreateFolders(path.substr(0, separator))) {
        return NamesWriteError::CannotWrite;
    }
    if (!platform::ReplaceFileContents(path, bytes)) return NamesWriteError::CannotWrite;
    return {};
}

}  // namespace marvkao
