// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Changing one name of a names list ("MarvData.txt") as bytes: the text in, the changed text
// out. Only the line that gives the face its name changes, or one line is added at the end;
// every other byte stays as it was, line ends included. The encoding of a name into code page
// 949 happens before (at the edge that has the text); here a name is bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.h"

namespace marvkao {

// Why a names list was not changed. Nothing is written for any of them.
enum class NamesEditError {
    EmptyName,         // the name is empty
    WhiteSpaceInName,  // it holds white space: the reader would end the name there
    EqualsInName,      // it holds "=": the reader takes it for the separator
    ControlInName,     // it holds a control character (NUL ends the reader's line)
    NotEncodable,      // a character code page 949 cannot encode (found by the encoder)
    NameTooLong,       // "name=id" and the line end would not fit one piece of the reader
    InvalidId,         // the id is not 1 or more
    SharedLine,        // removing: a long line names this face and others together
    NotReadBack,       // the changed list would not read back as meant (a safety net)
};

// The line end of the list: that of its last line which has one; CR LF for a list without any.
std::string_view NamesLineEnd(std::string_view text);

// The line "name=id" (without its line end) that names face `id`.
std::string NamesLine(std::int32_t id, std::string_view name);

// Whether `name` can name face `id` in `text`: not empty, no white space, "=", or control
// bytes, and its line with the list's line end fits one piece of the reader (79 bytes).
Status<NamesEditError> CheckNameForList(std::string_view text, std::int32_t id,
                                        std::string_view name);

// `text` with face `id` named `name`: the last line that names the face gets the new name (its
// line end kept), or, when no line names it or that line is longer than one piece of the
// reader, "name=id" and the list's line end are added at the end (after a line end for a last
// line that has none). The result is checked by reading it back: the face has the new name and
// every other entry is the same as before. The same text when the face already has that name.
Result<std::string, NamesEditError> SetNameInList(std::string_view text, std::int32_t id,
                                                  std::string_view name);

// `text` without the lines that name face `id` (each with its line end); the same text when no
// line names it. SharedLine when a long line names it together with other faces.
Result<std::string, NamesEditError> RemoveNameFromList(std::string_view text, std::int32_t id);

}  // namespace marvkao
