// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "facedata/face_names_edit.h"

namespace marvkao {

// How the name bytes of a names list are to be read.
enum class NameEncoding {
    Cp949,  // Microsoft's code page 949, the list's usual form
    Utf8,   // a list saved as UTF-8
};

// Utf8 when every name is valid UTF-8 (a list of plain ASCII names included), otherwise Cp949.
// Korean names in code page 949 are practically never valid UTF-8 all at once.
NameEncoding DetectNameEncoding(const std::vector<std::string_view>& names);

// The name as text. Code page 949 is read with Microsoft's table ("windows-949"), which also
// knows the extended Hangul such as C6 52 (힣). Bytes that do not decode, a character cut off
// at the end of the name among them, show as U+FFFD; so do all non-ASCII bytes of a code page
// 949 name when this Qt cannot read that code page at all (Cp949DecodingAvailable() false).
QString DecodeFaceName(std::string_view nameBytes, NameEncoding encoding);

// The bytes of a new name for the names list, in Microsoft's code page 949: WhiteSpaceInName
// for any white space (the ideographic space too, which the reader would keep in the name),
// NotEncodable for a character that code page 949 has no code for (or when this Qt has no
// code page 949). The bytes decode back to exactly `name`. The checks of the list itself
// (length, "=", control characters) are CheckNameForList's.
Result<std::string, NamesEditError> EncodeFaceName(const QString& name);

// True when this Qt can read Microsoft's code page 949 (Qt built with ICU or iconv).
bool Cp949DecodingAvailable();

}  // namespace marvkao
