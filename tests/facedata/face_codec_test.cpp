// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "facedata/face_mask_table.h"

namespace marvkao {
namespace {

// The conversions written out plainly, one pixel at a time: the decoder by masks, the encoder
// through FaceMaskTable. Every kernel must give exactly these bytes.
IndexedFaceImage ReferenceDecode(const PlanarFaceImage& planar) {
    IndexedFaceImage indexed{};
    for (int y = 0; y < 80; ++y) {
        for (int g = 0; g < 8; ++g) {
            // A row is 24 bytes: eight groups of three, one byte for each plane, and each group
            // covers eight pixels. Pixel 9 is in group 1, so its bits are in bytes 3, 4 and 5 of
            // the row.
            const std::uint8_t p0 = planar[24 * y + 3 * g + 0];
            const std::uint8_t p1 = planar[24 * y + 3 * g + 1];
            const std::uint8_t p2 = planar[24 * y + 3 * g + 2];
            for (int i = 0; i < 8; ++i) {
                // The leftmost pixel of a group has the top bit: i = 0 gives 0x80, i = 7 gives
                // 0x01.
                const int m = 0x80 >> i;
                // Each plane adds one bit of the colour. The group 0x80, 0x00, 0x80 gives its
                // first pixel 1 + 4 = 5.
                int colour = 0;
                if (p0 & m) colour += 1;
                if (p1 & m) colour += 2;
                if (p2 & m) colour += 4;
                indexed[64 * y + 8 * g + i] = static_cast<std::uint8_t>(colour);
            }
        }
    }
    return indexed;
}

// Gathers each row in 24 zeroed bytes and copies the row out whole, so pixels that set no bits
// leave zeros behind.
PlanarFaceImage ReferenceEncode(const IndexedFaceImage& indexed) {
    PlanarFaceImage planar{};
    for (int y = 0; y < 80; ++y) {
        std::uint8_t row[24] = {};
        for (int x = 0; x < 64; ++x) {
            const int v = indexed[64 * y + x];
            // Colour 0 sets no bits and values above 7 are treated the same way. The check also
            // keeps the table index in range, since the table starts at colour 1 and v = 0 would
            // give a negative index.
            if (v == 0 || v > 7) continue;
            for (int k = 0; k < 3; ++k) {
                if (((v >> k) & 1) == 0) continue;
                // For colour 2 at x = 9, plane 1, the index is ((2 - 1) * 8 + 1) * 3 + 1 = 28, and
                // the entry there is 40.
                const int e = FaceMaskTable[((v - 1) * 8 + x % 8) * 3 + k];
                // An entry holds the two hex digits of its mask as a decimal number: 40 becomes 4
                // * 16 + 0 = 0x40, and 8 stays 0x08. The masks are combined with OR because eight
                // neighbouring pixels share each byte.
                row[3 * (x / 8) + k] |= static_cast<std::uint8_t>((e / 10) * 16 + e % 10);
            }
        }
        std::copy(std::begin(row), std::end(row), planar.begin() + 24 * y);
    }
    return planar;
}

// Inputs: every byte value in every position (256 shifted ramps), then random bytes.
std::vector<PlanarFaceImage> PlanarInputs() {
    std::vector<PlanarFaceImage> inputs;
    for (int t = 0; t < 256; ++t) {
        PlanarFaceImage p;
        // For a fixed position j, t runs through all 256 values, so each position meets each byte
        // value. The step of 37 makes neighbouring bytes differ.
        for (std::size_t j = 0; j < p.size(); ++j) p[j] = static_cast<std::uint8_t>(t + j * 37);
        inputs.push_back(p);
    }
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int t = 0; t < 300; ++t) {
        PlanarFaceImage p;
        for (auto& b : p) b = static_cast<std::uint8_t>(random());
        inputs.push_back(p);
    }
    PlanarFaceImage zeros{};
    PlanarFaceImage ones;
    ones.fill(0xFF);
    inputs.push_back(zeros);
    inputs.push_back(ones);
    return inputs;
}

// Inputs: every byte value in every position, random bytes, random colours 0 ... 7, random
// values around the 7/8 border, and sparse pictures.
std::vector<IndexedFaceImage> IndexedInputs() {
    std::vector<IndexedFaceImage> inputs;
    for (int t = 0; t < 256; ++t) {
        IndexedFaceImage v;
        for (std::size_t j = 0; j < v.size(); ++j) v[j] = static_cast<std::uint8_t>(t + j * 101);
        inputs.push_back(v);
    }
    std::mt19937 random(777);
    for (int t = 0; t < 200; ++t) {
        IndexedFaceImage v;
        for (auto& b : v) b = static_cast<std::uint8_t>(random());
        inputs.push_back(v);
        // The same picture is filled anew for each kind of input; inputs holds a copy of each one.
        for (auto& b : v) b = static_cast<std::uint8_t>(random() % 8);
        inputs.push_back(v);
        // Modulo 10 mixes the values 8 and 9, which must encode as colour 0, among real colours.
        for (auto& b : v) b = static_cast<std::uint8_t>(random() % 10);
        inputs.push_back(v);
        for (auto& b : v) b = (random() % 16 == 0) ? static_cast<std::uint8_t>(random()) : 0;
        inputs.push_back(v);
    }
    return inputs;
}

// Runs each TEST_P below once for each kernel listed at the instantiation. Decode and Encode pass
// the kernel under test on, so the test bodies never name one.
class CodecKernelTest : public ::testing::TestWithParam<FaceCodecKernel> {
protected:
    void SetUp() override {
        // Without the skip, a kernel that this processor cannot run would be answered by the
        // portable one and pass under the wrong name. Skipping in SetUp keeps the test body from
        // running.
        if (!IsFaceCodecKernelAvailable(GetParam())) {
            GTEST_SKIP() << FaceCodecKernelName(GetParam()) << " does not run on this processor";
        }
    }
    void Decode(const PlanarFaceImage& p, IndexedFaceImage& v) {
        DecodePlanarFaceWith(GetParam(), p, v);
    }
    void Encode(const IndexedFaceImage& v, PlanarFaceImage& p) {
        EncodePlanarFaceWith(GetParam(), v, p);
    }
};

TEST_P(CodecKernelTest, DecodeMatchesReferenceAndWritesEveryByte) {
    for (const auto& planar : PlanarInputs()) {
        IndexedFaceImage out;
        // 0xCD is no colour, so a pixel the kernel leaves unwritten cannot match the reference,
        // whose values are 0 to 7.
        out.fill(0xCD);
        Decode(planar, out);
        ASSERT_EQ(out, ReferenceDecode(planar));
    }
}

TEST_P(CodecKernelTest, EncodeMatchesTableDrivenReferenceAndWritesEveryByte) {
    for (const auto& indexed : IndexedInputs()) {
        PlanarFaceImage out;
        out.fill(0xA5);
        Encode(indexed, out);
        ASSERT_EQ(out, ReferenceEncode(indexed));
    }
}

// Decoding loses nothing: the 24 bits of a group become eight colours of three bits each. So any
// 1920 bytes, random ones included, must come back unchanged.
TEST_P(CodecKernelTest, EncodeOfDecodeGivesEveryRecordBack) {
    for (const auto& planar : PlanarInputs()) {
        IndexedFaceImage indexed;
        Decode(planar, indexed);
        PlanarFaceImage again;
        again.fill(0x5A);
        Encode(indexed, again);
        ASSERT_EQ(again, planar);
    }
}

TEST_P(CodecKernelTest, DecodeOfEncodeGivesEveryColourPictureBack) {
    for (auto indexed : IndexedInputs()) {
        // Values of 8 and more encode as colour 0 and could not come back, so they are brought
        // into 0 to 7 first.
        for (auto& b : indexed) b &= 7;
        PlanarFaceImage planar;
        Encode(indexed, planar);
        IndexedFaceImage again;
        again.fill(0xEE);
        Decode(planar, again);
        ASSERT_EQ(again, indexed);
    }
}

TEST_P(CodecKernelTest, ZerosAndOnes) {
    PlanarFaceImage zeros{};
    IndexedFaceImage out;
    // 9 is neither of the expected values, and before the second decoding the zeros of the first
    // serve the same purpose.
    out.fill(9);
    Decode(zeros, out);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0; }));
    PlanarFaceImage ones;
    ones.fill(0xFF);
    Decode(ones, out);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 7; }));
}

TEST_P(CodecKernelTest, SpecExamples) {
    IndexedFaceImage picture{};
    PlanarFaceImage planar;

    // Pixel 0 of colour 5: 0x80, 0x00, 0x80, then 21 zero bytes.
    picture[0] = 5;
    planar.fill(0x77);
    Encode(picture, planar);
    const std::vector<std::uint8_t> expected5 = {0x80, 0x00, 0x80};
    EXPECT_TRUE(std::equal(expected5.begin(), expected5.end(), planar.begin()));
    EXPECT_TRUE(std::all_of(planar.begin() + 3, planar.end(), [](auto b) { return b == 0; }));

    // A single pixel of colour 2 at x = 9: 0, 0, 0, 0, 0x40, 0, then zeros.
    picture.fill(0);
    picture[9] = 2;
    Encode(picture, planar);
    // x = 9 is the second pixel of group 1, and colour 2 has only its plane 1 bit set: byte 3 * 1
    // + 1 = 4, mask 0x80 >> 1 = 0x40.
    EXPECT_EQ(planar[4], 0x40);
    for (std::size_t j = 0; j < planar.size(); ++j) {
        if (j != 4) {
            EXPECT_EQ(planar[j], 0) << j;
        }
    }

    // Values of 8 and more are colour 0: a row of 255 encodes to 24 zero bytes.
    picture.fill(0);
    std::fill(picture.begin() + 64 * 5, picture.begin() + 64 * 6, 255);
    planar.fill(0xFF);
    Encode(picture, planar);
    EXPECT_TRUE(std::all_of(planar.begin(), planar.end(), [](auto b) { return b == 0; }));
    // Tries each larger value by itself. A kernel that looked only at the low three bits would
    // take 15 for colour 7 and set bits here.
    for (int v = 8; v < 256; ++v) {
        picture.fill(static_cast<std::uint8_t>(v));
        planar.fill(0xFF);
        Encode(picture, planar);
        ASSERT_TRUE(std::all_of(planar.begin(), planar.end(), [](auto b) { return b == 0; })) << v;
    }
}

TEST_P(CodecKernelTest, FirstPlanarRowIsTopRow) {
    std::mt19937 random(5);
    IndexedFaceImage a;
    for (auto& b : a) b = static_cast<std::uint8_t>(random() % 8);
    IndexedFaceImage b = a;
    // Only the first row stays equal to that of `a`; the others take any byte value. Equal first
    // 24 bytes then show that no other row reaches into the top one.
    for (std::size_t j = 64; j < b.size(); ++j) b[j] = static_cast<std::uint8_t>(random());
    PlanarFaceImage pa, pb;
    Encode(a, pa);
    Encode(b, pb);
    EXPECT_TRUE(std::equal(pa.begin(), pa.begin() + 24, pb.begin()));
    // Each single pixel lands in its own row, group and bit.
    for (int y : {0, 1, 40, 79}) {
        for (int x = 0; x < 64; ++x) {
            IndexedFaceImage one{};
            // Colour 7 has a bit in each plane, so one pixel must set the same mask in three
            // neighbouring bytes and leave the other 1917 at zero.
            one[64 * y + x] = 7;
            PlanarFaceImage p;
            Encode(one, p);
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(p[24 * y + 3 * (x / 8) + k], 0x80 >> (x % 8));
            }
            ASSERT_EQ(std::count(p.begin(), p.end(), 0), 1920 - 3);
        }
    }
}

// The kernel's name becomes part of the test's name, so it has to consist of characters that
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Kernels, CodecKernelTest,
                         ::testing::Values(FaceCodecKernel::Portable, FaceCodecKernel::Avx2,
                                           FaceCodecKernel::Avx512Gfni),
                         [](const auto& info) { return FaceCodecKernelName(info.param); });

TEST(FaceCodec, DefaultEntryPointsMatchReference) {
    // The kernel chosen by default must be one this processor can run, and the portable one must
    // be there on any processor.
    EXPECT_TRUE(IsFaceCodecKernelAvailable(ActiveFaceCodecKernel()));
    EXPECT_TRUE(IsFaceCodecKernelAvailable(FaceCodecKernel::Portable));
    for (const auto& planar : PlanarInputs()) {
        IndexedFaceImage out;
        DecodePlanarFace(planar, out);
        ASSERT_EQ(out, ReferenceDecode(planar));
    }
    for (const auto& indexed : IndexedInputs()) {
        PlanarFaceImage out;
        out.fill(1);
        EncodePlanarFace(indexed, out);
        ASSERT_EQ(out, ReferenceEncode(indexed));
    }
}

TEST(FaceCodec, UnavailableKernelFallsBackToPortable) {
    // Whatever the processor, every kernel name gives the reference bytes.
    const PlanarFaceImage planar = PlanarInputs()[300];
    // No kernel is skipped here, unlike in the parameterised tests: asking for one the processor
    // lacks must still give the right pixels.
    for (auto kernel :
         {FaceCodecKernel::Portable, FaceCodecKernel::Avx2, FaceCodecKernel::Avx512Gfni}) {
        IndexedFaceImage out;
        DecodePlanarFaceWith(kernel, planar, out);
        EXPECT_EQ(out, ReferenceDecode(planar));
    }
}

TEST(FaceMaskTable, StoredDecimalCodedForm) {
    // 7 colours * 8 positions * 3 planes. Colour 0 has no entries.
    ASSERT_EQ(FaceMaskTable.size(), 168u);
    const std::vector<std::uint8_t> colour1 = {80, 0, 0, 40, 0, 0, 20, 0, 0, 10, 0, 0,
                                               8,  0, 0, 4,  0, 0, 2,  0, 0, 1,  0, 0};
    EXPECT_TRUE(std::equal(colour1.begin(), colour1.end(), FaceMaskTable.begin()));
    const std::vector<std::uint8_t> colour7 = {80, 80, 80, 40, 40, 40, 20, 20, 20, 10, 10, 10,
                                               8,  8,  8,  4,  4,  4,  2,  2,  2,  1,  1,  1};
    // Colour 7 starts after the six colours before it: 6 * 8 * 3 = 144.
    EXPECT_TRUE(std::equal(colour7.begin(), colour7.end(), FaceMaskTable.begin() + 144));
    for (int colour = 1; colour <= 7; ++colour) {
        for (int position = 0; position < 8; ++position) {
            for (int plane = 0; plane < 3; ++plane) {
                const std::uint8_t entry = FaceMaskTable[((colour - 1) * 8 + position) * 3 + plane];
                // Bit `plane` of the colour decides whether the entry holds the mask of the
                // position or 0. Colour 5 has masks in planes 0 and 2 and a 0 in plane 1.
                if ((colour >> plane) & 1) {
                    EXPECT_EQ(FaceMaskFromEntry(entry), 0x80 >> position);
                } else {
                    EXPECT_EQ(entry, 0);
                }
            }
        }
    }
    // The digits are read as hex: 80 means 0x80 and 10 means 0x10, not 0x0A.
    EXPECT_EQ(FaceMaskFromEntry(80), 0x80);
    EXPECT_EQ(FaceMaskFromEntry(10), 0x10);
    EXPECT_EQ(FaceMaskFromEntry(8), 0x08);
    EXPECT_EQ(FaceMaskFromEntry(1), 0x01);
}

}  // namespace
}  // namespace marvkao
