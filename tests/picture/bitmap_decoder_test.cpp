// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap decoder on small hand-made files: each pixel form read exactly, RLE streams with
// skipped pixels, and every kind of file that does not hold its whole picture refused.

#include "picture/bitmap_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of value, low byte first, as bitmap files store numbers; higher bits are
// dropped. Nothing checks the bounds, so both bytes must already exist in the vector.
void PutU16(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Low half first, so 0x00080002 becomes 02 00 08 00 and can set two neighbouring 16-bit fields at
// once.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    PutU16(bytes, at, value & 0xFFFF);
    PutU16(bytes, at + 2, value >> 16);
}

// A bitmap file: file header, info header, masks (after a 40-byte header, inside larger ones),
// colour table, pixels.
struct BitmapSpec {
    std::uint32_t headerBytes = 40;
    std::int32_t width = 2;
    // A negative height means that the top row is stored first.
    std::int32_t height = 2;
    std::uint16_t bitCount = 8;
    // 0 is uncompressed, 1 RLE8, 2 RLE4 and 3 bit fields with masks.
    std::uint32_t compression = 0;
    std::optional<std::uint32_t> coloursUsed;  // default: the entries of `palette`
    std::vector<std::uint32_t> palette;        // 0xRRGGBB
    // In the order red, green, blue and, where present, alpha.
    std::vector<std::uint32_t> masks;
    // Copied into the file as given, so each case supplies the row order and the fill bytes
    // itself.
    Bytes pixels;
    std::optional<std::uint32_t> pixelOffset;  // default: right after the colour table
};

// Lays the parts end to end and derives the offsets from their sizes. A 40-byte header with four
// palette entries puts the table at 14 + 40 = 54 and the pixels at 54 + 16 = 70; three masks would
// move both on by 12. The pixelOffset and coloursUsed overrides change only header fields, not
// this layout, so a header can be made to disagree with its file.
Bytes MakeBitmap(const BitmapSpec& spec) {
    const bool core = spec.headerBytes == 12;
    const std::size_t entryBytes = core ? 3 : 4;
    // Masks add length only after a 40-byte header; a larger one already has room for them.
    const std::size_t masksAfterHeader = spec.headerBytes == 40 ? spec.masks.size() * 4 : 0;
    const std::size_t tableAt = 14 + spec.headerBytes + masksAfterHeader;
    const std::size_t pixelsAt = tableAt + spec.palette.size() * entryBytes;
    // Zero filled, so header fields not written below and the fourth byte of a palette entry are
    // 0.
    Bytes file(pixelsAt + spec.pixels.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
    PutU32(file, 10, spec.pixelOffset.value_or(static_cast<std::uint32_t>(pixelsAt)));
    PutU32(file, 14, spec.headerBytes);
    // The core header has 16-bit width and height and no fields for compression, image size or
    // colours used.
    if (core) {
        PutU16(file, 18, static_cast<std::uint32_t>(spec.width));
        PutU16(file, 20, static_cast<std::uint32_t>(spec.height));
        PutU16(file, 22, 1);
        PutU16(file, 24, spec.bitCount);
    } else {
        PutU32(file, 18, static_cast<std::uint32_t>(spec.width));
        PutU32(file, 22, static_cast<std::uint32_t>(spec.height));
        PutU16(file, 26, 1);
        PutU16(file, 28, spec.bitCount);
        PutU32(file, 30, spec.compression);
        PutU32(file, 34, static_cast<std::uint32_t>(spec.pixels.size()));
        PutU32(file, 46,
               spec.coloursUsed.value_or(static_cast<std::uint32_t>(spec.palette.size())));
        // Offset 54 fits both layouts: it is just past a 40-byte header, and in a 124-byte one it
        // is where the mask fields begin.
        for (std::size_t i = 0; i < spec.masks.size(); ++i) PutU32(file, 54 + 4 * i, spec.masks[i]);
    }
    for (std::size_t i = 0; i < spec.palette.size(); ++i) {
        const std::uint32_t colour = spec.palette[i];  // stored blue, green, red
        file[tableAt + i * entryBytes] = static_cast<std::uint8_t>(colour);
        file[tableAt + i * entryBytes + 1] = static_cast<std::uint8_t>(colour >> 8);
        file[tableAt + i * entryBytes + 2] = static_cast<std::uint8_t>(colour >> 16);
    }
    std::copy(spec.pixels.begin(), spec.pixels.end(), file.begin() + static_cast<long>(pixelsAt));
    return file;
}

constexpr std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// Index 0 is black, 1 red, 2 green and 3 blue; the pixel bytes in the cases refer to these.
const std::vector<std::uint32_t> kFourColours = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

struct FormCase {
    const char* name;
    BitmapSpec spec;
    std::vector<std::uint32_t> expected;  // 2 x 2, top row first
};

// Each pixel form of a 2 x 2 picture: bottom row stored first unless top-down, leftmost pixel
// in the highest bits, rows filled to 4 bytes.
TEST(BitmapDecoder, ReadsEveryPixelFormExactly) {
    // The four colours differ, so a flipped or mirrored picture cannot match.
    const std::vector<std::uint32_t> redGreenBlueBlack = {Opaque(0xFF0000), Opaque(0x00FF00),
                                                          Opaque(0x0000FF), Opaque(0x000000)};
    // In the 2-bit case the first stored byte 0xC0 is 11 00, blue and black for the bottom row,
    // and 0x60 is 01 10, red and green for the top. In the 5-5-5 case the bytes 0, 0x7C make
    // 0x7C00, where a red of 31 must come out as 255. The 32-bit case gives one pixel alpha 0x80,
    // which must be kept as it is.
    const FormCase cases[] = {
        {"1 bit",
         {.bitCount = 1, .palette = {0x000000, 0xFFFFFF}, .pixels = {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
         {Opaque(0xFFFFFF), Opaque(0), Opaque(0), Opaque(0xFFFFFF)}},
        {"2 bits",
         {.bitCount = 2, .palette = kFourColours, .pixels = {0xC0, 0, 0, 0, 0x60, 0, 0, 0}},
         {Opaque(0xFF0000), Opaque(0x00FF00), Opaque(0x0000FF), Opaque(0)}},
        {"4 bits, 3 colours used",
         {.bitCount = 4,
          .coloursUsed = 3,
          .palette = {0, 0xFF0000, 0x00FF00},
          .pixels = {0x20, 0, 0, 0, 0x12, 0, 0, 0}},
         {Opaque(0xFF0000), Opaque(0x00FF00), Opaque(0x00FF00), Opaque(0)}},
        {"8 bits",
         {.bitCount = 8, .palette = kFourColours, .pixels = {3, 0, 0, 0, 1, 2, 0, 0}},
         redGreenBlueBlack},
        {"8 bits, top-down",
         {.height = -2, .bitCount = 8, .palette = kFourColours, .pixels = {1, 2, 0, 0, 3, 0, 0, 0}},
         redGreenBlueBlack},
        {"OS/2 core header, 3-byte entries",
         {.headerBytes = 12,
          .bitCount = 8,
          .palette = kFourColours,
          .pixels = {3, 0, 0, 0, 1, 2, 0, 0}},
         redGreenBlueBlack},
        {"16 bits, 5-5-5",
         {.bitCount = 16, .pixels = {0x1F, 0, 0, 0, 0, 0x7C, 0xE0, 0x03}},
         redGreenBlueBlack},
        {"16 bits, 5-6-5 bit fields",
         {.bitCount = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = {0x1F, 0, 0, 0, 0, 0xF8, 0xE0, 0x07}},
         redGreenBlueBlack},
        {"24 bits",
         {.bitCount = 24, .pixels = {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
         redGreenBlueBlack},
        {"32 bits, 124-byte header with alpha mask",
         {.headerBytes = 124,
          .bitCount = 32,
          .compression = 3,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .pixels = {0xFF, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0, 0xFF}},
         {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0x00000000}},
    };
    for (const FormCase& c : cases) {
        const auto decoded = DecodeBitmap(MakeBitmap(c.spec));
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << DescribeBitmapReadError(decoded.error());
        EXPECT_EQ(decoded.value().size, (BitmapSize{2, 2})) << c.name;
        EXPECT_EQ(decoded.value().argb, c.expected) << c.name;
        EXPECT_EQ(decoded.value().unsetPixels, 0u) << c.name;
    }
}

struct RleCase {
    const char* name;
    BitmapSpec spec;
    std::vector<std::uint32_t> expected;  // top row first
    std::size_t unsetPixels;
};

// Pixels that a valid stream skips with a delta, an end of line or the end of the picture are
// colour 0 of the palette (black here), counted; the rest is what the stream says.
TEST(BitmapDecoder, RleStreamsLeaveSkippedPixelsAtColourZeroAndCountThem) {
    const std::uint32_t o = Opaque(0), r = Opaque(0xFF0000), g = Opaque(0x00FF00),
                        b = Opaque(0x0000FF);
    // The first stream starts at the bottom row: 1,1 paints one red, 0,3 copies red, green and
    // blue, and 0,0 moves up. Then 0,2,1,0 skips a column and 2,3 paints two blues, leaving 2
    // pixels; the top row gets nothing, so 4 more make 6. In the second, the delta 0,2,0,1 keeps
    // column 3 and moves one row up, so 1 + 3 pixels stay unset.
    const RleCase cases[] = {
        // run of 1, absolute run of 3 (filled to 4 bytes), end of line; delta one column right,
        // run of 2, end of line; end of picture.
        {"RLE8 4 x 3",
         {.width = 4,
          .height = 3,
          .bitCount = 8,
          .compression = 1,
          .palette = kFourColours,
          .pixels = {1, 1, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 1, 0, 2, 3, 0, 0, 0, 1}},
         {o, o, o, o,  //
          o, b, b, o,  //
          r, r, g, b},
         6},
        // absolute run of 3 nibbles (2 bytes), delta one row up, run of 1, end of picture.
        {"RLE4 4 x 2",
         {.width = 4,
          .height = 2,
          .bitCount = 4,
          .compression = 2,
          .palette = kFourColours,
          .pixels = {0, 3, 0x12, 0x30, 0, 2, 0, 1, 1, 0x20, 0, 1}},
         {o, o, o, g,  //
          r, g, b, o},
         4},
        // RLE4 runs alternate the two halves of their byte.
        {"RLE4 alternating run",
         {.width = 3,
          .height = 1,
          .bitCount = 4,
          .compression = 2,
          .palette = kFourColours,
          .pixels = {3, 0x12, 0, 1}},
         {r, g, r},
         0},
    };
    for (const RleCase& c : cases) {
        const auto decoded = DecodeBitmap(MakeBitmap(c.spec));
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << DescribeBitmapReadError(decoded.error());
        EXPECT_EQ(decoded.value().argb, c.expected) << c.name;
        // Checked apart from the colours, since a skipped pixel looks just like one painted black.
        EXPECT_EQ(decoded.value().unsetPixels, c.unsetPixels) << c.name;
    }
}

struct RefusalCase {
    const char* name;
    Bytes file;
    BitmapReadError expected;
};

// Takes the file by value, so the good file stays intact and calls can be nested. The four bytes
// written at 28 cover the bit count and the low half of the compression, which is why the RLE8
// case sets 28 first and 30 second.
Bytes WithU32(Bytes file, std::size_t at, std::uint32_t value) {
    PutU32(file, at, value);
    return file;
}

Bytes CutTo(Bytes file, std::size_t size) {
    file.resize(size);
    return file;
}

// The picture is 4 x 2, so a run past column 4 or a third row is out of range.
BitmapSpec Rle8(Bytes stream) {
    return {.width = 4,
            .height = 2,
            .bitCount = 8,
            .compression = 1,
            .palette = kFourColours,
            .pixels = std::move(stream)};
}

// Every way a file can fail to hold its picture, each refused with its reason.
TEST(BitmapDecoder, RefusesAFileThatDoesNotHoldItsWholePicture) {
    // The file built from this is 78 bytes long: palette at 54, pixels at 70, two rows of 4.
    const BitmapSpec eightBit = {
        .bitCount = 8, .palette = kFourColours, .pixels = {3, 0, 0, 0, 1, 2, 0, 0}};
    const Bytes good = MakeBitmap(eightBit);
    // The masks take bytes 54 to 65, so a cut at 60 goes through the second one.
    const BitmapSpec fields = {
        .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .pixels = Bytes(8, 0)};
    BitmapSpec gappedMask = fields;
    // Bits 4 to 7 and 12 to 15 are set, with a gap between them.
    gappedMask.masks[0] = 0xF0F0;
    BitmapSpec wideMask = fields;
    // Bit 16 lies outside a 16-bit pixel.
    wideMask.masks[2] = 0x1001F;
    // The stream holds just the end code, which is valid RLE, so the negative height is what gets
    // refused.
    BitmapSpec topDownRle = Rle8({0, 1});
    topDownRle.height = -2;
    // Five colours used would end the table at 54 + 20 = 74, past the pixels at 70. Height 3 needs
    // 12 pixel bytes where 8 exist. The huge picture has 1 << 40 pixels, a product that would wrap
    // to 0 in 32 bits. Index 4 is the first beyond four colours. The stream 4,1,0,0,4,2 paints all
    // 8 pixels and is still refused, because the end code 0,1 is required.
    const RefusalCase cases[] = {
        {"no BM signature", WithU32(good, 0, 0x4142), BitmapReadError::NotABitmap},
        {"cut inside the info header", CutTo(good, 30), BitmapReadError::NotABitmap},
        {"header size 66", WithU32(good, 14, 66), BitmapReadError::UnknownHeader},
        {"two planes", WithU32(good, 26, 0x00080002), BitmapReadError::UnsupportedForm},
        {"64 bits per pixel", WithU32(good, 28, 64), BitmapReadError::UnsupportedForm},
        {"RLE8 with 4 bits per pixel", WithU32(WithU32(good, 28, 4), 30, 1),
         BitmapReadError::UnsupportedForm},
        {"JPEG inside", WithU32(good, 30, 4), BitmapReadError::UnsupportedForm},
        {"negative width", WithU32(good, 18, static_cast<std::uint32_t>(-2)),
         BitmapReadError::BadDimensions},
        {"height 0", WithU32(good, 22, 0), BitmapReadError::BadDimensions},
        {"top-down RLE", MakeBitmap(topDownRle), BitmapReadError::BadDimensions},
        {"pixel offset past the end", WithU32(good, 10, 1000), BitmapReadError::BadPixelOffset},
        {"pixel offset inside the header", WithU32(good, 10, 40), BitmapReadError::BadPixelOffset},
        {"colour table past the pixel offset", WithU32(good, 46, 5), BitmapReadError::BadPalette},
        {"colours used beyond any table", WithU32(good, 46, 0x12345678),
         BitmapReadError::BadPalette},
        {"mask with a gap", MakeBitmap(gappedMask), BitmapReadError::BadMasks},
        {"mask wider than the pixel", MakeBitmap(wideMask), BitmapReadError::BadMasks},
        {"masks cut off", CutTo(MakeBitmap(fields), 60), BitmapReadError::BadMasks},
        {"last row cut short", CutTo(good, good.size() - 3), BitmapReadError::PixelsCutShort},
        {"more rows declared", WithU32(good, 22, 3), BitmapReadError::PixelsCutShort},
        {"huge picture in a small file", WithU32(WithU32(good, 18, 1 << 20), 22, 1 << 20),
         BitmapReadError::PixelsCutShort},
        {"index beyond the table",
         MakeBitmap({.bitCount = 8, .palette = kFourColours, .pixels = {4, 0, 0, 0, 1, 2, 0, 0}}),
         BitmapReadError::IndexBeyondPalette},
        {"RLE index beyond the table", MakeBitmap(Rle8({1, 9, 0, 1})),
         BitmapReadError::IndexBeyondPalette},
        {"RLE run past the row", MakeBitmap(Rle8({5, 1, 0, 1})), BitmapReadError::BrokenRle},
        {"RLE absolute run past the row", MakeBitmap(Rle8({0, 5, 1, 1, 1, 1, 1, 0, 0, 1})),
         BitmapReadError::BrokenRle},
        {"RLE rows past the top", MakeBitmap(Rle8({0, 0, 0, 0, 0, 0, 1, 1, 0, 1})),
         BitmapReadError::BrokenRle},
        {"RLE delta past the right edge", MakeBitmap(Rle8({0, 2, 5, 0, 0, 1})),
         BitmapReadError::BrokenRle},
        {"RLE without an end code", MakeBitmap(Rle8({4, 1, 0, 0, 4, 2})),
         BitmapReadError::BrokenRle},
        {"RLE absolute run cut off", MakeBitmap(Rle8({0, 4, 1, 2})), BitmapReadError::BrokenRle},
        {"RLE delta cut off", MakeBitmap(Rle8({0, 2, 1})), BitmapReadError::BrokenRle},
    };
    for (const RefusalCase& c : cases) {
        const auto decoded = DecodeBitmap(c.file);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_EQ(DescribeBitmapReadError(decoded.error()), DescribeBitmapReadError(c.expected))
            << c.name;
        // The size reader gets the same bytes and may accept a file only when its fault lies in
        // the pixel data; header, palette, mask and length faults must stop it as well.
        const auto size = ReadBitmapSize(c.file);
        if (size.ok()) {
            EXPECT_TRUE(c.expected == BitmapReadError::BrokenRle ||
                        c.expected == BitmapReadError::IndexBeyondPalette)
                << c.name << ": only the pixels themselves are left to the decoding";
        }
    }
}

// A picture too large to decode is refused, not allocated; its size is still told.
TEST(BitmapDecoder, TellsTheSizeOfAPictureTooLargeToDecode) {
    // RLE is used because the length of its stream does not give away the picture size. An
    // uncompressed file this small would be refused as PixelsCutShort, as the huge picture case
    // above shows.
    const Bytes huge = MakeBitmap(Rle8({0, 1}));
    // This makes 10,000,000,000 pixels, more than 32 bits can count.
    const Bytes wide = WithU32(WithU32(huge, 18, 100000), 22, 100000);
    ASSERT_TRUE(ReadBitmapSize(wide).ok());
    EXPECT_EQ(ReadBitmapSize(wide).value(), (BitmapSize{100000, 100000}));
    ASSERT_FALSE(DecodeBitmap(wide).ok());
    EXPECT_EQ(DecodeBitmap(wide).error(), BitmapReadError::TooLarge);
}

}  // namespace
}  // namespace marvkao
