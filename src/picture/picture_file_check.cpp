// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_file_check.h"

#include <array>
#include <cstring>

namespace marvkao {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The length is compared first, so a file shorter than the signature, even an empty one, is a
// mismatch and memcmp stays inside the bytes.
bool StartsWith(Bytes bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

// The caller must have made sure that four bytes exist at this position. Each byte is widened
// before shifting, because a high byte shifted by 24 would not fit a signed int.
std::uint32_t BigEndian32(Bytes bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The CRC-32 that PNG uses, lowest bit first. The table holds the effect of eight single-bit steps
// for each byte value and is built once, on the first call.
std::uint32_t Crc32(Bytes bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Chunks with their checksums, up to IEND.
std::optional<PictureFileFault> CheckPng(Bytes bytes) {
    // Chunks begin after the 8-byte signature.
    std::size_t at = 8;
    while (true) {
        // The smallest chunk takes 12 bytes: length, type and checksum of 4 each. The position
        // never passes the end of the file, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) return PictureFileFault::EndsEarly;
        const std::uint32_t length = BigEndian32(bytes, at);
        if (length > 0x7FFFFFFFu) return PictureFileFault::Damaged;
        if (bytes.size() - at - 12 < length) return PictureFileFault::EndsEarly;
        // The checksum covers the type and the data but not the length field.
        const Bytes typeAndData = bytes.subspan(at + 4, std::size_t{length} + 4);
        if (Crc32(typeAndData) != BigEndian32(bytes, at + 8 + length)) {
            return PictureFileFault::Damaged;
        }
        if (std::memcmp(typeAndData.data(), "IEND", 4) == 0) return std::nullopt;
        // A chunk at 8 with 13 data bytes puts the next one at 8 + 13 + 12 = 33.
        at += std::size_t{length} + 12;
    }
}

// Segments up to the end-of-image marker; the entropy-coded data after a scan header runs to
// the next marker that is neither a stuffed 0xFF nor a restart marker.
std::optional<PictureFileFault> CheckJpeg(Bytes bytes) {
    std::size_t at = 2;
    while (true) {
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes before a marker
        if (at >= bytes.size()) return PictureFileFault::EndsEarly;
        if (bytes[at - 1] != 0xFF) return PictureFileFault::Damaged;
        const std::uint8_t marker = bytes[at++];
        if (marker == 0xD9) return std::nullopt;
        // These markers stand alone, with no length field after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (bytes.size() - at < 2) return PictureFileFault::EndsEarly;
        // The length counts its own two bytes, which is why a value below 2 is malformed and why
        // the position moves by exactly this amount.
        const std::size_t length = (std::size_t{bytes[at]} << 8) | bytes[at + 1];
        if (length < 2) return PictureFileFault::Damaged;
        if (bytes.size() - at < length) return PictureFileFault::EndsEarly;
        at += length;
        if (marker != 0xDA) continue;
        while (true) {
            if (bytes.size() - at < 2) return PictureFileFault::EndsEarly;
            if (bytes[at] == 0xFF && bytes[at + 1] != 0 &&
                !(bytes[at + 1] >= 0xD0 && bytes[at + 1] <= 0xD7)) {
                // The position stays on the 0xFF, so the outer loop reads this marker like any
                // other; a progressive file passes through here once for each scan.
                break;
            }
            ++at;
        }
    }
}

// Data sub-blocks: a length byte, that many bytes, until a zero length.
bool SkipSubBlocks(Bytes bytes, std::size_t& at) {
    // On success the position is left just after the zero byte; running out of bytes before that
    // zero is a failure.
    while (at < bytes.size()) {
        const std::size_t length = bytes[at++];
        if (length == 0) return true;
        if (bytes.size() - at < length) return false;
        at += length;
    }
    return false;
}

// Header, colour tables, extensions and whole image blocks, up to the trailer byte.
std::optional<PictureFileFault> CheckGif(Bytes bytes) {
    // The 6-byte signature and the 7-byte screen descriptor.
    if (bytes.size() < 13) return PictureFileFault::EndsEarly;
    std::size_t at = 13;
    // The low three bits n give 2^(n+1) colours of three bytes: n = 1 means 3 << 2 = 12 bytes. The
    // jump may land past the end, which the test at the top of the loop catches before anything is
    // read or subtracted.
    if (bytes[10] & 0x80) at += 3u << ((bytes[10] & 0x07) + 1);
    while (true) {
        if (at >= bytes.size()) return PictureFileFault::EndsEarly;
        const std::uint8_t introducer = bytes[at++];
        if (introducer == 0x3B) return std::nullopt;
        if (introducer == 0x21) {
            if (at >= bytes.size()) return PictureFileFault::EndsEarly;
            ++at;  // the extension's label
        } else if (introducer == 0x2C) {
            // Nine descriptor bytes, the last of them the packed flags, and at least one byte
            // after them.
            if (bytes.size() - at < 10) return PictureFileFault::EndsEarly;
            const std::uint8_t packed = bytes[at + 8];
            at += 9;
            if (packed & 0x80) at += 3u << ((packed & 0x07) + 1);
            if (at >= bytes.size()) return PictureFileFault::EndsEarly;
            ++at;  // the LZW code size
        } else {
            return PictureFileFault::Damaged;
        }
        // Extensions and images both end in a chain of sub-blocks, so the two branches meet here.
        if (!SkipSubBlocks(bytes, at)) return PictureFileFault::EndsEarly;
    }
}

// A TIFF's directories, the values they point at and its strips or tiles, all inside the file.
class TiffWalker {
public:
    TiffWalker(Bytes bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

    std::optional<PictureFileFault> Check() {
        // The header's bytes 4 to 7 give the first directory; the caller has made sure they exist.
        std::uint64_t directory = Read(4, 4);
        for (int count = 0; directory != 0; ++count) {
            // The limit ends a chain of directories that points back at itself, and an offset
            // below 8 would lie inside the header.
            if (count == kMaxDirectories || directory < 8) return PictureFileFault::Damaged;
            if (!Holds(directory, 2)) return PictureFileFault::EndsEarly;
            const std::uint64_t entries = Read(directory, 2);
            // Each entry takes 12 bytes, and 4 more hold the offset of the next directory, where
            // zero ends the chain.
            if (!Holds(directory + 2, entries * 12 + 4)) return PictureFileFault::EndsEarly;
            if (auto fault = CheckEntries(directory + 2, entries)) return fault;
            directory = Read(directory + 2 + entries * 12, 4);
        }
        return std::nullopt;
    }

private:
    static constexpr int kMaxDirectories = 64;

    bool Holds(std::uint64_t at, std::uint64_t size) const {
        // Written as a subtraction after the first test, so a huge offset or size cannot overflow
        // a sum.
        return at <= m_bytes.size() && size <= m_bytes.size() - at;
    }

    // Does no bounds check of its own: callers establish the range first. The bytes 01 02 read as
    // 258 in big-endian order and 513 in little-endian.
    std::uint64_t Read(std::uint64_t at, int size) const {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t byte = m_bytes[at + std::uint64_t(i)];
            value |= m_bigEndian ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
        }
        return value;
    }

    static int TypeSize(std::uint64_t type) {
        switch (type) {
            case 3:
            case 8:
                return 2;
            case 4:
            case 9:
            case 11:
                return 4;
            case 5:
            case 10:
            case 12:
                return 8;
            default:
                // One-byte types and type numbers not listed above both count as one byte.
                return 1;
        }
    }

    // The values of an entry: where they lie (in the entry itself when they fit in 4 bytes).
    std::optional<std::uint64_t> ValuesAt(std::uint64_t entry) const {
        // Two 2-byte values fill 4 bytes and lie in the entry; three need 6, so the field holds
        // their offset instead. The product of a 32-bit count and at most 8 fits 64 bits.
        const std::uint64_t size = TypeSize(Read(entry + 2, 2)) * Read(entry + 4, 4);
        if (size <= 4) return entry + 8;
        const std::uint64_t at = Read(entry + 8, 4);
        if (!Holds(at, size)) return std::nullopt;
        return at;
    }

    std::optional<PictureFileFault> CheckEntries(std::uint64_t first, std::uint64_t entries) {
        std::uint64_t offsets = 0, counts = 0, offsetCount = 0, countCount = 0;
        int offsetSize = 4, countSize = 4;
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::uint64_t entry = first + i * 12;
            const auto values = ValuesAt(entry);
            if (!values) return PictureFileFault::EndsEarly;
            const std::uint64_t tag = Read(entry, 2);
            const int size = TypeSize(Read(entry + 2, 2));
            // Strip or tile offsets here, their byte counts below. Only positions are noted,
            // because the two entries are matched up after the loop.
            if (tag == 273 || tag == 324) {
                offsets = *values, offsetCount = Read(entry + 4, 4), offsetSize = size;
            } else if (tag == 279 || tag == 325) {
                counts = *values, countCount = Read(entry + 4, 4), countSize = size;
            }
        }
        // Without either entry both counts are 0 and both sizes keep their initial 4, so this test
        // passes and the loop below does nothing.
        if (offsetCount != countCount || (offsetSize != 2 && offsetSize != 4) ||
            (countSize != 2 && countSize != 4)) {
            return offsetCount == 0 && countCount == 0 ? std::nullopt
                                                       : std::optional(PictureFileFault::Damaged);
        }
        // ValuesAt has already shown that both arrays lie inside the file; what remains is the
        // data each pair points at.
        for (std::uint64_t i = 0; i < offsetCount; ++i) {
            const std::uint64_t at = Read(offsets + i * offsetSize, offsetSize);
            const std::uint64_t size = Read(counts + i * countSize, countSize);
            if (!Holds(at, size)) return PictureFileFault::EndsEarly;
        }
        return std::nullopt;
    }

    // A view, not a copy: the file's bytes must outlive the walker.
    Bytes m_bytes;
    bool m_bigEndian;
};

// The RIFF container's size against the file's.
std::optional<PictureFileFault> CheckWebP(Bytes bytes) {
    const std::uint32_t riffSize = std::uint32_t{bytes[4]} | (std::uint32_t{bytes[5]} << 8) |
                                   (std::uint32_t{bytes[6]} << 16) |
                                   (std::uint32_t{bytes[7]} << 24);
    // The stored size leaves out the first 8 bytes, so a value of 100 needs a file of 108. Extra
    // bytes at the end are accepted.
    if (bytes.size() - 8 < riffSize) return PictureFileFault::EndsEarly;
    return std::nullopt;
}

}  // namespace

std::optional<PictureFileFault> CheckPictureFile(Bytes bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return CheckPng(bytes);
    if (StartsWith(bytes, "\xFF\xD8")) return CheckJpeg(bytes);
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return CheckGif(bytes);
    // Literals with a NUL inside: their length given, not counted up to the NUL.
    if (StartsWith(bytes, std::string_view("II*\0", 4)) ||
        StartsWith(bytes, std::string_view("MM\0*", 4))) {
        // The walker reads the first directory's offset without a check, so the whole 8-byte
        // header must be present.
        if (bytes.size() < 8) return PictureFileFault::EndsEarly;
        return TiffWalker(bytes, bytes[0] == 'M').Check();
    }
    // RIFF also holds other kinds of data, so the form name at byte 8 decides; any other RIFF file
    // goes unchecked.
    if (StartsWith(bytes, "RIFF") && bytes.size() >= 12 &&
        std::memcmp(bytes.data() + 8, "WEBP", 4) == 0) {
        return CheckWebP(bytes);
    }
    return std::nullopt;
}

std::string_view DescribePictureFileFault(PictureFileFault fault) {
    switch (fault) {
        case PictureFileFault::EndsEarly:
            return "the file ends before the picture does";
        case PictureFileFault::Damaged:
            return "the file is damaged";
    }
    return "the file is damaged";
}

}  // namespace marvkao
