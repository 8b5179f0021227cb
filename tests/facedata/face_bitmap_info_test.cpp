// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_bitmap_info.h"

#include <gtest/gtest.h>

#include "facedata/face_palette.h"

namespace marvkao {
namespace {

// Reads back, byte by byte, the header and colour table that BuildFaceBitmapInfo lays out for a
// Windows bitmap, and checks them against plain numbers and against FacePalette. U32 and U16 put
// numbers together from the lowest byte up, so the checks do not depend on the byte order or
// alignment of the machine. The last test covers the companion step, FlipRowsForBitmap, which
// turns a top-down picture into the bottom-up order that the positive height announces.
std::uint32_t U32(const FaceBitmapInfo& info, std::size_t at) {
    return static_cast<std::uint32_t>(info.bytes[at]) |
           static_cast<std::uint32_t>(info.bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(info.bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(info.bytes[at + 3]) << 24;
}

std::uint16_t U16(const FaceBitmapInfo& info, std::size_t at) {
    return static_cast<std::uint16_t>(info.bytes[at] | info.bytes[at + 1] << 8);
}

TEST(FaceBitmapInfo, HeaderFields) {
    const auto info = BuildFaceBitmapInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(kBitmapInfoHeaderBytes, 40u);
    // 40 header bytes and 8 colours of 4 bytes each: 40 + 32 = 72.
    EXPECT_EQ(kFaceBitmapInfoBytes, 72u);
    EXPECT_EQ(sizeof(info->bytes), 72u);
    EXPECT_EQ(U32(*info, 0), 40u);     // biSize
    EXPECT_EQ(U32(*info, 4), 64u);     // biWidth
    EXPECT_EQ(U32(*info, 8), 80u);     // biHeight, positive: bottom-up
    EXPECT_EQ(U16(*info, 12), 1u);     // biPlanes
    EXPECT_EQ(U16(*info, 14), 8u);     // biBitCount
    EXPECT_EQ(U32(*info, 16), 0u);     // BI_RGB
    // 64 * 80 pixels of one byte. A row of 64 bytes is already a multiple of four, so no padding
    // is added.
    EXPECT_EQ(U32(*info, 20), 5120u);  // biSizeImage
    EXPECT_EQ(U32(*info, 24), 0u);
    EXPECT_EQ(U32(*info, 28), 0u);
    EXPECT_EQ(U32(*info, 32), 8u);  // biClrUsed
    EXPECT_EQ(U32(*info, 36), 8u);  // biClrImportant
}

TEST(FaceBitmapInfo, PaletteEntries) {
    const auto info = BuildFaceBitmapInfo();
    // Colour 0 black, colour 7 = red 224, green 208, blue 192, stored blue, green, red, 0.
    EXPECT_EQ(U32(*info, 40), 0u);
    // Colour 7 starts 7 * 4 = 28 bytes into the table, at byte 68 of the block.
    EXPECT_EQ(info->bytes[40 + 28 + 0], 192);
    EXPECT_EQ(info->bytes[40 + 28 + 1], 208);
    EXPECT_EQ(info->bytes[40 + 28 + 2], 224);
    EXPECT_EQ(info->bytes[40 + 28 + 3], 0);
    const int rgb[8][3] = {{0, 0, 0},    {16, 64, 112},  {176, 48, 0},    {176, 112, 64},
                           {32, 96, 16}, {96, 128, 144}, {224, 160, 128}, {224, 208, 192}};
    for (int i = 0; i < 8; ++i) {
        // The table above lists red, green, blue while the block stores blue first, hence the
        // indices 2, 1, 0.
        EXPECT_EQ(info->bytes[40 + 4 * i + 0], rgb[i][2]) << i;
        EXPECT_EQ(info->bytes[40 + 4 * i + 1], rgb[i][1]) << i;
        EXPECT_EQ(info->bytes[40 + 4 * i + 2], rgb[i][0]) << i;
        EXPECT_EQ(info->bytes[40 + 4 * i + 3], 0) << i;
        EXPECT_EQ(FacePalette[i].red, rgb[i][0]);
        EXPECT_EQ(FacePalette[i].green, rgb[i][1]);
        EXPECT_EQ(FacePalette[i].blue, rgb[i][2]);
    }
}

TEST(FaceBitmapInfo, EachCallGivesItsOwnBlock) {
    auto a = BuildFaceBitmapInfo();
    // Both blocks are alive at once, so different addresses prove that they are not shared.
    auto b = BuildFaceBitmapInfo();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->bytes, b->bytes);
}

TEST(FlipRowsForBitmap, ReversesRowsAndLeavesImage) {
    IndexedFaceImage image;
    // Within a column each of the 80 rows has its own value, so a row that lands in the wrong
    // place shows. Column 0 runs from 0 to 79.
    for (std::size_t j = 0; j < image.size(); ++j)
        image[j] = static_cast<std::uint8_t>(j / 64 + 3 * (j % 64));
    const IndexedFaceImage before = image;
    const IndexedFaceImage flipped = FlipRowsForBitmap(image);
    EXPECT_EQ(image, before);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(flipped[64 * y + x], image[64 * (79 - y) + x]);
        }
    }
    // Row 0 goes to 79 and back to 0, so a second flip restores the picture.
    EXPECT_EQ(FlipRowsForBitmap(flipped), image);
}

}  // namespace
}  // namespace marvkao
