#pragma once

// The few things that differ between operating systems. Each has one implementation per
// platform (platform_posix.cpp here); nothing else in the library uses #ifdef for them.

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace marvkao::platform
