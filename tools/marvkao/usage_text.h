#pragma once

#include <string_view>

namespace marvkao::cli {

// What --help prints.
std::string_view UsageText();

}  // namespace marvkao::cli
