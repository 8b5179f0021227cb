// SPDX-License-Identifier: GPL-3.0-or-later
// The profile (INI) text form: finding and storing one value, keeping every other byte.

#include <vector>

#include "settings/settings_file.h"

namespace marvkao {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamesMatch(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

enum class LineKind { Other, SectionHeading, KeyLine };

// One line of the text, as offsets into it.
struct ProfileLine {
    std::size_t contentEnd = 0;  // end of the line's text, before its line ending
    std::size_t end = 0;         // after the line ending (equal to contentEnd on a last line
                                 // without one)
    LineKind kind = LineKind::Other;
    std::string_view name;       // section or key name, blanks around it removed
    std::size_t valueStart = 0;  // key lines: the first byte after the "="
};

ProfileLine ClassifyLine(std::string_view text, std::size_t start, std::size_t contentEnd,
                         std::size_t end) {
    ProfileLine line;
    line.contentEnd = contentEnd;
    line.end = end;
    std::string_view content = text.substr(start, contentEnd - start);
    if (start == 0 && content.starts_with(kUtf8ByteOrderMark)) {
        content.remove_prefix(kUtf8ByteOrderMark.size());
        start += kUtf8ByteOrderMark.size();
    }
    const std::string_view trimmed = TrimBlanks(content);
    const std::size_t closingBracket = trimmed.rfind(']');
    if (trimmed.starts_with('[') && closingBracket != std::string_view::npos) {
        line.kind = LineKind::SectionHeading;
        line.name = TrimBlanks(trimmed.substr(1, closingBracket - 1));
        return line;
    }
    const std::size_t equalsSign = content.find('=');
    if (equalsSign != std::string_view::npos) {
        line.kind = LineKind::KeyLine;
        line.name = TrimBlanks(content.substr(0, equalsSign));
        line.valueStart = start + equalsSign + 1;
    }
    return line;
}

// The lines of the text; a line ends with LF or CRLF, and the last one may have no ending.
std::vector<ProfileLine> SplitLines(std::string_view text) {
    std::vector<ProfileLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lineFeed = text.find('\n', start);
        std::size_t contentEnd = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        const std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
        // A CR before the LF belongs to the line ending; so does a CR that ends the text, as
        // the first half of one.
        if (contentEnd > start && text[contentEnd - 1] == '\r') --contentEnd;
        lines.push_back(ClassifyLine(text, start, contentEnd, end));
        start = end;
    }
    return lines;
}

// Index of the first key line named `key` inside a section named `section`, or -1.
std::ptrdiff_t FindKeyLine(const std::vector<ProfileLine>& lines, std::string_view section,
                           std::string_view key) {
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ProfileLine& line = lines[i];
        if (line.kind == LineKind::SectionHeading) {
            inSection = NamesMatch(line.name, section);
        } else if (inSection && line.kind == LineKind::KeyLine && NamesMatch(line.name, key)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

// Index of the line after which a new key of the first section named `section` goes: its last
// key line, or its heading when it has none. -1 when there is no such section.
std::ptrdiff_t FindInsertionLine(const std::vector<ProfileLine>& lines, std::string_view section) {
    std::ptrdiff_t insertAfter = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ProfileLine& line = lines[i];
        if (line.kind == LineKind::SectionHeading) {
            if (insertAfter >= 0) break;
            if (NamesMatch(line.name, section)) insertAfter = static_cast<std::ptrdiff_t>(i);
        } else if (insertAfter >= 0 && line.kind == LineKind::KeyLine) {
            insertAfter = static_cast<std::ptrdiff_t>(i);
        }
    }
    return insertAfter;
}

// What completes the line ending of a text that does not end with LF: the LF after a final CR,
// or a whole line ending.
std::string_view CompletionOfLastLine(std::string_view text, std::string_view ending) {
    if (text.empty() || text.back() == '\n') return {};
    return text.back() == '\r' ? kLf : ending;
}

// The line ending the text already uses (that of its first ended line); CRLF when it has none.
std::string_view LineEndingOf(std::string_view text) {
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed == std::string_view::npos) return kCrLf;
    return (lineFeed > 0 && text[lineFeed - 1] == '\r') ? kCrLf : kLf;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string KeyLine(std::string_view key, std::string_view value, std::string_view ending) {
    std::string line(TrimBlanks(key));
    line.push_back('=');
    line.append(value);
    line.append(ending);
    return line;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const std::vector<ProfileLine> lines = SplitLines(text);
    const std::ptrdiff_t index = FindKeyLine(lines, section, key);
    if (index < 0) return std::nullopt;
    const ProfileLine& line = lines[static_cast<std::size_t>(index)];
    return std::string(text.substr(line.valueStart, line.contentEnd - line.valueStart));
}

bool IsStorableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
    const std::string_view keyName = TrimBlanks(key);
    return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) &&
           keyName.find('=') == std::string_view::npos && !keyName.starts_with('[');
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
    if (!IsStorableProfileEntry(section, key, value)) return std::string(text);
    const std::vector<ProfileLine> lines = SplitLines(text);
    const std::string_view ending = LineEndingOf(text);

    const std::ptrdiff_t keyIndex = FindKeyLine(lines, section, key);
    if (keyIndex >= 0) {
        const ProfileLine& line = lines[static_cast<std::size_t>(keyIndex)];
        std::string result(text.substr(0, line.valueStart));
        result.append(value);
        result.append(text.substr(line.contentEnd));
        return result;
    }

    const std::ptrdiff_t insertAfter = FindInsertionLine(lines, section);
    if (insertAfter >= 0) {
        const ProfileLine& line = lines[static_cast<std::size_t>(insertAfter)];
        std::string result(text.substr(0, line.end));
        result.append(CompletionOfLastLine(result, ending));
        result.append(KeyLine(key, value, ending));
        result.append(text.substr(line.end));
        return result;
    }

    std::string result(text);
    result.append(CompletionOfLastLine(result, ending));
    result.push_back('[');
    result.append(TrimBlanks(section));
    result.push_back(']');
    result.append(ending);
    result.append(KeyLine(key, value, ending));
    return result;
}

}  // namespace marvkao
