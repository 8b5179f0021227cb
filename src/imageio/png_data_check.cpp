// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/png_data_check.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <vector>

namespace marvkao {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Takes the size and pixel layout from the header, works out how many bytes the rows must fill,
// then walks the chunks and inflates the IDAT data piece by piece, counting the output and
// throwing it away. A picture passes only when the zlib stream reaches its end and the count
// matches exactly. Chunk lengths are used as they stand, so CheckPictureFile must have accepted
// the bytes before.
std::uint32_t BigEndian32(Bytes bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

struct PngHeader {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    unsigned bitsPerPixel = 0;
    bool interlaced = false;
};

// The 33 bytes are the signature (8), the chunk's length and type (4 + 4), its 13 bytes of data
// and its checksum (4). The fields therefore sit at fixed places: width at 16, height at 20, depth
// at 24, colour type at 25, interlacing at 28.
std::optional<PngHeader> ReadHeader(Bytes bytes) {
    if (bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const unsigned depth = bytes[24];
    const unsigned channels = [colourType = bytes[25]]() -> unsigned {
        switch (colourType) {
            case 0:
            case 3:
                return 1;
            case 2:
                return 3;
            case 4:
                return 2;
            case 6:
                return 4;
        }
        return 0;
    }();
    if (channels == 0 || depth == 0 || depth > 16) return std::nullopt;
    return PngHeader{BigEndian32(bytes, 16), BigEndian32(bytes, 20), depth * channels,
                     bytes[28] == 1};
}

// The bytes of one pass of rows: a filter byte and the packed pixels of each row.
std::uint64_t PassBytes(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel) {
    // An empty pass has no rows and so no filter bytes either. Otherwise a row of 10 pixels at 1
    // bit takes 1 + 2 bytes.
    if (width == 0 || height == 0) return 0;
    return height * (1 + (width * bitsPerPixel + 7) / 8);
}

std::uint64_t ExpectedBytes(const PngHeader& header) {
    if (!header.interlaced) return PassBytes(header.width, header.height, header.bitsPerPixel);
    // Adam7: start and step of each pass, across and down.
    constexpr std::array<std::array<int, 4>, 7> kPasses = {{{0, 8, 0, 8},
                                                            {4, 8, 0, 8},
                                                            {0, 4, 4, 8},
                                                            {2, 4, 0, 4},
                                                            {0, 2, 2, 4},
                                                            {1, 2, 0, 2},
                                                            {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const auto& [x0, dx, y0, dy] : kPasses) {
        // The test keeps the unsigned subtraction from wrapping when the picture ends before the
        // pass starts. The division rounds up: 5 columns from column 2 in steps of 4 give (5 - 2 +
        // 3) / 4 = 1.
        const std::uint64_t width =
            header.width > std::uint64_t(x0) ? (header.width - x0 + dx - 1) / dx : 0;
        const std::uint64_t height =
            header.height > std::uint64_t(y0) ? (header.height - y0 + dy - 1) / dy : 0;
        total += PassBytes(width, height, header.bitsPerPixel);
    }
    return total;
}

// Ends the inflate stream whatever way the check leaves.
class Inflater {
public:
    Inflater() { m_ready = inflateInit(&m_stream) == Z_OK; }
    ~Inflater() {
        if (m_ready) inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Ready() const { return m_ready; }
    z_stream& Stream() { return m_stream; }

private:
    // Zeroed before inflateInit, which reads the allocator and input fields.
    z_stream m_stream{};
    bool m_ready = false;
};

}  // namespace

std::optional<std::string_view> CheckPngImageData(Bytes bytes) {
    const auto header = ReadHeader(bytes);
    if (!header) return "the PNG header is damaged";
    Inflater inflater;
    if (!inflater.Ready()) return "the PNG data cannot be checked";
    z_stream& stream = inflater.Stream();
    std::array<std::uint8_t, 65536> out{};
    std::uint64_t produced = 0;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const std::uint32_t length = BigEndian32(bytes, at);
        if (std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) {
            // One zlib stream may run over several IDAT chunks, so its state carries on from chunk
            // to chunk. Inflate only reads the input, which makes the cast harmless.
            stream.next_in = const_cast<Bytef*>(bytes.data() + at + 8);
            stream.avail_in = length;
            while (stream.avail_in > 0 && !ended) {
                stream.next_out = out.data();
                stream.avail_out = out.size();
                const int status = inflate(&stream, Z_NO_FLUSH);
                produced += out.size() - stream.avail_out;
                if (status == Z_STREAM_END)
                    ended = true;
                else if (status != Z_OK && status != Z_BUF_ERROR)
                    return "the PNG data is damaged";
                else if (status == Z_BUF_ERROR && stream.avail_in > 0) {
                    // The output buffer is emptied each round, so no progress with input left
                    // means a broken stream. Without input left, the stream simply waits for the
                    // next IDAT.
                    return "the PNG data is damaged";
                }
            }
        }
        at += std::size_t{length} + 12;
    }
    if (!ended) return "the file ends before the picture does";
    if (produced != ExpectedBytes(*header)) return "the PNG data does not fill its picture";
    return std::nullopt;
}

}  // namespace marvkao
