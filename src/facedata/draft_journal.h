// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The journal of a run's drafts: what the editor keeps on disk so that faces drawn but not yet
// written come back after a crash. Pure functions from entries to bytes and back.
//
// Layout (numbers little endian):
//   "MKDRAFTJ"            8 bytes
//   version               u32 (1)
//   entry count           u32
//   entries, each:        path length u32 (1 ... kMaxJournalPathBytes), the face file's path
//                         (file-system bytes, no NUL), face id i32 (>= 1), the base record
//                         (kPlanarFaceBytes), the draft picture (kIndexedFaceBytes)
//   checksum              u32: CRC-32 (IEEE) of every byte before it
// Anything else (a wrong magic, another version, a checksum that does not match, a count or
// a length that does not fit the bytes, bytes left over) is refused whole.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

inline constexpr std::uint32_t kDraftJournalVersion = 1;
inline constexpr std::size_t kMaxJournalPathBytes = 4096;

// One draft as the journal keeps it.
struct JournalEntry {
    std::string facePath;  // file-system bytes
    std::int32_t id = 1;
    PlanarFaceImage base{};  // the record the draft began from
    IndexedFaceImage picture{};

    bool operator==(const JournalEntry&) const = default;
};

// Why journal bytes were refused.
enum class JournalReadError {
    NotAJournal,         // the bytes do not begin as a journal does
    UnsupportedVersion,  // a journal of another version of the format
    Damaged,             // checksum, counts or lengths do not match the bytes
};

// The journal holding `entries`, in their order.
std::string EncodeDraftJournal(std::span<const JournalEntry> entries);

// The entries of a journal, or why the bytes are not one.
Result<std::vector<JournalEntry>, JournalReadError> DecodeDraftJournal(std::string_view bytes);

// Decodes a journal fed in pieces as it is read, so that its bytes are never held whole: the
// entries are made as their bytes arrive. Feeding the bytes in any pieces gives what
// DecodeDraftJournal gives for them whole.
class DraftJournalDecoder {
public:
    // `expectedBytes`: how long the journal is said to be (its file's size), so that the
    // entries it can hold are made room for at once; 0 when not known.
    explicit DraftJournalDecoder(std::size_t expectedBytes = 0);

    // The next bytes of the journal.
    void Feed(std::string_view bytes);
    // The entries, or why the bytes fed are not a journal.
    Result<std::vector<JournalEntry>, JournalReadError> Finish();

private:
    enum class Part { Magic, Version, Count, PathLength, Path, Id, Base, Picture, Checksum, End };

    // The whole of the part being read, once it has arrived.
    void Take(std::string_view bytes);
    void Expect(Part part, std::size_t bytes);

    Part m_part = Part::Magic;
    std::size_t m_partBytes = 0;
    std::string m_partial;  // the part being read, when its bytes came in more than one piece
    std::uint32_t m_crc;
    std::size_t m_expectedBytes;
    std::uint32_t m_count = 0;
    std::vector<JournalEntry> m_entries;
    std::optional<JournalReadError> m_error;
};

// CRC-32 (IEEE 802.3, as zlib computes it) of `bytes`.
std::uint32_t JournalChecksum(std::string_view bytes);

}  // namespace marvkao
