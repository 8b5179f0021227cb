// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/indexed_png.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace marvkao {
namespace {

// Writes an 8-bit palette PNG into one byte array, taking its pixels from a callback one row at a
// time. EncodeIndexedPng appends the signature, then the header, palette, image data and end
// chunks in the order PNG requires. BeginChunk leaves the length at zero and returns where the
// chunk starts; EndChunk needs that position, and must run right after the chunk's data, to fill
// in the length and add the CRC.
constexpr std::array<char, 8> kSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
constexpr int kMaxColours = 256;
constexpr char kNoFilter = 0;

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

void PutBigEndian(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value >> 24);
    at[1] = static_cast<char>(value >> 16);
    at[2] = static_cast<char>(value >> 8);
    at[3] = static_cast<char>(value);
}

// Closes the chunk whose length field starts at `start` (its type and data written after it):
// its length, and its CRC over type and data.
void EndChunk(QByteArray& out, qsizetype start) {
    // The 8 bytes taken off are the length field and the type: after the 13 data bytes of the
    // header chunk, 21 - 8 = 13.
    const auto dataLength = static_cast<std::uint32_t>(out.size() - start - 8);
    PutBigEndian(out.data() + start, dataLength);
    // The CRC leaves out the length field but includes the type, hence the + 4 on both the address
    // and the count.
    const uLong crc =
        crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(out.constData() + start + 4),
                dataLength + 4);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Starts a chunk of `type`; its length is filled in by EndChunk.
qsizetype BeginChunk(QByteArray& out, const char (&type)[5]) {
    // An offset rather than a pointer, because a pointer would go stale when `out` grows.
    const qsizetype start = out.size();
    AppendBigEndian(out, 0);
    out.append(type, 4);
    return start;
}

void AppendHeader(QByteArray& out, int width, int height) {
    const qsizetype start = BeginChunk(out, "IHDR");
    AppendBigEndian(out, static_cast<std::uint32_t>(width));
    AppendBigEndian(out, static_cast<std::uint32_t>(height));
    constexpr char kDepthTypeAndMethods[] = {8, 3, 0, 0, 0};  // 8 bits, palette, deflate, ...
    out.append(kDepthTypeAndMethods, sizeof kDepthTypeAndMethods);
    EndChunk(out, start);
}

void AppendPalette(QByteArray& out, const QList<QRgb>& colours) {
    const qsizetype start = BeginChunk(out, "PLTE");
    for (const QRgb colour : colours) {
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qBlue(colour)));
    }
    EndChunk(out, start);
}

// Deflates the rows, each after its filter byte, straight into `out`, made large enough for the
// whole stream and the chunks that follow at once; false when zlib fails.
bool AppendImageData(QByteArray& out, int width, int height, const IndexedRowSource& rows) {
    z_stream stream{};
    constexpr int kMemoryLevel = 8;  // zlib's default
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, kMemoryLevel, Z_RLE) != Z_OK) {
        return false;
    }
    // Each row has a filter byte in front: 208 x 88 pixels make 209 * 88 = 18392 bytes.
    const uLong rawBytes = static_cast<uLong>(width + 1) * static_cast<uLong>(height);
    const uLong room = deflateBound(&stream, rawBytes);
    // Keeps the cast to uInt for avail_out from losing bits. The stream is already set up here, so
    // this exit has to release it too.
    if (room > std::numeric_limits<uInt>::max() - 2 * kChunkFrame) {
        deflateEnd(&stream);
        return false;
    }
    const qsizetype start = BeginChunk(out, "IDAT");
    const qsizetype data = out.size();
    // The extra 24 bytes cover this chunk's CRC and the 12-byte end chunk without another
    // allocation.
    out.reserve(data + static_cast<qsizetype>(room + 2 * kChunkFrame));
    out.resize(data + static_cast<qsizetype>(room));
    // zlib now writes directly into the array, so `out` must not be resized until the last deflate
    // call has returned.
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + data);
    stream.avail_out = static_cast<uInt>(room);
    // Byte 0 keeps the filter type for every row, as the callback is given only the bytes after
    // it.
    std::vector<uchar> row(static_cast<std::size_t>(width) + 1, kNoFilter);
    bool deflated = true;
    for (int y = 0; y < height && deflated; ++y) {
        rows(y, std::span(row).subspan(1));
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row tells zlib to finish, and it must then answer Z_STREAM_END; earlier
        // rows must give Z_OK. One call a row is enough because the output has room for the worst
        // case from deflateBound.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        const int result = deflate(&stream, flush);
        deflated = flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK;
    }
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (!deflated) return false;
    // Cut back to what zlib produced before EndChunk, which derives the chunk's length from the
    // array's size.
    out.resize(data + static_cast<qsizetype>(written));
    EndChunk(out, start);
    return true;
}

}  // namespace

QByteArray EncodeIndexedPng(int width, int height, const QList<QRgb>& colours,
                            const IndexedRowSource& rows) {
    // A PNG needs at least one pixel each way, and an 8-bit index reaches 256 colours at most.
    if (width <= 0 || height <= 0 || colours.isEmpty() || colours.size() > kMaxColours) return {};
    QByteArray png;
    png.append(kSignature.data(), kSignature.size());
    AppendHeader(png, width, height);
    AppendPalette(png, colours);
    // Drops the half-built bytes on failure, so the caller gets either a finished PNG or an empty
    // array.
    if (!AppendImageData(png, width, height, rows)) return {};
    // The end chunk has no data: the inner call writes the length and type, and EndChunk adds the
    // CRC at once.
    EndChunk(png, BeginChunk(png, "IEND"));
    return png;
}

}  // namespace marvkao
