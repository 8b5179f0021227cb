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

// A settings file name as given -> the file used: a name with a colon, a name beginning with two
// backslashes, or an absolute path stays as it is; anything else (an empty name too) is taken
// relative to GetProgramFolder().
std::string ResolveSettingsPath(std::string iniFile);

// The value of `key` in `section` of the file, or `defaultValue` when the file, section or key is
// missing. Section and key match without regard to ASCII case.
std::string ReadSetting(std::string_view section, std::string_view key, std::string iniFile,
                        std::string defaultValue);

// Stores `value` under `key` in `section`, creating file, section and key as needed and keeping
// every other line as it was. The file is replaced whole through a temporary file beside it, so
// it is never left half written. False when the file could not be written.
bool WriteSetting(std::string_view section, std::string_view key, std::string_view value,
                  std::string iniFile);

// The profile text forms behind the two calls: bytes in, bytes out. Values are stored byte for
// byte without escaping; CRLF and LF lines are both understood.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

}  // namespace marvkao
