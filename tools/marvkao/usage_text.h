// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace marvkao::cli {

// What --help prints, made from the command and option tables.
std::string UsageText();

}  // namespace marvkao::cli
