// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_names.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/platform.h"

namespace marvkao {

namespace {

// White space as the C library's isspace knows it in the "C" locale.
bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A lead byte of a double-byte character of code page 949.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// A byte that can stand second in a double-byte character of code page 949.
bool IsTrailByte(unsigned char c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x81 && c <= 0xFE);
}

// The piece as the parser sees it: cut at its first NUL (the piece is a C string), and every
// "=" that is a character of its own turned into a space. The walk goes character by character
// through code page 949: a lead byte followed by a valid trail byte is one character, so the
// second byte of a double-byte character is never taken for "=". A lead byte followed by
// anything else (broken text, or a list saved as UTF-8) stands alone, so a name never holds "=".
std::string PrepareLine(std::string_view piece) {
    const std::size_t end = piece.find('\0');
    std::string line(piece.substr(0, end));
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (IsLeadByte(c) && i + 1 < line.size() &&
            IsTrailByte(static_cast<unsigned char>(line[i + 1]))) {
            ++i;  // the trail byte belongs to this character
        } else if (c == '=') {
            line[i] = ' ';
        }
    }
    return line;
}

}  // namespace

std::optional<FaceNameEntry> ParseNamesPiece(std::string_view piece) {
    const std::string line = PrepareLine(piece);
    const std::size_t size = line.size();
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };

    // "%s": skip blanks, take the run of non-blank bytes.
    std::size_t i = 0;
    while (i < size && IsBlank(at(i))) ++i;
    const std::size_t nameStart = i;
    while (i < size && !IsBlank(at(i))) ++i;
    if (i == nameStart) return std::nullopt;
    const std::size_t nameEnd = i;

    // " %d": skip blanks, an optional sign, at least one decimal digit; what follows is ignored.
    while (i < size && IsBlank(at(i))) ++i;
    bool negative = false;
    if (i < size && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    if (i >= size || line[i] < '0' || line[i] > '9') return std::nullopt;
    // The magnitude may reach 2^31 (for -2147483648); anything larger names nothing.
    const std::int64_t limit =
        static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; i < size && line[i] >= '0' && line[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (line[i] - '0');
        if (magnitude > limit) return std::nullopt;
    }

    FaceNameEntry entry;
    entry.name.assign(line, nameStart, nameEnd - nameStart);
    entry.id = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return entry;
}

std::vector<FaceNameEntry> ParseNamesText(std::string_view bytes) {
    std::vector<FaceNameEntry> entries;
    // About one entry per line: one allocation instead of a run of growing copies.
    entries.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t position = 0;
    while (position < bytes.size()) {
        // Like fgets into an 80-byte buffer: at most 79 bytes, ending early after a line feed.
        const std::size_t room = std::min(kNamesPieceBytes, bytes.size() - position);
        const void* lineFeed = std::memchr(bytes.data() + position, '\n', room);
        const std::size_t length =
            lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) -
                                                           (bytes.data() + position)) +
                                      1
                                : room;
        if (auto entry = ParseNamesPiece(bytes.substr(position, length))) {
            entries.push_back(*std::move(entry));
        }
        position += length;
    }
    return entries;
}

Result<std::vector<FaceNameEntry>, NamesFileError> ReadNamesFile(const std::string& path) {
    if (path.empty()) return NamesFileError::CannotOpen;
    // Folders, pipes and devices are no names lists: only a regular file opens.
    auto opened = platform::File::OpenForReading(path);
    if (!opened) return NamesFileError::CannotOpen;
    platform::File& file = opened.value();
    // Raw bytes, no newline translation. A read error ends the text where it happened.
    std::string text;
    const std::optional<std::uint64_t> size = file.Size();
    if (size && *size < std::numeric_limits<std::size_t>::max() / 2) {
        text.resize(static_cast<std::size_t>(*size) + 1);  // + 1 to see the end in one go
    }
    std::size_t length = 0;
    for (;;) {
        if (length == text.size()) text.resize(text.size() < 4096 ? 4096 : text.size() * 2);
        const std::size_t room = text.size() - length;
        const std::optional<std::size_t> got = file.Read(
            std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()) + length, room));
        length += got.value_or(0);
        if (!got || *got < room) break;
    }
    text.resize(length);
    return ParseNamesText(text);
}

void FaceNameIndex::Set(const std::vector<FaceNameEntry>& entries, int faceCount) {
    m_names.clear();
    for (const FaceNameEntry& entry : entries) {
        if (entry.id >= 1 && entry.id <= faceCount) m_names[entry.id] = entry.name;
    }
}

std::string_view FaceNameIndex::Name(std::int64_t id) const {
    if (id < 1 || id > INT32_MAX) return {};
    const auto found = m_names.find(static_cast<std::int32_t>(id));
    return found != m_names.end() ? std::string_view(found->second) : std::string_view();
}

std::vector<std::string_view> FaceNameIndex::Names() const {
    std::vector<std::string_view> names;
    names.reserve(m_names.size());
    for (const auto& [id, name] : m_names) names.emplace_back(name);
    return names;
}

}  // namespace marvkao
