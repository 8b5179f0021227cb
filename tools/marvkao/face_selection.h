// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which faces a command works on: every face, --ids A-B,C or --page N.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "common/result.h"

namespace marvkao::cli {

// Ids first ... last, both included.
struct IdRange {
    int first = 0;
    int last = 0;
    std::size_t size() const { return static_cast<std::size_t>(last - first) + 1; }
};

// The ranges of an --ids value ("1-15,31"): ids and ranges A-B (A <= B) of decimal ids from 1,
// separated by commas; sorted, overlapping and touching ranges joined. The one-line refusal.
Result<std::vector<IdRange>, std::string> ParseIdRanges(std::string_view text);

// The faces the command line selects from a file of `faceCount` faces: --ids, --page, or all of
// them (an empty list for an empty file). Refuses ids and pages the file does not hold, and
// --ids together with --page.
Result<std::vector<IdRange>, std::string> SelectedFaces(const CommandLine& commandLine,
                                                        int faceCount,
                                                        const std::string& faceFilePath);

// True when --ids or --page is given.
bool SelectsFaces(const CommandLine& commandLine);

// The number of ids in the ranges.
std::size_t CountIds(const std::vector<IdRange>& ranges);

// Whether `id` lies in one of the ranges.
bool Contains(const std::vector<IdRange>& ranges, int id);

// The first `count` ids of the ranges, as ranges.
std::vector<IdRange> FirstIds(const std::vector<IdRange>& ranges, std::size_t count);

// The ranges as an --ids value: "1-15,31".
std::string IdsText(const std::vector<IdRange>& ranges);

}  // namespace marvkao::cli
