#pragma once

// The few things that differ between operating systems. Each has one implementation per
// platform (platform_posix.cpp here); nothing else in the library uses #ifdef for them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace marvkao::platform {

// The separator between a folder and a name on this platform.
inline constexpr char kPathSeparator = '/';

// Full path of the running executable, or empty text when the system cannot tell.
std::string ExecutablePath();

// Joins a folder and a file name with one separator. The folder is used as given (no check for
// a separator already at its end); an empty folder yields a path in the file system root.
std::string JoinPath(std::string_view folder, std::string_view name);

// True when `path` names an absolute path on this platform (counts as "full" for settings).
bool IsAbsolutePath(std::string_view path);

// The entry of `folder` whose name equals `name` without regard to ASCII case, as a full path
// (JoinPath of folder and the entry's real name). An exact match wins over others. Returns
// nothing when no entry matches or the folder cannot be read. Folders count as entries too;
// callers that want files test that themselves.
std::optional<std::string> FindEntryIgnoringCase(std::string_view folder, std::string_view name);

// True when the path exists and is not a directory.
bool IsExistingFile(const std::string& path);

// Why a whole file could not be read.
enum class FileReadError {
    Missing,     // no entry at that path
    Unreadable,  // not a regular file, no permission, or a read error
    TooLarge,    // more than the allowed number of bytes
};

// All bytes of the regular file at `path`, when it holds at most `maxBytes` of them.
Result<std::string, FileReadError> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// The size in bytes of the regular file at `path`, which this process may read.
Result<std::uint64_t, FileReadError> ReadableFileSize(const std::string& path);

// Reads up to `size` bytes at byte `offset` of the regular file at `path` into `buffer`; the
// count read, fewer than `size` only where the file ends.
Result<std::size_t, FileReadError> ReadFileAt(const std::string& path, std::uint64_t offset,
                                              void* buffer, std::size_t size);

// Makes the file at `path` hold exactly `bytes`, so that no reader ever sees it half written: the
// bytes go to a temporary file in the same folder, which is flushed to the disk and then renamed
// over `path`. An existing file keeps its permission bits; a symbolic link is followed and its
// target replaced. False on any failure: the old file is then unchanged and the temporary file
// removed. Refuses (false) when `path` names a folder or another non-regular entry.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

enum class CopyResult {
    Copied,            // `target` was created with the bytes of `source`
    TargetExists,      // something already has the name `target`; it was left alone
    SourceUnreadable,  // `source` is missing, not a regular file or could not be read
    CannotWrite,       // the copy could not be written completely (nothing left behind)
};

// Copies the regular file `source` to the new file `target` through a temporary file in the
// folder of `target`, flushed to the disk before it takes the name. Never replaces an existing
// `target`, even one that appears while the copy is made.
CopyResult CopyFileWithoutReplacing(const std::string& source, const std::string& target);

}  // namespace marvkao::platform
