// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/draft_journal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace marvkao {
namespace {

// Turns draft entries into journal bytes and back, closing them with a CRC-32 over everything
// before it. Encoding builds one string in a single pass. Decoding is a state machine: Feed
// gathers the bytes of the part last named by Expect, Take interprets that part and names the
// next, and Finish hands out the entries or the error that stopped the feed. The checksum register
// runs along in m_crc, so pieces must be fed in order.
constexpr std::string_view kMagic = "MKDRAFTJ";
constexpr std::size_t kHeaderBytes = 8 + 4 + 4;
constexpr std::size_t kChecksumBytes = 4;
// Path length, id and the two pictures; the path's own bytes vary and are added per entry.
constexpr std::size_t kFixedEntryBytes = 4 + 4 + kPlanarFaceBytes + kIndexedFaceBytes;

// Slicing by 8: table k gives the CRC of a byte followed by k zero bytes, so eight bytes are
// taken per step (a journal of 100 drafts is 700 kB, read at every start).
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Bits leave at the low end, and the polynomial is folded in when a 1 drops out. For n =
        // 128, seven shifts give 1 and the eighth gives 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t n = 0; n < 256; ++n) {
            // Appending one more zero byte is the ordinary byte step with input 0, so each table
            // follows from the one before it.
            const std::uint32_t previous = tables[k - 1][n];
            tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFFu];
        }
    }
    return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    // Where char is signed, a byte of 0x80 or more would otherwise widen to a number with its high
    // bits set and spoil the XORs.
    return static_cast<std::uint8_t>(bytes[at]);
}

void PutU32(std::string& out, std::uint32_t value) {
    // The cast keeps the low eight bits, so 0x01020304 goes out as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

std::uint32_t U32At(std::string_view bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte. The caller must pass at least four bytes; the decoder does so by
    // expecting parts of 4.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

// The CRC register after `bytes`, from `crc` (not yet inverted at either end).
std::uint32_t UpdateCrc(std::uint32_t crc, std::string_view bytes) {
    const auto& t = kCrcTables;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        // The register only overlaps the first four bytes. The first byte has seven more after it
        // in this step and so uses t[7]; the last has none and uses t[0].
        const std::uint32_t low = crc ^ (Byte(bytes, at) | Byte(bytes, at + 1) << 8 |
                                         Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
              t[4][low >> 24] ^ t[3][Byte(bytes, at + 4)] ^ t[2][Byte(bytes, at + 5)] ^
              t[1][Byte(bytes, at + 6)] ^ t[0][Byte(bytes, at + 7)];
    }
    // Takes the up to seven bytes left over, one at a time.
    for (; at < bytes.size(); ++at) crc = t[0][(crc ^ Byte(bytes, at)) & 0xFFu] ^ (crc >> 8);
    return crc;
}

constexpr std::uint32_t kCrcStart = 0xFFFFFFFFu;

}  // namespace

std::uint32_t JournalChecksum(std::string_view bytes) {
    // The start value and the final inversion are applied here, outside UpdateCrc, so that the
    // decoder can carry the bare register from part to part.
    return UpdateCrc(kCrcStart, bytes) ^ 0xFFFFFFFFu;
}

std::string EncodeDraftJournal(std::span<const JournalEntry> entries) {
    std::string out;
    // The exact final size, so the appends below need no reallocation.
    std::size_t size = kHeaderBytes + kChecksumBytes;
    for (const JournalEntry& entry : entries) size += kFixedEntryBytes + entry.facePath.size();
    out.reserve(size);
    out.append(kMagic);
    PutU32(out, kDraftJournalVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const JournalEntry& entry : entries) {
        PutU32(out, static_cast<std::uint32_t>(entry.facePath.size()));
        out.append(entry.facePath);
        PutU32(out, static_cast<std::uint32_t>(entry.id));
        out.append(reinterpret_cast<const char*>(entry.base.data()), entry.base.size());
        out.append(reinterpret_cast<const char*>(entry.picture.data()), entry.picture.size());
    }
    // The checksum is computed before PutU32 appends anything, so it covers all bytes up to its
    // own position.
    PutU32(out, JournalChecksum(out));
    return out;
}

Result<std::vector<JournalEntry>, JournalReadError> DecodeDraftJournal(std::string_view bytes) {
    DraftJournalDecoder decoder(bytes.size());
    decoder.Feed(bytes);
    return decoder.Finish();
}

DraftJournalDecoder::DraftJournalDecoder(std::size_t expectedBytes)
    : m_crc(kCrcStart), m_expectedBytes(expectedBytes) {
    Expect(Part::Magic, kMagic.size());
}

void DraftJournalDecoder::Expect(Part part, std::size_t bytes) {
    m_part = part;
    m_partBytes = bytes;
}

void DraftJournalDecoder::Feed(std::string_view bytes) {
    while (!bytes.empty() && !m_error) {
        // Part::End expects 0 bytes, so without this check the branch below would take empty parts
        // forever and never use up the input.
        if (m_part == Part::End) {
            m_error = JournalReadError::Damaged;  // bytes after the checksum
            return;
        }
        if (m_partial.empty() && bytes.size() >= m_partBytes) {
            // The usual case: the whole part lies in this piece.
            const std::string_view part = bytes.substr(0, m_partBytes);
            bytes.remove_prefix(m_partBytes);
            Take(part);
            continue;
        }
        // Takes no more than the part still lacks: with 1 of 4 bytes held and 10 arriving, 3 are
        // taken and 7 stay for the next round.
        const std::size_t taken = std::min(m_partBytes - m_partial.size(), bytes.size());
        m_partial.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (m_partial.size() == m_partBytes) {
            // Moved to a local so that m_partial is empty for the next part while the view given
            // to Take stays valid.
            const std::string part = std::move(m_partial);
            m_partial.clear();
            Take(part);
        }
    }
}

void DraftJournalDecoder::Take(std::string_view bytes) {
    // The stored checksum does not cover itself, so its bytes stay out of the register.
    if (m_part != Part::Checksum) m_crc = UpdateCrc(m_crc, bytes);
    switch (m_part) {
        case Part::Magic:
            // Setting m_error ends the loop in Feed, so the part named on the next line is then
            // never read. The other cases rely on this too.
            if (bytes != kMagic) m_error = JournalReadError::NotAJournal;
            return Expect(Part::Version, 4);
        case Part::Version:
            if (U32At(bytes) != kDraftJournalVersion) {
                m_error = JournalReadError::UnsupportedVersion;
            }
            return Expect(Part::Count, 4);
        case Part::Count:
            m_count = U32At(bytes);
            // Room for as many as the bytes said to come can hold (each entry takes at least
            // its fixed part and one byte of path), however large the count.
            m_entries.reserve(
                std::min<std::size_t>(m_count, m_expectedBytes / (kFixedEntryBytes + 1)));
            // A journal without entries goes straight to its checksum. Either next part is four
            // bytes long.
            return Expect(m_count == 0 ? Part::Checksum : Part::PathLength, 4);
        case Part::PathLength: {
            const std::uint32_t length = U32At(bytes);
            // Checked before any path byte is gathered, so m_partial never grows to an absurd
            // length taken from the file.
            if (length == 0 || length > kMaxJournalPathBytes) m_error = JournalReadError::Damaged;
            // The entry is added here and the later parts fill m_entries.back(), so
            // m_entries.size() already counts the one in progress.
            m_entries.emplace_back();
            return Expect(Part::Path, length);
        }
        case Part::Path:
            if (bytes.find('\0') != std::string_view::npos) m_error = JournalReadError::Damaged;
            m_entries.back().facePath = std::string(bytes);
            return Expect(Part::Id, 4);
        case Part::Id:
            // A stored value with its top bit set becomes negative here and is refused by the
            // check below.
            m_entries.back().id = static_cast<std::int32_t>(U32At(bytes));
            if (m_entries.back().id < 1) m_error = JournalReadError::Damaged;
            return Expect(Part::Base, kPlanarFaceBytes);
        case Part::Base:
            std::memcpy(m_entries.back().base.data(), bytes.data(), kPlanarFaceBytes);
            return Expect(Part::Picture, kIndexedFaceBytes);
        case Part::Picture:
            std::memcpy(m_entries.back().picture.data(), bytes.data(), kIndexedFaceBytes);
            // The entry just completed is included in the size, so equality means it was the last
            // one.
            return Expect(m_entries.size() == m_count ? Part::Checksum : Part::PathLength, 4);
        case Part::Checksum:
            if (U32At(bytes) != (m_crc ^ 0xFFFFFFFFu)) m_error = JournalReadError::Damaged;
            return Expect(Part::End, 0);
        case Part::End:
            return;
    }
}

Result<std::vector<JournalEntry>, JournalReadError> DraftJournalDecoder::Finish() {
    // Must come before the switch: a wrong checksum also moves on to Part::End.
    if (m_error) return *m_error;
    switch (m_part) {
        case Part::End:
            // The entries are moved out, so Finish can give them only once.
            return std::move(m_entries);
        case Part::Magic:
            // Fewer than eight bytes arrived, which includes an empty file.
            return JournalReadError::NotAJournal;
        case Part::Version:
            // The magic was right but the bytes ended before the four of the version were
            // complete.
            return JournalReadError::UnsupportedVersion;
        default:
            return JournalReadError::Damaged;  // cut short
    }
}

}  // namespace marvkao
