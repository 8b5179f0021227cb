// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/result.h"
#include "facedata/face_store.h"

namespace marvkao {

inline constexpr std::string_view kNamesFileName = "MarvData.txt";
// A names-file line is read in pieces of at most this many bytes, ending early after a line feed.
inline constexpr std::size_t kNamesPieceBytes = 79;

// One understood line of the names file: the name's bytes as they stand, and the face id.
struct FaceNameEntry {
    std::string name;
    std::int32_t id = 0;
};

// Understands one piece: every "=" (outside double-byte characters of code page 949) counts as
// a space; the name is the first run of non-blank bytes, then a signed decimal number follows.
// Nothing when either is missing or the number does not fit 32 bits.
// The piece is walked character by character through code page 949: a lead byte 0x81 ... 0xFE
// and a valid trail byte (0x41-0x5A, 0x61-0x7A, 0x81-0xFE) make one character, so the second
// byte of a double-byte character is never taken for "=". A lead byte before any other byte
// stands alone, so a name never holds white space or "=". Blanks (space, tab, CR, LF, VT, FF)
// are judged byte by byte. A NUL ends the piece's text.
std::optional<FaceNameEntry> ParseNamesPiece(std::string_view piece);

// Splits the file's bytes into pieces and returns the entries in file order.
std::vector<FaceNameEntry> ParseNamesText(std::string_view bytes);

enum class NamesFileError { CannotOpen };

// Reads and understands the names file at `path`.
Result<std::vector<FaceNameEntry>, NamesFileError> ReadNamesFile(const std::string& path);

// The names of the faces of one face file, by id.
class FaceNameIndex {
public:
    // Names from a names list, in order (a later entry wins); ids outside 1 ... faceCount name
    // nothing.
    void Set(const std::vector<FaceNameEntry>& entries, int faceCount);
    // The name bytes of face `id`, empty when it has none.
    std::string_view Name(std::int64_t id) const;
    // Every name held, in no particular order.
    std::vector<std::string_view> Names() const;

private:
    std::unordered_map<std::int32_t, std::string> m_names;
};

}  // namespace marvkao
