// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap file written for a face: the exact shape the picture import accepts.

#include "picture/face_bitmap_writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "facedata/face_bitmap_info.h"
#include "picture/bitmap_import.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

std::uint32_t LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Every pixel different from its neighbours and all 8 colours used.
IndexedFaceImage DiagonalFace() {
    IndexedFaceImage face{};
    for (std::size_t i = 0; i < face.size(); ++i) {
        face[i] = static_cast<std::uint8_t>((i % 64 + i / 64 * 3) % 8);
    }
    return face;
}

TEST(FaceBitmapWriter, WritesTheFileHeaderAndTheFaceBitmapInfo) {
    const std::vector<std::uint8_t> file = EncodeFaceBitmapFile(DiagonalFace());
    ASSERT_EQ(file.size(), 5206u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(LittleEndian32(file, 2), 5206u);  // bfSize
    EXPECT_EQ(LittleEndian32(file, 6), 0u);     // reserved
    EXPECT_EQ(LittleEndian32(file, 10), 86u);   // bfOffBits
    const auto info = BuildFaceBitmapInfo();
    EXPECT_EQ(0, std::memcmp(file.data() + 14, info->bytes.data(), info->bytes.size()));
    EXPECT_EQ(LittleEndian32(file, 46), 8u);  // biClrUsed, as the import demands
}

TEST(FaceBitmapWriter, StoresTheTopRowLastAsABottomUpBitmap) {
    IndexedFaceImage face{};
    face[0] = 5;             // top left
    face[79 * 64 + 63] = 3;  // bottom right
    const std::vector<std::uint8_t> file = EncodeFaceBitmapFile(face);
    EXPECT_EQ(file[86 + 79 * 64 + 0], 5);  // last file row, first pixel
    EXPECT_EQ(file[86 + 63], 3);           // first file row, last pixel
}

TEST(FaceBitmapWriter, WritesValuesAboveSevenAsColourZero) {
    IndexedFaceImage face{};
    face.fill(7);
    face[1] = 8;
    face[2] = 255;
    const std::vector<std::uint8_t> file = EncodeFaceBitmapFile(face);
    EXPECT_EQ(file[86 + 79 * 64 + 0], 7);
    EXPECT_EQ(file[86 + 79 * 64 + 1], 0);
    EXPECT_EQ(file[86 + 79 * 64 + 2], 0);
}

TEST(FaceBitmapWriter, IsAcceptedByThePictureImportWithTheSamePixels) {
    const IndexedFaceImage face = DiagonalFace();
    const std::vector<std::uint8_t> file = EncodeFaceBitmapFile(face);
    const auto parsed = ParseFaceBitmap(file);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value(), face);

    test::TempFolder folder;
    test::WriteAllBytes(folder.file("face.bmp"), file);
    const auto read = ReadFaceBitmapFile(folder.file("face.bmp"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), face);
}

}  // namespace
}  // namespace marvkao
