// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_selection.h"

#include <algorithm>

#include "command_table.h"
#include "facedata/face_store.h"
#include "messages.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Splits at the first dash. "1-15" gives 1 and 15; "31" has no dash, so the whole item is the
// first number and also the last. "1-2-3" leaves "2-3" as the second number, which is refused.
Result<IdRange, std::string> ParseRange(std::string_view item, std::string_view whole) {
    const std::size_t dash = item.find('-');
    const auto first = ParsePositiveNumber(item.substr(0, dash));
    const auto last =
        dash == std::string_view::npos ? first : ParsePositiveNumber(item.substr(dash + 1));
    // This message quotes the whole --ids value, while the next one quotes only the item, because
    // there the two numbers were readable and just their order is wrong.
    if (!first || !last) {
        return Fill(Tr("marvkao",
                       "--ids wants ids and ranges such as 1-15,31 (ids are numbers from 1), "
                       "not '%1'"),
                    {whole});
    }
    if (*last < *first) {
        return Fill(Tr("marvkao", "--ids: the range '%1' ends before it starts"), {item});
    }
    return IdRange{*first, *last};
}

// Once sorted by first id, a range can only meet the last one already joined, so one pass is
// enough: 5-8, 1-3, 4-4 becomes 1-8. The other functions that take ranges rely on the result being
// in order and free of duplicate ids.
std::vector<IdRange> Joined(std::vector<IdRange> ranges) {
    std::sort(ranges.begin(), ranges.end(),
              [](const IdRange& a, const IdRange& b) { return a.first < b.first; });
    std::vector<IdRange> joined;
    for (const IdRange& range : ranges) {
        // The + 1 joins ranges that merely touch, such as 1-3 and 4-8. It is done in long long
        // because last may be the largest int, where adding 1 would overflow.
        if (!joined.empty() && static_cast<long long>(range.first) <= joined.back().last + 1LL) {
            // The larger end is kept because a range can lie wholly inside the one before: 1-10
            // followed by 3-5 must still end at 10.
            joined.back().last = std::max(joined.back().last, range.last);
        } else {
            joined.push_back(range);
        }
    }
    return joined;
}

}  // namespace

Result<std::vector<IdRange>, std::string> ParseIdRanges(std::string_view text) {
    std::vector<IdRange> ranges;
    std::size_t at = 0;
    // The body runs at least once, so an empty value is parsed as an empty item rather than giving
    // an empty list. A successful result thus holds at least one range, which SelectedFaces needs
    // for back().
    do {
        // Without a further comma find gives npos, which is cut to the end of the text so that the
        // last item is taken whole.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const auto range = ParseRange(text.substr(at, comma - at), text);
        if (!range) return range.error();
        ranges.push_back(range.value());
        // After the last item this is size + 1 and the loop ends. After a trailing comma it equals
        // size, so "1," goes round once more with an empty item instead of ignoring the comma.
        at = comma + 1;
    } while (at <= text.size());
    return Joined(std::move(ranges));
}

bool SelectsFaces(const CommandLine& commandLine) {
    return commandLine.Has("ids") || commandLine.Has("page");
}

Result<std::vector<IdRange>, std::string> SelectedFaces(const CommandLine& commandLine,
                                                        int faceCount,
                                                        const std::string& faceFilePath) {
    if (commandLine.Has("ids") && commandLine.Has("page")) {
        return Tr("marvkao", "--ids and --page cannot be given together");
    }
    const std::string holds =
        Fill(Tr("marvkao", "%1 holds %n face(s)", nullptr, faceCount), {Quoted(faceFilePath)});
    if (const auto page = commandLine.Value("page")) {
        const int number = ParsePositiveNumber(*page).value_or(0);
        if (number > PageCountFor(static_cast<std::size_t>(faceCount))) {
            return Fill(
                Tr("marvkao", "there is no page %1: %2 (%3 pages)"),
                {*page, holds, std::to_string(PageCountFor(static_cast<std::size_t>(faceCount)))});
        }
        const int first = FaceIdAt(number, 0);
        // The last page may be only partly filled, so its end is held at faceCount.
        return std::vector<IdRange>{{first, std::min(faceCount, first + FacesPerPage - 1)}};
    }
    if (const auto ids = commandLine.Value("ids")) {
        auto ranges = ParseIdRanges(*ids);
        if (!ranges) return ranges.error();
        // The ranges are sorted and joined, so the end of the last one is the largest id asked for
        // and checking it covers them all.
        if (ranges.value().back().last > faceCount) {
            return Fill(Tr("marvkao", "there is no face %1: %2"),
                        {std::to_string(ranges.value().back().last), holds});
        }
        return ranges;
    }
    // An empty file gets an empty list, because a range 1 ... 0 would break the rule that first is
    // not above last.
    if (faceCount == 0) return std::vector<IdRange>{};
    return std::vector<IdRange>{{1, faceCount}};
}

// Counts an id twice if ranges overlap, so the total is the number of different ids only for
// joined ranges, as SelectedFaces returns.
std::size_t CountIds(const std::vector<IdRange>& ranges) {
    std::size_t count = 0;
    for (const IdRange& range : ranges) count += range.size();
    return count;
}

bool Contains(const std::vector<IdRange>& ranges, int id) {
    return std::any_of(ranges.begin(), ranges.end(), [id](const IdRange& range) {
        return id >= range.first && id <= range.last;
    });
}

// Takes whole ranges until the count runs out and cuts the last one: from 1-15,31 a count of 3
// gives 1-3 and a count of 16 gives both ranges. A count above the total returns them all.
std::vector<IdRange> FirstIds(const std::vector<IdRange>& ranges, std::size_t count) {
    std::vector<IdRange> first;
    for (const IdRange& range : ranges) {
        // Stopping at zero also keeps out a range with no ids, whose last would lie below its
        // first.
        if (count == 0) break;
        const std::size_t taken = std::min(count, range.size());
        first.push_back({range.first, range.first + static_cast<int>(taken) - 1});
        count -= taken;
    }
    return first;
}

// A range of one id is written as a single number, so the text can be read back by ParseIdRanges.
// No ranges give an empty string, which that function refuses.
std::string IdsText(const std::vector<IdRange>& ranges) {
    std::string text;
    for (const IdRange& range : ranges) {
        if (!text.empty()) text += ",";
        text += std::to_string(range.first);
        if (range.last != range.first) text += "-" + std::to_string(range.last);
    }
    return text;
}

}  // namespace marvkao::cli
