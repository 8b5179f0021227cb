// SPDX-License-Identifier: GPL-3.0-or-later
// Names list: ParseNamesPiece and ParseNamesText on any bytes, FaceNameIndex on what they give.
// A name is never empty and never holds white space or "="; a number is the id written in the
// piece; applying the list names only faces whose id the list gives, with the last such name.
// Then the writer on the same bytes as a list: a name taken from the input set or removed reads
// back as meant, every other face keeps its name, and at most one line differs (or one is
// added, the last line perhaps gaining a line end).

#include <cstdint>
#include <map>

#include <string>
#include <string_view>
#include <vector>

#include "facedata/face_names.h"
#include "facedata/face_names_edit.h"
#include "fuzz_check.h"

namespace {

using marvkao::FaceNameEntry;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// `source` is what the entry was read from: one piece, or a whole text of pieces.
void CheckEntry(const FaceNameEntry& entry, std::string_view source, bool fromPieces) {
    MARVKAO_FUZZ_CHECK(!entry.name.empty(), "a name is not empty");
    MARVKAO_FUZZ_CHECK(!fromPieces || entry.name.size() < marvkao::kNamesPieceBytes,
                       "a name read in pieces fits one piece with its number");
    for (char c : entry.name) {
        MARVKAO_FUZZ_CHECK(!IsBlank(c), "a name holds no white space");
        MARVKAO_FUZZ_CHECK(c != '=', "a name holds no \"=\"");
        MARVKAO_FUZZ_CHECK(c != '\0', "a name holds no NUL");
    }
    MARVKAO_FUZZ_CHECK(source.find(entry.name) != std::string_view::npos,
                       "a name is taken from the text as it stands");
    // The number's digits (without sign or leading zeros) stand in the text after the name.
    const std::int64_t id = entry.id;
    const std::string digits = std::to_string(id < 0 ? -id : id);
    const std::size_t nameAt = source.find(entry.name);
    MARVKAO_FUZZ_CHECK(source.find(digits, nameAt + entry.name.size()) != std::string_view::npos,
                       "the id is written after the name");
}

void CheckApplied(const std::vector<FaceNameEntry>& entries, int faceCount) {
    marvkao::FaceNameIndex index;
    index.Set(entries, faceCount);
    std::map<std::int32_t, std::string> lastNameOfId;
    for (const FaceNameEntry& entry : entries) lastNameOfId[entry.id] = entry.name;
    std::size_t named = 0;
    for (std::int32_t id = 1; id <= faceCount; ++id) {
        const auto given = lastNameOfId.find(id);
        const std::string expected = given == lastNameOfId.end() ? "" : given->second;
        MARVKAO_FUZZ_CHECK(index.Name(id) == expected,
                           "a face gets the last name given to its id, others none");
        named += given != lastNameOfId.end() ? 1 : 0;
    }
    MARVKAO_FUZZ_CHECK(index.Name(0).empty() && index.Name(faceCount + 1).empty(),
                       "ids no face has name nothing");
    MARVKAO_FUZZ_CHECK(index.Names().size() == named, "no name is added or lost");
}

std::map<std::int32_t, std::string> NamesByFace(std::string_view list) {
    std::map<std::int32_t, std::string> names;
    for (FaceNameEntry& entry : marvkao::ParseNamesText(list)) names[entry.id] = entry.name;
    return names;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::size_t length = feed == std::string_view::npos ? text.size() : feed + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

void CheckOtherLinesKept(std::string_view before, std::string_view after, bool removing) {
    const auto old = LinesOf(before);
    const auto now = LinesOf(after);
    if (removing) {
        // Only whole lines go: what is left is the old lines in order.
        std::size_t at = 0;
        for (std::string_view line : now) {
            while (at < old.size() && old[at] != line) ++at;
            MARVKAO_FUZZ_CHECK(at < old.size(), "removing keeps the other lines as they were");
            ++at;
        }
        return;
    }
    if (now.size() == old.size()) {
        std::size_t differing = 0;
        for (std::size_t i = 0; i < old.size(); ++i) differing += old[i] != now[i] ? 1 : 0;
        MARVKAO_FUZZ_CHECK(differing <= 1, "one line changes");
        return;
    }
    MARVKAO_FUZZ_CHECK(now.size() == old.size() + 1, "or one line is added");
    for (std::size_t i = 0; i < old.size(); ++i) {
        const bool same =
            old[i] == now[i] || (i + 1 == old.size() && now[i].substr(0, old[i].size()) == old[i]);
        MARVKAO_FUZZ_CHECK(same, "the lines before the added one stay");
    }
}

// The first byte picks the id, the second the length of the name that follows; the rest is the
// list. A name the writer takes must read back; one it refuses leaves nothing to check.
void CheckWriter(std::string_view input) {
    if (input.size() < 2) return;
    const auto id = static_cast<std::int32_t>(static_cast<unsigned char>(input[0]) % 40);
    const std::size_t nameLength = static_cast<unsigned char>(input[1]) % 24;
    input.remove_prefix(2);
    const bool removing = nameLength == 0;
    const std::string_view name = input.substr(0, nameLength);
    const std::string_view list = input.substr(name.size());
    const auto changed =
        removing ? marvkao::RemoveNameFromList(list, id) : marvkao::SetNameInList(list, id, name);
    if (!changed) {
        MARVKAO_FUZZ_CHECK(changed.error() != marvkao::NamesEditError::NotReadBack,
                           "a name the checks take is always written so that it reads back");
        return;
    }
    auto expected = NamesByFace(list);
    if (removing) {
        expected.erase(id);
    } else {
        expected[id] = std::string(name);
    }
    MARVKAO_FUZZ_CHECK(NamesByFace(changed.value()) == expected,
                       "the changed list reads back as meant");
    CheckOtherLinesKept(list, changed.value(), removing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto entry = marvkao::ParseNamesPiece(text)) CheckEntry(*entry, text, false);

    const std::vector<FaceNameEntry> entries = marvkao::ParseNamesText(text);
    MARVKAO_FUZZ_CHECK(entries.size() <= size / 2 + 1, "at most one entry per piece");
    for (const FaceNameEntry& entry : entries) CheckEntry(entry, text, true);

    // A face count taken from the input, so that ids in and out of range both occur.
    const int faceCount = size == 0 ? 0 : data[0] % 48;
    CheckApplied(entries, faceCount);
    CheckWriter(text);
    return 0;
}
