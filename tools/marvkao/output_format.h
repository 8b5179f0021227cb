// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forms of the reports of list and diff (--format).

#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"

namespace marvkao::cli {

enum class OutputFormat {
    Text,  // for people: aligned columns and sentences
    Tsv,   // a header line, then fields separated by tabs (tabs and line ends in a field escaped)
    Json,  // one JSON document
};

std::optional<OutputFormat> ParseOutputFormat(std::string_view text);

// The --format of the command line (checked by the parser), Text when none is given.
OutputFormat FormatOf(const CommandLine& commandLine);

// A field of a TSV line: backslash, tab, carriage return and line feed written as \\, \t, \r
// and \n.
std::string TsvField(std::string_view text);

// A JSON string with its quotes. Bytes that are no UTF-8 (a file name in code page 949) are
// written as U+FFFD: JSON text is UTF-8.
std::string JsonString(std::string_view text);

}  // namespace marvkao::cli
