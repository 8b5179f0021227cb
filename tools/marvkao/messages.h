// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "common/result.h"

namespace marvkao::cli {

// A command's outcome: success, or the one line the user sees on standard error.
using CommandStatus = Status<std::string>;

// Writes one line (UTF-8) to standard output.
void PrintLine(const std::string& line);

// Writes "marvkao: " and the message as one line to standard error.
void PrintFailure(const std::string& message);

// A path as the messages show it: in single quotes, its bytes as given.
std::string Quoted(const std::string& path);

// The path as Qt wants it, decoded as the system decodes file names.
QString ToQtPath(const std::string& path);

// UTF-8 bytes of a Qt text.
std::string ToUtf8(const QString& text);

}  // namespace marvkao::cli
