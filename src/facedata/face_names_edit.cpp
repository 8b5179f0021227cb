// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_names_edit.h"

#include <map>
#include <vector>

#include "facedata/face_names.h"

namespace marvkao {

namespace {

constexpr std::string_view kDefaultLineEnd = "\r\n";

// One line of the list: its bytes from `start`, its line feed included when it has one.
struct ListLine {
    std::size_t start = 0;
    std::size_t length = 0;
};

std::vector<ListLine> SplitLines(std::string_view text) {
    std::vector<ListLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        lines.push_back({start, end - start});
        start = end;
    }
    return lines;
}

// The reader reads a line in pieces that start again after every line feed, so a line read by
// itself gives exactly the entries it gives inside the whole list.
std::vector<FaceNameEntry> EntriesOf(std::string_view text, const ListLine& line) {
    return ParseNamesText(text.substr(line.start, line.length));
}

bool NamesFace(const std::vector<FaceNameEntry>& entries, std::int32_t id) {
    for (const FaceNameEntry& entry : entries) {
        if (entry.id == id) return true;
    }
    return false;
}

// The name each face gets from the list, as the reader applies it (a later line wins).
std::map<std::int32_t, std::string> NamesByFace(std::string_view text) {
    std::map<std::int32_t, std::string> names;
    for (FaceNameEntry& entry : ParseNamesText(text)) names[entry.id] = std::move(entry.name);
    return names;
}

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The line end of `line`: CR LF, LF, or none for a last line without one.
std::string_view LineEndOf(std::string_view line) {
    if (line.ends_with(kDefaultLineEnd)) return kDefaultLineEnd;
    if (line.ends_with('\n')) return line.substr(line.size() - 1);
    return {};
}

// The changed list is read back: every face keeps its name, apart from face `id`, which has
// `name` (none for an empty one).
Result<std::string, NamesEditError> ReadsBackAs(std::string changed, std::string_view text,
                                                std::int32_t id, std::string_view name) {
    std::map<std::int32_t, std::string> expected = NamesByFace(text);
    if (name.empty()) {
        expected.erase(id);
    } else {
        expected[id] = std::string(name);
    }
    if (NamesByFace(changed) != expected) return NamesEditError::NotReadBack;
    return changed;
}

}  // namespace

std::string_view NamesLineEnd(std::string_view text) {
    const std::size_t feed = text.rfind('\n');
    if (feed == std::string_view::npos) return kDefaultLineEnd;
    return feed > 0 && text[feed - 1] == '\r' ? kDefaultLineEnd : text.substr(feed, 1);
}

std::string NamesLine(std::int32_t id, std::string_view name) {
    return std::string(name) + "=" + std::to_string(id);
}

Status<NamesEditError> CheckNameForList(std::string_view text, std::int32_t id,
                                        std::string_view name) {
    if (id < 1) return NamesEditError::InvalidId;
    if (name.empty()) return NamesEditError::EmptyName;
    for (const char byte : name) {
        const auto c = static_cast<unsigned char>(byte);
        // Blank bytes and "=" are never the second byte of a double-byte character.
        if (IsBlank(c)) return NamesEditError::WhiteSpaceInName;
        if (c == '=') return NamesEditError::EqualsInName;
        if (IsControl(c)) return NamesEditError::ControlInName;
    }
    if (NamesLine(id, name).size() + NamesLineEnd(text).size() > kNamesPieceBytes) {
        return NamesEditError::NameTooLong;
    }
    return {};
}

Result<std::string, NamesEditError> SetNameInList(std::string_view text, std::int32_t id,
                                                  std::string_view name) {
    if (const auto checked = CheckNameForList(text, id, name); !checked) return checked.error();
    const auto current = NamesByFace(text);
    if (const auto named = current.find(id); named != current.end() && named->second == name) {
        return std::string(text);
    }
    const std::vector<ListLine> lines = SplitLines(text);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!NamesFace(EntriesOf(text, *line), id)) continue;
        // A line the reader takes in several pieces may name other faces too: it stays, and
        // a line added at the end wins over it.
        if (line->length > kNamesPieceBytes) break;
        const std::string_view lineEnd = LineEndOf(text.substr(line->start, line->length));
        std::string changed(text.substr(0, line->start));
        changed += NamesLine(id, name);
        changed += lineEnd;
        changed += text.substr(line->start + line->length);
        return ReadsBackAs(std::move(changed), text, id, name);
    }
    std::string changed(text);
    if (!changed.empty() && !changed.ends_with('\n')) changed += NamesLineEnd(text);
    changed += NamesLine(id, name);
    changed += NamesLineEnd(text);
    return ReadsBackAs(std::move(changed), text, id, name);
}

Result<std::string, NamesEditError> RemoveNameFromList(std::string_view text, std::int32_t id) {
    if (id < 1) return NamesEditError::InvalidId;
    std::string changed;
    changed.reserve(text.size());
    bool removed = false;
    for (const ListLine& line : SplitLines(text)) {
        const std::vector<FaceNameEntry> entries = EntriesOf(text, line);
        if (!NamesFace(entries, id)) {
            changed += text.substr(line.start, line.length);
            continue;
        }
        for (const FaceNameEntry& entry : entries) {
            if (entry.id != id) return NamesEditError::SharedLine;
        }
        removed = true;
    }
    if (!removed) return std::string(text);
    return ReadsBackAs(std::move(changed), text, id, {});
}

}  // namespace marvkao
