// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marvkao {

inline constexpr std::string_view kSettingsFileName = "MarvKao.ini";
inline constexpr std::string_view kGeneralSection = "GENERAL";
inline constexpr std::string_view kGameFolderKey = "MarvPath";
// A value read back is cut to this many bytes.
inline constexpr std::size_t kMaxSettingValueBytes = 9998;
// A settings file larger than this is not read (the default is returned) and not rewritten.
inline constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

// A settings file name as given -> the file used: a name with a colon, a name beginning with two
// backslashes, or an absolute path stays as it is; anything else (an empty name too) is taken
// relative to GetProgramFolder().
std::string ResolveSettingsPath(std::string iniFile);

// The value of `key` in `section` of the file, cut to kMaxSettingValueBytes, or `defaultValue`
// when the file, section or key is missing or the file cannot be read (a folder, no permission,
// larger than kMaxSettingsFileBytes). Section and key match without regard to ASCII case.
std::string ReadSetting(std::string_view section, std::string_view key, std::string iniFile,
                        std::string defaultValue);

// Stores `value` under `key` in `section`, creating file, section and key as needed and keeping
// every other line as it was. The file is replaced whole through a temporary file beside it, so
// it is never left half written; new files get CRLF line endings, an existing file keeps its own.
// False, with the file unchanged, when it could not be read or written (a folder in the way, no
// permission to create a file in its folder, larger than kMaxSettingsFileBytes) or the entry is
// not storable (IsStorableProfileEntry).
bool WriteSetting(std::string_view section, std::string_view key, std::string_view value,
                  std::string iniFile);

// The profile text forms behind the two calls: bytes in, bytes out. Values are stored byte for
// byte without escaping; CRLF and LF lines are both understood.
//
// The form: a line whose text (blanks around it aside) starts with "[" and holds a "]" opens the
// section named by what lies between the "[" and the last "]"; a line with "=" is a key line, the
// key being the text before the first "=" and the value everything after it up to the line end,
// taken exactly as it stands (no blanks or quotes removed). Section and key names are compared
// without regard to ASCII case and to blanks around them. Other lines (comments, blank lines,
// anything else) are kept but mean nothing. The first key line that matches counts.

// The value of `key` in `section`, or nothing when the section or key is missing. Not cut.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// True when the entry can be stored so that it reads back the same: no line break in any of the
// three, and a key without "=" whose text does not start with "[".
bool IsStorableProfileEntry(std::string_view section, std::string_view key, std::string_view value);

// `text` with `value` stored under `key` in `section`: the value part of the first matching key
// line is replaced; otherwise a key line is added after the last key line of the first matching
// section (or after its heading), or a new section is added at the end. Every other byte stays.
// New lines end like the first line of `text` that has an ending (CRLF for text without one).
// An entry that is not storable (see above) leaves the text unchanged.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

}  // namespace marvkao
