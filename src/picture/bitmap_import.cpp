// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/bitmap_import.h"

#include <vector>

#include "common/platform.h"

namespace marvkao {

namespace {

constexpr std::size_t kBitmapInfoHeaderBytes = 40;
constexpr std::uint32_t kSmallestPixelOffset = kBitmapFileHeaderBytes + kBitmapInfoHeaderBytes;
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kBitCountField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;
constexpr std::int32_t kAcceptedWidth = kFaceWidth;
constexpr std::int32_t kAcceptedHeight = kFaceHeight;  // positive: rows stored bottom-up
constexpr std::uint16_t kAcceptedBitCount = 8;
constexpr std::uint32_t kAcceptedColoursUsed = 8;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB: any other value means the bytes are no pixels

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) |
           (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

std::int32_t ReadS32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The pixel offset, when it leaves room for an info header and stays within our bound.
bool IsUsablePixelOffset(std::uint32_t pixelOffset) {
    return pixelOffset >= kSmallestPixelOffset && pixelOffset <= kMaxBitmapPixelOffset;
}

bool HasAcceptedShape(std::span<const std::uint8_t> fileBytes) {
    return ReadS32(fileBytes, kWidthField) == kAcceptedWidth &&
           ReadS32(fileBytes, kHeightField) == kAcceptedHeight &&
           ReadU16(fileBytes, kBitCountField) == kAcceptedBitCount &&
           ReadU32(fileBytes, kColoursUsedField) == kAcceptedColoursUsed &&
           ReadU32(fileBytes, kCompressionField) == kUncompressed;
}

// File row k (k = 0 the bottom row) becomes picture row 79 - k.
IndexedFaceImage TurnRowsTopFirst(std::span<const std::uint8_t> pixels) {
    IndexedFaceImage picture{};
    for (int row = 0; row < kFaceHeight; ++row) {
        const auto fileRow = pixels.subspan(
            static_cast<std::size_t>(kFaceHeight - 1 - row) * kFaceWidth, kFaceWidth);
        std::copy(fileRow.begin(), fileRow.end(),
                  picture.begin() + static_cast<std::ptrdiff_t>(row) * kFaceWidth);
    }
    return picture;
}

// Appends bytes from the current position of `file` until `bytes` holds `size` of them or the
// file ends. A read error ends the data the same way: what was not read is not there.
void ReadUntil(platform::File& file, std::vector<std::uint8_t>& bytes, std::size_t size) {
    const std::size_t have = bytes.size();
    bytes.resize(size);
    const std::optional<std::size_t> got = file.Read(std::span<std::uint8_t>(bytes).subspan(have));
    bytes.resize(have + got.value_or(0));
}

}  // namespace

Result<IndexedFaceImage, BitmapError> ParseFaceBitmap(std::span<const std::uint8_t> fileBytes) {
    if (fileBytes.size() < kBitmapFileHeaderBytes) return BitmapError::UnsupportedFormat;
    const std::uint32_t pixelOffset = ReadU32(fileBytes, kPixelOffsetField);
    if (!IsUsablePixelOffset(pixelOffset) || pixelOffset > fileBytes.size()) {
        return BitmapError::UnsupportedFormat;
    }
    if (!HasAcceptedShape(fileBytes)) return BitmapError::UnsupportedImage;
    if (fileBytes.size() - pixelOffset < kIndexedFaceBytes) return BitmapError::UnsupportedFormat;
    return TurnRowsTopFirst(fileBytes.subspan(pixelOffset, kIndexedFaceBytes));
}

Result<IndexedFaceImage, BitmapError> ReadFaceBitmapFile(const std::string& path) {
    // Folders, pipes and devices are not pictures: only a regular file opens.
    auto file = platform::File::OpenForReading(path);
    if (!file) return BitmapError::CannotOpen;

    std::vector<std::uint8_t> bytes;
    ReadUntil(file.value(), bytes, kBitmapFileHeaderBytes);
    if (bytes.size() < kBitmapFileHeaderBytes) return BitmapError::UnsupportedFormat;
    const std::uint32_t pixelOffset = ReadU32(bytes, kPixelOffsetField);
    if (!IsUsablePixelOffset(pixelOffset)) return BitmapError::UnsupportedFormat;

    // Bounded by kMaxBitmapPixelOffset + 5120 bytes, whatever the file claims.
    ReadUntil(file.value(), bytes, std::size_t{pixelOffset} + kIndexedFaceBytes);
    return ParseFaceBitmap(bytes);
}

}  // namespace marvkao
