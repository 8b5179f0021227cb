// SPDX-License-Identifier: GPL-3.0-or-later
// Testing and reading a picture file for import: the four header values, hostile offsets and
// sizes, pixel rows turned top first, the bounded read.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "picture/bitmap_import.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#else
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

// Feeds made-up 64 x 80 bitmap files to ParseFaceBitmap as bytes and to ReadFaceBitmapFile as
// files, and checks the verdict and the picture of both. PixelAt is the link: MakeBitmap stores
// its values bottom row first and ExpectedPicture lists them top row first, so a match shows that
// the rows were turned. The later tests need a real file system and differ between Windows and
// other platforms.
constexpr std::uint32_t kInfoHeaderEnd = 54;
// Eight entries of 4 bytes after the 54 header bytes, so the pixels start at 86.
constexpr std::uint32_t kEightColourOffset = kInfoHeaderEnd + 8 * 4;  // as Pillow writes it

// Low byte first. Neither this nor PutU32 grows the vector, so the field must already lie inside
// it.
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The byte a test picture holds at (x, y) of its top-first picture: distinct per row, and above
// 7 in places, so that a flipped, shifted or cleaned row shows.
std::uint8_t PixelAt(int x, int y) { return static_cast<std::uint8_t>(y * 3 + x * 5 + 1); }

// The defaults describe a file the reader accepts, so a case names just the fields it changes.
// Nothing makes the pixel bytes fit the width, height or bit count.
struct BitmapShape {
    std::int32_t width = 64;
    std::int32_t height = 80;
    std::uint16_t bitCount = 8;
    std::uint32_t coloursUsed = 8;
    std::uint32_t pixelOffset = kEightColourOffset;
    std::size_t pixelBytes = kIndexedFaceBytes;
    bool signature = true;
};

// A bitmap file with the given header values, a colour table of the face colours in reverse
// order (which must play no part), and pixel rows stored bottom row first.
std::vector<std::uint8_t> MakeBitmap(const BitmapShape& shape) {
    // Keeps room for the whole header even when the offset is smaller. The pixel loop still starts
    // at pixelOffset and would then write over the header, so the cases with offsets below 54
    // patch a finished file through WithPixelOffset instead.
    const std::size_t headerBytes = std::max<std::size_t>(shape.pixelOffset, kInfoHeaderEnd);
    std::vector<std::uint8_t> bytes(headerBytes + shape.pixelBytes, 0);
    if (shape.signature) {
        bytes[0] = 'B';
        bytes[1] = 'M';
    }
    PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 10, shape.pixelOffset);
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<std::uint32_t>(shape.width));
    PutU32(bytes, 22, static_cast<std::uint32_t>(shape.height));
    PutU16(bytes, 26, 1);
    PutU16(bytes, 28, shape.bitCount);
    PutU32(bytes, 46, shape.coloursUsed);
    // Fills the space between header and pixels, up to 256 entries, whatever coloursUsed says: 8
    // entries for offset 86, none for 54.
    for (std::size_t entry = 0; kInfoHeaderEnd + 4 * entry + 4 <= shape.pixelOffset && entry < 256;
         ++entry) {
        const auto level = static_cast<std::uint8_t>(0xFF - 0x20 * (entry % 8));
        bytes[kInfoHeaderEnd + 4 * entry] = level;
        bytes[kInfoHeaderEnd + 4 * entry + 1] = static_cast<std::uint8_t>(entry * 0x11);
        bytes[kInfoHeaderEnd + 4 * entry + 2] = static_cast<std::uint8_t>(~level);
    }
    // Byte 0 is the left end of the bottom row, PixelAt(0, 79) = 238. Bytes past the 80 rows get a
    // negative y, and the cast wraps them into filler that must not reach the picture.
    for (std::size_t i = 0; i < shape.pixelBytes; ++i) {
        const int fileRow = static_cast<int>(i / kFaceWidth);
        const int x = static_cast<int>(i % kFaceWidth);
        bytes[shape.pixelOffset + i] = PixelAt(x, kFaceHeight - 1 - fileRow);
    }
    return bytes;
}

// Worked out from PixelAt alone and not from a file, so it does not depend on the row order
// MakeBitmap writes.
IndexedFaceImage ExpectedPicture() {
    IndexedFaceImage picture{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) picture[y * kFaceWidth + x] = PixelAt(x, y);
    }
    return picture;
}

// Turns a result into the word the case table holds, so a failure prints a name rather than a
// number.
std::string Describe(const Result<IndexedFaceImage, BitmapError>& result) {
    if (result.ok()) return "accepted";
    // Without a default label, a compiler can warn when BitmapError gains a value that has no name
    // here.
    switch (result.error()) {
        case BitmapError::CannotOpen:
            return "CannotOpen";
        case BitmapError::UnsupportedFormat:
            return "UnsupportedFormat";
        case BitmapError::UnsupportedImage:
            return "UnsupportedImage";
    }
    return "?";
}

// Names the first pixel where two pictures differ.
::testing::AssertionResult SamePicture(const IndexedFaceImage& actual,
                                       const IndexedFaceImage& expected) {
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i]) {
            // The int conversion prints the pixel values as numbers; a std::uint8_t would come out
            // as a character.
            return ::testing::AssertionFailure()
                   << "pixel (" << i % kFaceWidth << ", " << i / kFaceWidth << ") is "
                   << int{actual[i]} << ", expected " << int{expected[i]};
        }
    }
    return ::testing::AssertionSuccess();
}

struct HostileCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected;  // "accepted" or the error's name
};

// Changes only the header field; the pixels stay at 86 and the file keeps its length.
std::vector<std::uint8_t> WithPixelOffset(std::uint32_t offset) {
    std::vector<std::uint8_t> bytes = MakeBitmap({});
    PutU32(bytes, 10, offset);
    return bytes;
}

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A valid file whose compression field says its pixel bytes are something else.
std::vector<std::uint8_t> WithCompression(std::uint32_t compression) {
    std::vector<std::uint8_t> bytes = MakeBitmap({});
    PutU32(bytes, 30, compression);
    return bytes;
}

std::vector<HostileCase> HostileCases() {
    const std::vector<std::uint8_t> valid = MakeBitmap({});
    const std::size_t validSize = valid.size();
    // The limits are tried from both sides: offset 53 is refused and 54 accepted,
    // kMaxBitmapPixelOffset is accepted and one more refused. The last case has two faults, since
    // half the pixel bytes are too few for 64 x 80 pixels of 8 bits. It expects UnsupportedImage,
    // so the header values must be judged before the pixel length. A missing BM signature and
    // extra bytes at the end do not matter.
    return {
        {"valid 8-colour file", valid, "accepted"},
        {"empty file", {}, "UnsupportedFormat"},
        {"13 bytes of file header", Truncated(valid, 13), "UnsupportedFormat"},
        {"file header only", Truncated(valid, 14), "UnsupportedFormat"},
        {"header region cut inside the info header", Truncated(valid, 30), "UnsupportedFormat"},
        {"header region cut before the pixels", Truncated(valid, kEightColourOffset - 1),
         "UnsupportedFormat"},
        {"bfOffBits 0", WithPixelOffset(0), "UnsupportedFormat"},
        {"bfOffBits 13", WithPixelOffset(13), "UnsupportedFormat"},
        {"bfOffBits 14", WithPixelOffset(14), "UnsupportedFormat"},
        {"bfOffBits 53", WithPixelOffset(53), "UnsupportedFormat"},
        {"bfOffBits 54 (no colour table)", MakeBitmap({.pixelOffset = 54}), "accepted"},
        {"bfOffBits 0x7FFFFFFF", WithPixelOffset(0x7FFFFFFF), "UnsupportedFormat"},
        {"bfOffBits 0xFFFFFFFF", WithPixelOffset(0xFFFFFFFF), "UnsupportedFormat"},
        {"bfOffBits past the end of the file",
         WithPixelOffset(static_cast<std::uint32_t>(validSize + 1)), "UnsupportedFormat"},
        {"bfOffBits at the end of the file", WithPixelOffset(static_cast<std::uint32_t>(validSize)),
         "UnsupportedFormat"},
        {"bfOffBits at the bound, file long enough",
         MakeBitmap({.pixelOffset = kMaxBitmapPixelOffset}), "accepted"},
        {"bfOffBits past the bound, file long enough",
         MakeBitmap({.pixelOffset = kMaxBitmapPixelOffset + 1}), "UnsupportedFormat"},
        {"one pixel byte missing", Truncated(valid, validSize - 1), "UnsupportedFormat"},
        {"no pixel bytes", Truncated(valid, kEightColourOffset), "UnsupportedFormat"},
        {"bytes after the pixels", MakeBitmap({.pixelBytes = kIndexedFaceBytes + 300}), "accepted"},
        {"no BM signature", MakeBitmap({.signature = false}), "accepted"},
        {"top-down, height -80", MakeBitmap({.height = -80}), "UnsupportedImage"},
        {"80 x 64", MakeBitmap({.width = 80, .height = 64}), "UnsupportedImage"},
        {"width 63", MakeBitmap({.width = 63}), "UnsupportedImage"},
        {"height 81", MakeBitmap({.height = 81}), "UnsupportedImage"},
        {"biClrUsed 0 (full table)", MakeBitmap({.coloursUsed = 0}), "UnsupportedImage"},
        {"biClrUsed 16", MakeBitmap({.coloursUsed = 16}), "UnsupportedImage"},
        {"biClrUsed 7", MakeBitmap({.coloursUsed = 7}), "UnsupportedImage"},
        {"4 bits per pixel (as ImageMagick writes 8 colours)",
         MakeBitmap({.bitCount = 4,
                     .coloursUsed = 16,
                     .pixelOffset = 54 + 16 * 4,
                     .pixelBytes = kIndexedFaceBytes / 2}),
         "UnsupportedImage"},
        {"24 bits per pixel",
         MakeBitmap({.bitCount = 24,
                     .coloursUsed = 0,
                     .pixelOffset = 54,
                     .pixelBytes = kIndexedFaceBytes * 3}),
         "UnsupportedImage"},
        {"compression RLE8 (bytes are no pixels)", WithCompression(1), "UnsupportedImage"},
        {"compression RLE4", WithCompression(2), "UnsupportedImage"},
        {"compression bit fields", WithCompression(3), "UnsupportedImage"},
        {"compression 0x100 (any other value)", WithCompression(0x100), "UnsupportedImage"},
        {"4 bits, 8 colours used, short pixel data",
         MakeBitmap({.bitCount = 4, .pixelBytes = kIndexedFaceBytes / 2}), "UnsupportedImage"},
    };
}

TEST(BitmapImport, HostileHeadersTable) {
    test::TempFolder folder;
    for (const HostileCase& testCase : HostileCases()) {
        SCOPED_TRACE(testCase.name);
        const auto parsed = ParseFaceBitmap(testCase.bytes);
        EXPECT_EQ(Describe(parsed), testCase.expected);
        if (parsed.ok()) {
            EXPECT_TRUE(SamePicture(parsed.value(), ExpectedPicture()));
        }

        // One path serves all cases and is written anew each time. The file reader must reach the
        // same verdict as the parser did on the bytes.
        const std::string path = folder.file("picture.bmp");
        test::WriteAllBytes(path, testCase.bytes);
        const auto read = ReadFaceBitmapFile(path);
        EXPECT_EQ(Describe(read), testCase.expected);
        if (read.ok()) {
            EXPECT_TRUE(SamePicture(read.value(), ExpectedPicture()));
        }
    }
}

TEST(BitmapImport, TakesPixelBytesAsIndicesWithTheTopRowFirst) {
    // Pixel values above 7 stay as they are, and the file's colour table (the face colours in
    // another order) plays no part: each pixel is its index.
    const std::vector<std::uint8_t> bytes = MakeBitmap({});
    const auto picture = ParseFaceBitmap(bytes);
    ASSERT_TRUE(picture.ok());
    EXPECT_TRUE(SamePicture(picture.value(), ExpectedPicture()));

    // The last row of the file is the top row of the picture.
    const std::size_t lastFileRow = kEightColourOffset + 79 * kFaceWidth;
    // Row 79 of the file starts at 86 + 79 * 64 = 5142. This compares with the raw bytes, without
    // relying on ExpectedPicture.
    EXPECT_TRUE(std::equal(picture.value().begin(), picture.value().begin() + kFaceWidth,
                           bytes.begin() + static_cast<std::ptrdiff_t>(lastFileRow)));
    // Guards the test data: if no value were above 7, a reader that cut pixels down to 3 bits
    // would go unnoticed.
    EXPECT_GT(*std::max_element(picture.value().begin(), picture.value().end()), 7);
}

TEST(BitmapImport, CannotOpenWhatIsNoReadableFile) {
    test::TempFolder folder;
    EXPECT_EQ(Describe(ReadFaceBitmapFile(folder.file("missing.bmp"))), "CannotOpen");
    EXPECT_EQ(Describe(ReadFaceBitmapFile(folder.text())), "CannotOpen");
    EXPECT_EQ(Describe(ReadFaceBitmapFile("")), "CannotOpen");
#ifdef _WIN32
    // A device is no picture.
    EXPECT_EQ(Describe(ReadFaceBitmapFile(folder.file(test::kDeviceName))), "CannotOpen");
#else
    // A named pipe is no picture, and opening it must not wait for a writer.
    const std::string pipe = folder.file("pipe.bmp");
    // Mode 0600 lets the owner read the pipe, so the refusal comes from what it is and not from
    // its permissions.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Describe(ReadFaceBitmapFile(pipe)), "CannotOpen");
#endif
}

#ifdef _WIN32
TEST(BitmapImport, CannotOpenAFileHeldByAnotherProgram) {
    test::TempFolder folder;
    const std::string path = folder.file("held.bmp");
    test::WriteAllBytes(path, MakeBitmap({}));
    // Shows that the file can be read before it is held, so the later refusal points to the
    // holder.
    ASSERT_TRUE(ReadFaceBitmapFile(path).ok());
    // Declared after folder, so it is destroyed before it.
    const test::FileHeldByAnotherProgram holder(path);
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(Describe(ReadFaceBitmapFile(path)), "CannotOpen");
}

TEST(BitmapImport, ReadsNoMoreThanTheHeaderRegionAndThePixels) {
    GTEST_SKIP() << "counts the bytes read in /proc/self/io, which Windows does not have";
}
#else
TEST(BitmapImport, CannotOpenAFileTheUserMayNotRead) {
    test::TempFolder folder;
    // Group and others get the execute right so that a process that does not own the folder can
    // still reach a file in it. Then only the file's own mode 0 stands in the way.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
    const std::string path = folder.file("secret.bmp");
    test::WriteAllBytes(path, MakeBitmap({}));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);

    // Root may read a file of mode 0, so the check runs unprivileged. The outcome comes back as a
    // number: 10 for accepted, 20 plus the error's value for a refusal.
    const int code = test::RunUnprivileged([&path] {
        struct stat status {};
        // If the path cannot even be reached, a refusal would say nothing about the file's mode.
        if (::stat(path.c_str(), &status) != 0) return test::kChildPreconditionFailed;
        // If a plain open succeeds, the permissions are not in force and there is nothing to test.
        if (std::ifstream(path).is_open()) return test::kChildPreconditionFailed;
        const auto result = ReadFaceBitmapFile(path);
        return result.ok() ? 10 : 20 + static_cast<int>(result.error());
    });
    EXPECT_EQ(code, 20 + static_cast<int>(BitmapError::CannotOpen))
        << test::DescribeChildExit(code);
}

// Bytes this process has read from files so far, as the kernel counts them.
std::optional<long long> BytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
    std::string line;
    while (std::getline(io, line)) {
        // The counter covers bytes returned by read calls, cached or not. The prefix is 7
        // characters long, so substr(7) starts at the number.
        if (line.starts_with("rchar: ")) return std::stoll(line.substr(7));
    }
    return std::nullopt;
}

TEST(BitmapImport, ReadsNoMoreThanTheHeaderRegionAndThePixels) {
    test::TempFolder folder;
    const std::string path = folder.file("large.bmp");
    // A valid picture followed by 4 MiB the reader has no business with.
    test::WriteAllBytes(path, MakeBitmap({.pixelBytes = kIndexedFaceBytes + (4 << 20)}));

    // Only the call under test should read between the two counts, since every read in the process
    // adds to them. The 4096 spare bytes allowed below are far fewer than the 4 MiB tail, so a
    // reader that loads the whole file fails.
    const std::optional<long long> before = BytesReadByThisProcess();
    ASSERT_TRUE(before) << "/proc/self/io must be readable for this test";
    const auto picture = ReadFaceBitmapFile(path);
    const std::optional<long long> after = BytesReadByThisProcess();
    ASSERT_TRUE(picture.ok());
    ASSERT_TRUE(after);
    // The count includes the read of /proc/self/io itself (a few hundred bytes).
    EXPECT_LT(*after - *before, kEightColourOffset + kIndexedFaceBytes + 4096);
}
#endif

}  // namespace
}  // namespace marvkao
