// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/bitmap_layout.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>

namespace marvkao::bitmap {
namespace {

// Turns the headers of a bitmap file into a BitmapLayout that the decoders can follow without
// testing bounds again for uncompressed rows. ReadBitmapLayout goes through header fields, masks,
// pixel offset, palette and rows in that order, because each step relies on what the earlier ones
// proved: the masks end where the palette begins, and the palette must end before the pixels. The
// first step that fails decides the error. The palette is copied, but pixelData is a view into the
// caller's bytes, which must outlive the layout.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderStart = kFileHeaderBytes;
constexpr std::size_t kPixelOffsetField = 10;

// Info header sizes: the OS/2 1.x core header, the OS/2 2.x header (16 to 64 bytes; its writers
// use 16 and 64) and the Windows headers (40, the 52/56-byte forms with masks, 108 and 124).
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kShortOs2HeaderBytes = 16;
constexpr std::uint32_t kOs2HeaderBytes = 64;
constexpr std::uint32_t kInfoHeaderBytes = 40;
// The size must match one of these exactly; a header of 24 bytes, for instance, ends as
// UnknownHeader.
constexpr std::uint32_t kKnownHeaderSizes[] = {
    kCoreHeaderBytes, kShortOs2HeaderBytes, 40, 52, 56, kOs2HeaderBytes, 108, 124};

// Offsets inside the info header (from its first byte) of the 32-bit-size headers.
constexpr std::size_t kWidthAt = 4;
constexpr std::size_t kHeightAt = 8;
constexpr std::size_t kPlanesAt = 12;
constexpr std::size_t kBitCountAt = 14;
constexpr std::size_t kCompressionAt = 16;
constexpr std::size_t kImageSizeAt = 20;
constexpr std::size_t kColoursUsedAt = 32;
// Red, green, blue and alpha follow each other in 4-byte steps. Offset 40 is also the first byte
// after a 40-byte header, so one offset serves masks inside and behind the header.
constexpr std::size_t kRedMaskAt = 40;
constexpr std::size_t kAlphaMaskAt = 52;

// Compression values.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;       // OS/2 2.x: Huffman 1D, not read
constexpr std::uint32_t kAlphaBitFields = 6;  // Windows CE

// Keeps width and height within an int, to which ReadBitmapLayout casts them.
constexpr std::int64_t kLargestDimension = 1 << 30;

// Reads the low byte first. Neither this nor U32 tests bounds, so the caller must know that the
// bytes are there.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// The fields a header states; a field beyond the end of a short OS/2 2.x header is 0.
struct HeaderFields {
    std::uint32_t headerBytes = 0;
    // Wide enough for both the unsigned 16-bit and the signed 32-bit forms, and for the absolute
    // value of -2147483648, which an int could not hold.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    // Used only to limit an RLE stream.
    std::uint32_t imageBytes = 0;
    std::uint32_t coloursUsed = 0;
    bool core = false;  // OS/2 1.x: 3-byte palette entries, no compression
    bool os2 = false;   // OS/2 2.x: compression 3 and 4 mean Huffman and RLE24
};

// A view of the info header alone, so that no field is taken from the bytes after it. In a 16-byte
// header U32At(16) would need 20 bytes and returns 0, which reads as uncompressed.
class InfoHeader {
public:
    InfoHeader(std::span<const std::uint8_t> fileBytes, std::uint32_t headerBytes)
        : m_header(fileBytes.subspan(kInfoHeaderStart, headerBytes)) {}

    std::uint32_t U32At(std::size_t at) const {
        return at + 4 <= m_header.size() ? U32(m_header, at) : 0;
    }
    std::uint16_t U16At(std::size_t at) const {
        return at + 2 <= m_header.size() ? U16(m_header, at) : 0;
    }

private:
    std::span<const std::uint8_t> m_header;
};

// The core header has 16-bit dimensions and so its own offsets. Compression and the colour count
// keep their defaults of 0.
HeaderFields ReadCoreHeader(const InfoHeader& header) {
    HeaderFields fields;
    fields.headerBytes = kCoreHeaderBytes;
    fields.core = true;
    fields.width = header.U16At(4);
    fields.height = header.U16At(6);  // unsigned: always bottom-up
    fields.planes = header.U16At(8);
    fields.bitCount = header.U16At(10);
    return fields;
}

HeaderFields ReadInfoHeader(const InfoHeader& header, std::uint32_t headerBytes) {
    HeaderFields fields;
    fields.headerBytes = headerBytes;
    fields.os2 = headerBytes == kShortOs2HeaderBytes || headerBytes == kOs2HeaderBytes;
    // The cast through a signed 32-bit value keeps the sign: a height of 0xFFFFFFB0 is -80, a
    // top-down picture of 80 rows.
    fields.width = static_cast<std::int32_t>(header.U32At(kWidthAt));
    fields.height = static_cast<std::int32_t>(header.U32At(kHeightAt));
    fields.planes = header.U16At(kPlanesAt);
    fields.bitCount = header.U16At(kBitCountAt);
    fields.compression = header.U32At(kCompressionAt);
    fields.imageBytes = header.U32At(kImageSizeAt);
    fields.coloursUsed = header.U32At(kColoursUsedAt);
    return fields;
}

bool IsKnownBitCount(std::uint32_t bitCount) {
    return bitCount == 1 || bitCount == 2 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
           bitCount == 24 || bitCount == 32;
}

// How the pixels are coded, when the compression fits the bits per pixel.
std::optional<PixelCoding> CodingOf(const HeaderFields& fields) {
    const std::uint32_t bits = fields.bitCount;
    switch (fields.compression) {
        case kRgb:
            // Any bit count will do here, as ReadHeaderFields tests it with IsKnownBitCount first.
            return PixelCoding::Uncompressed;
        case kRle8:
            if (bits == 8) return PixelCoding::Rle8;
            return std::nullopt;
        case kRle4:
            if (bits == 4) return PixelCoding::Rle4;
            return std::nullopt;
        case kBitFields:
        case kAlphaBitFields:
            // Masks make sense only for 16 and 32 bits, and these pixels are otherwise laid out
            // like plain ones, so they share the uncompressed path.
            if (!fields.os2 && (bits == 16 || bits == 32)) return PixelCoding::Uncompressed;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

bool UsesMaskFields(const HeaderFields& fields) {
    return fields.compression == kBitFields || fields.compression == kAlphaBitFields;
}

// A mask as it stands in the file, when its bits are contiguous and lie inside the pixel.
std::optional<ChannelMask> MakeChannelMask(std::uint32_t mask, int bitsPerPixel) {
    // A zero mask is valid and means that the channel is not stored; its bit count of 0 tells the
    // decoder so.
    if (mask == 0) return ChannelMask{};
    // The test for less than 32 comes first because shifting a 32-bit value by 32 is undefined.
    if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) return std::nullopt;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // The run of ones from the lowest set bit must hold all of them. 0x03E0 shifts to 0x1F, with 5
    // ones in a row out of 5; 0x0500 shifts to 0x5, with 1 in a row out of 2, and is refused.
    if (std::countr_one(mask >> shift) != bits) return std::nullopt;
    return ChannelMask{mask, shift, bits};
}

// `masks` must point to four values in the order red, green, blue, alpha.
std::optional<ColourMasks> MakeColourMasks(const std::uint32_t* masks, int bitsPerPixel) {
    const auto red = MakeChannelMask(masks[0], bitsPerPixel);
    const auto green = MakeChannelMask(masks[1], bitsPerPixel);
    const auto blue = MakeChannelMask(masks[2], bitsPerPixel);
    const auto alpha = MakeChannelMask(masks[3], bitsPerPixel);
    if (!red || !green || !blue || !alpha) return std::nullopt;
    return ColourMasks{*red, *green, *blue, *alpha};
}

ColourMasks DefaultMasks(int bitsPerPixel) {
    static constexpr std::uint32_t kFiveFiveFive[4] = {0x7C00, 0x03E0, 0x001F, 0};
    static constexpr std::uint32_t kEightEightEight[4] = {0xFF0000, 0xFF00, 0xFF, 0};
    // Can be dereferenced without a test, as these constants are contiguous and fit their pixels.
    // Their alpha mask is 0, so such pixels become opaque.
    return *MakeColourMasks(bitsPerPixel == 16 ? kFiveFiveFive : kEightEightEight, bitsPerPixel);
}

// The bit-field masks and where the bytes after them begin: a 40-byte header is followed by its
// masks, larger headers hold them.
struct MaskBlock {
    ColourMasks masks;
    // Offset from the start of the file; a colour table begins here.
    std::size_t end = 0;
};

Result<MaskBlock, BitmapReadError> ReadMasks(std::span<const std::uint8_t> fileBytes,
                                             const HeaderFields& fields) {
    const int bits = static_cast<int>(fields.bitCount);
    std::size_t end = kInfoHeaderStart + fields.headerBytes;
    if (!UsesMaskFields(fields))
        return MaskBlock{bits > 8 ? DefaultMasks(bits) : ColourMasks{}, end};
    const std::size_t masksAt = kInfoHeaderStart + kRedMaskAt;
    // A 52-byte header ends right before the alpha mask, a 56-byte one includes it.
    bool withAlpha = fields.headerBytes >= kAlphaMaskAt + 4;
    if (fields.headerBytes == kInfoHeaderBytes) {
        withAlpha = fields.compression == kAlphaBitFields;
        // The masks behind the header push the end from 54 to 66, or to 70 with alpha. Only this
        // case needs a bounds test, since larger headers have been found to lie in the file as a
        // whole.
        end += withAlpha ? 16 : 12;
        if (end > fileBytes.size()) return BitmapReadError::BadMasks;
    }
    const std::uint32_t masks[4] = {U32(fileBytes, masksAt), U32(fileBytes, masksAt + 4),
                                    U32(fileBytes, masksAt + 8),
                                    withAlpha ? U32(fileBytes, masksAt + 12) : 0};
    const auto colourMasks = MakeColourMasks(masks, bits);
    if (!colourMasks) return BitmapReadError::BadMasks;
    return MaskBlock{*colourMasks, end};
}

// Entries of the colour table that the pixels can use.
std::size_t PaletteEntries(const HeaderFields& fields, std::size_t tableStart,
                           std::size_t pixelOffset) {
    // At most 256, because ReadPalette returns early above 8 bits.
    const std::size_t indexable = std::size_t{1} << fields.bitCount;
    // OS/2 1.x has no count: the table fills the room before the pixels, up to a full table.
    if (fields.core) return std::min(indexable, (pixelOffset - tableStart) / 3);
    if (fields.coloursUsed == 0) return indexable;
    // A count above what the pixels can name is cut down: 256 stated colours at 4 bits give 16. A
    // smaller count stays, and the decoder then refuses indices beyond it.
    return std::min<std::size_t>(indexable, fields.coloursUsed);
}

Result<std::vector<std::uint32_t>, BitmapReadError> ReadPalette(
    std::span<const std::uint8_t> fileBytes, const HeaderFields& fields, std::size_t tableStart,
    std::size_t pixelOffset) {
    // A table that accompanies direct colours is not read, whatever count the header states.
    if (fields.bitCount > 8) return std::vector<std::uint32_t>{};
    // Keeps the unsigned subtractions below from wrapping.
    if (tableStart > pixelOffset) return BitmapReadError::BadPalette;
    const std::size_t entryBytes = fields.core ? 3 : 4;
    const std::size_t entries = PaletteEntries(fields, tableStart, pixelOffset);
    // Zero entries come only from a core header with less than 3 bytes of room. Passing this test
    // puts the whole table before the pixel offset, which the caller has found to lie within the
    // file, so the loop stays in bounds.
    if (entries == 0 || entries > (pixelOffset - tableStart) / entryBytes) {
        return BitmapReadError::BadPalette;
    }
    std::vector<std::uint32_t> palette(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = tableStart + i * entryBytes;  // blue, green, red
        // The fourth byte of a 4-byte entry is skipped, and each colour is made opaque.
        palette[i] = 0xFF000000u | (std::uint32_t{fileBytes[at + 2]} << 16) |
                     (std::uint32_t{fileBytes[at + 1]} << 8) | fileBytes[at];
    }
    return palette;
}

Result<HeaderFields, BitmapReadError> ReadHeaderFields(std::span<const std::uint8_t> fileBytes) {
    // The 4 bytes beyond the file header hold the info header's size, read next.
    if (fileBytes.size() < kFileHeaderBytes + 4 || !HasBitmapSignature(fileBytes)) {
        return BitmapReadError::NotABitmap;
    }
    const std::uint32_t headerBytes = U32(fileBytes, kInfoHeaderStart);
    if (std::find(std::begin(kKnownHeaderSizes), std::end(kKnownHeaderSizes), headerBytes) ==
        std::end(kKnownHeaderSizes)) {
        return BitmapReadError::UnknownHeader;
    }
    if (fileBytes.size() - kInfoHeaderStart < headerBytes) return BitmapReadError::NotABitmap;
    const InfoHeader header(fileBytes, headerBytes);
    HeaderFields fields = headerBytes == kCoreHeaderBytes ? ReadCoreHeader(header)
                                                          : ReadInfoHeader(header, headerBytes);
    // From here on CodingOf is known to give a value, which is why it is dereferenced below and in
    // ReadBitmapLayout without another test.
    if (fields.planes != 1 || !IsKnownBitCount(fields.bitCount) || !CodingOf(fields)) {
        return BitmapReadError::UnsupportedForm;
    }
    const bool topDown = fields.height < 0;
    // The sign of the height only tells the row order, so the limit applies to its absolute value.
    if (fields.width <= 0 || fields.height == 0 || fields.width > kLargestDimension ||
        std::abs(fields.height) > kLargestDimension ||
        (topDown && *CodingOf(fields) != PixelCoding::Uncompressed)) {
        return BitmapReadError::BadDimensions;
    }
    return fields;
}

// Every row present: the last one may end without its fill bytes.
bool HoldsEveryRow(const BitmapLayout& layout) {
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(layout.size.width) * layout.bitsPerPixel + 7) / 8;
    const std::uint64_t available = layout.pixelData.size();
    // Must come before the subtraction below, which would otherwise wrap and let a short file
    // pass.
    if (available < rowBytes) return false;
    // All rows but the last need their full stride. Three rows of 5 pixels at 24 bits have 15
    // bytes each and a stride of 16: with 47 bytes (47 - 15) / 16 = 2 passes, with 46 it gives 1
    // and fails.
    return static_cast<std::uint64_t>(layout.size.height - 1) <=
           (available - rowBytes) / layout.rowStride;
}

// The RLE stream: to the end of the file, or less when the header gives a smaller size.
std::span<const std::uint8_t> RleStream(std::span<const std::uint8_t> fromOffset,
                                        std::uint32_t imageBytes) {
    // A size of 0 counts as not stated, and one beyond the end of the file has no effect.
    if (imageBytes != 0 && imageBytes < fromOffset.size()) return fromOffset.first(imageBytes);
    return fromOffset;
}

}  // namespace

Result<BitmapLayout, BitmapReadError> ReadBitmapLayout(std::span<const std::uint8_t> fileBytes) {
    const auto fields = ReadHeaderFields(fileBytes);
    if (!fields) return fields.error();
    const HeaderFields& header = fields.value();

    BitmapLayout layout;
    layout.size = {static_cast<int>(header.width), static_cast<int>(std::abs(header.height))};
    layout.topDown = header.height < 0;
    layout.bitsPerPixel = static_cast<int>(header.bitCount);
    layout.coding = *CodingOf(header);

    const auto maskBlock = ReadMasks(fileBytes, header);
    if (!maskBlock) return maskBlock.error();
    layout.masks = maskBlock.value().masks;

    const std::size_t pixelOffset = U32(fileBytes, kPixelOffsetField);
    // Pixels may not begin inside the headers or masks. An offset equal to the file size passes
    // here, but then leaves no bytes, so uncompressed rows fail in HoldsEveryRow.
    if (pixelOffset > fileBytes.size() || pixelOffset < maskBlock.value().end) {
        return BitmapReadError::BadPixelOffset;
    }
    auto palette = ReadPalette(fileBytes, header, maskBlock.value().end, pixelOffset);
    if (!palette) return palette.error();
    layout.palette = std::move(palette.value());

    const auto fromOffset = fileBytes.subspan(pixelOffset);
    if (layout.coding != PixelCoding::Uncompressed) {
        // RLE rows have no fixed length, so neither the stride nor the row test applies; whether
        // the stream is whole shows only when it is expanded.
        layout.pixelData = RleStream(fromOffset, header.imageBytes);
        return layout;
    }
    layout.pixelData = fromOffset;
    // Rows are filled up to a multiple of 4 bytes: 10 pixels at 1 bit give (10 + 31) / 32 * 4 = 4,
    // and 5 pixels at 24 bits give 16.
    layout.rowStride = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(layout.size.width) * layout.bitsPerPixel + 31) / 32 * 4);
    // Needs the size, pixelData and rowStride set above.
    if (!HoldsEveryRow(layout)) return BitmapReadError::PixelsCutShort;
    return layout;
}

}  // namespace marvkao::bitmap
