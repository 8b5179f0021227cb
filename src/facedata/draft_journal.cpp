// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/draft_journal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace marvkao {
namespace {

constexpr std::string_view kMagic = "MKDRAFTJ";
constexpr std::size_t kHeaderBytes = 8 + 4 + 4;
constexpr std::size_t kChecksumBytes = 4;
constexpr std::size_t kFixedEntryBytes = 4 + 4 + kPlanarFaceBytes + kIndexedFaceBytes;

// Slicing by 8: table k gives the CRC of a byte followed by k zero bytes, so eight bytes are
// taken per step (a journal of 100 drafts is 700 kB, read at every start).
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t n = 0; n < 256; ++n) {
            const std::uint32_t previous = tables[k - 1][n];
            tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFFu];
        }
    }
    return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

// Reads the journal's bytes front to back; every read fails once the bytes run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Left() const { return m_bytes.size(); }

    std::optional<std::uint32_t> U32() {
        if (m_bytes.size() < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(m_bytes[i]);
        m_bytes.remove_prefix(4);
        return value;
    }

    std::optional<std::string_view> Bytes(std::size_t count) {
        if (m_bytes.size() < count) return std::nullopt;
        const std::string_view taken = m_bytes.substr(0, count);
        m_bytes.remove_prefix(count);
        return taken;
    }

private:
    std::string_view m_bytes;
};

template <std::size_t N>
bool ReadArray(Reader& reader, std::array<std::uint8_t, N>& into) {
    const auto bytes = reader.Bytes(N);
    if (!bytes) return false;
    std::memcpy(into.data(), bytes->data(), N);
    return true;
}

std::optional<JournalEntry> ReadEntry(Reader& reader) {
    const auto pathLength = reader.U32();
    if (!pathLength || *pathLength == 0 || *pathLength > kMaxJournalPathBytes) return std::nullopt;
    const auto path = reader.Bytes(*pathLength);
    if (!path || path->find('\0') != std::string_view::npos) return std::nullopt;
    const auto id = reader.U32();
    if (!id || static_cast<std::int32_t>(*id) < 1) return std::nullopt;
    JournalEntry entry;
    entry.facePath = std::string(*path);
    entry.id = static_cast<std::int32_t>(*id);
    if (!ReadArray(reader, entry.base) || !ReadArray(reader, entry.picture)) return std::nullopt;
    return entry;
}

}  // namespace

std::uint32_t JournalChecksum(std::string_view bytes) {
    const auto& t = kCrcTables;
    std::uint32_t crc = 0xFFFFFFFFu;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        const std::uint32_t low = crc ^ (Byte(bytes, at) | Byte(bytes, at + 1) << 8 |
                                         Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
              t[4][low >> 24] ^ t[3][Byte(bytes, at + 4)] ^ t[2][Byte(bytes, at + 5)] ^
              t[1][Byte(bytes, at + 6)] ^ t[0][Byte(bytes, at + 7)];
    }
    for (; at < bytes.size(); ++at) crc = t[0][(crc ^ Byte(bytes, at)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string EncodeDraftJournal(std::span<const JournalEntry> entries) {
    std::string out;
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
    PutU32(out, JournalChecksum(out));
    return out;
}

Result<std::vector<JournalEntry>, JournalReadError> DecodeDraftJournal(std::string_view bytes) {
    if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
        return JournalReadError::NotAJournal;
    }
    Reader version(bytes.substr(kMagic.size()));
    if (version.U32() != kDraftJournalVersion) return JournalReadError::UnsupportedVersion;
    if (bytes.size() < kHeaderBytes + kChecksumBytes) return JournalReadError::Damaged;
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
    Reader checksum(bytes.substr(body.size()));
    if (checksum.U32() != JournalChecksum(body)) return JournalReadError::Damaged;

    Reader reader(body.substr(kMagic.size() + 4));
    const auto count = reader.U32();
    // Every entry takes at least its fixed part and one byte of path.
    if (!count || *count > reader.Left() / (kFixedEntryBytes + 1)) return JournalReadError::Damaged;
    std::vector<JournalEntry> entries;
    entries.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        std::optional<JournalEntry> entry = ReadEntry(reader);
        if (!entry) return JournalReadError::Damaged;
        entries.push_back(std::move(*entry));
    }
    if (reader.Left() != 0) return JournalReadError::Damaged;
    return entries;
}

}  // namespace marvkao
