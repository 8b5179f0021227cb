// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "-" as a picture file: standard input where a picture is read, standard output where one is
// written.

#include <QByteArray>
#include <string>

#include "common/result.h"

namespace marvkao::cli {

// True for the name "-".
inline bool IsStandardStream(const std::string& path) { return path == "-"; }

// Everything on standard input, up to `maxBytes`; the message when it cannot be read or is
// larger.
Result<QByteArray, std::string> ReadStandardInput(std::size_t maxBytes);

// Writes `bytes` to standard output and flushes it; the message with the system's reason when
// that fails (a closed pipe, a full disk).
Status<std::string> WriteStandardOutput(const QByteArray& bytes);

}  // namespace marvkao::cli
