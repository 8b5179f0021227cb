// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap import: ParseFaceBitmap on any bytes, and ReadFaceBitmapFile on the same bytes as a
// file. An accepted picture must be exactly the 5120 bytes at bfOffBits with the rows turned
// top first, from a file whose tested header fields hold 64, 80, 8, 8 and compression 0.

#include <algorithm>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "picture/bitmap_import.h"
#include "scratch_file.h"

namespace {

using marvkao::BitmapError;
using marvkao::IndexedFaceImage;
using marvkao::fuzz::ReadU32;

// Byte offsets from the start of the file. The info header follows a 14-byte file header, so the
// width, 4 bytes into it, is at 14 + 4 = 18.
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kBitCountField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;
// 46 + 4 = 50, the smallest size at which all the fields above can be read.
constexpr std::size_t kLastFieldEnd = kColoursUsedField + 4;
constexpr std::size_t kRowBytes = 64;

// Reads without a bounds test, so callers first make sure that the file has at least kLastFieldEnd
// bytes. The height is compared unsigned: a top-down bitmap's -80 reads as 4294967216 and does not
// match.
bool HasAcceptedFields(std::span<const std::uint8_t> file) {
    const std::uint16_t bitCount =
        static_cast<std::uint16_t>(file[kBitCountField] | (file[kBitCountField + 1] << 8));
    return ReadU32(file, kWidthField) == 64 && ReadU32(file, kHeightField) == 80 && bitCount == 8 &&
           ReadU32(file, kColoursUsedField) == 8 && ReadU32(file, kCompressionField) == 0;
}

void CheckAccepted(std::span<const std::uint8_t> file, const IndexedFaceImage& picture) {
    // Has to come first: a failed check aborts, so the header reads below stay within the file.
    MARVKAO_FUZZ_CHECK(file.size() >= kLastFieldEnd, "accepted file holds the info header");
    const std::uint32_t pixelOffset = ReadU32(file, kPixelOffsetField);
    MARVKAO_FUZZ_CHECK(pixelOffset >= kLastFieldEnd, "the tested fields lie before the pixel data");
    MARVKAO_FUZZ_CHECK(pixelOffset <= marvkao::kMaxBitmapPixelOffset,
                       "header region within its bound");
    // Widened before the addition so that, with a 64-bit size_t, an offset near the 32-bit limit
    // cannot wrap and pass. 5120 is 80 rows of 64 bytes; with the lowest offset, 50, the file
    // needs 5170 bytes.
    MARVKAO_FUZZ_CHECK(std::size_t{pixelOffset} + 5120 <= file.size(),
                       "every pixel byte came from the file");
    MARVKAO_FUZZ_CHECK(HasAcceptedFields(file),
                       "accepted file is 64 x 80, 8 bits, 8 colours, uncompressed");
    for (std::size_t row = 0; row < 80; ++row) {
        // Picture row 0 is compared with the bytes at pixelOffset + 79 * 64 = pixelOffset + 5056,
        // row 79 with those at pixelOffset itself. Rows of 64 bytes are already a multiple of
        // four, so there is no padding to step over.
        const auto fileRow = file.subspan(pixelOffset + (79 - row) * kRowBytes, kRowBytes);
        MARVKAO_FUZZ_CHECK(
            std::equal(fileRow.begin(), fileRow.end(), picture.begin() + row * kRowBytes),
            "picture row r is file row 79 - r");
    }
}

void CheckRefused(std::span<const std::uint8_t> file, BitmapError error) {
    MARVKAO_FUZZ_CHECK(error != BitmapError::CannotOpen, "bytes in memory are always open");
    if (error == BitmapError::UnsupportedImage) {
        // The size test stands first because && then keeps HasAcceptedFields from reading past the
        // end of a short file.
        MARVKAO_FUZZ_CHECK(file.size() >= kLastFieldEnd && !HasAcceptedFields(file),
                           "\"not 64 x 80 x 8 x 8, uncompressed\" only for a header that differs");
    }
}

void CheckSameAnswer(const marvkao::Result<IndexedFaceImage, BitmapError>& fromMemory,
                     const marvkao::Result<IndexedFaceImage, BitmapError>& fromFile) {
    // Acceptance is compared first, since the branches below choose value() or error() for both
    // results by looking at fromMemory alone.
    MARVKAO_FUZZ_CHECK(fromMemory.ok() == fromFile.ok(), "file and memory agree on acceptance");
    if (fromMemory.ok()) {
        MARVKAO_FUZZ_CHECK(fromMemory.value() == fromFile.value(),
                           "file and memory agree on pixels");
    } else {
        MARVKAO_FUZZ_CHECK(fromMemory.error() == fromFile.error(), "file and memory agree on why");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one scratch file serves all inputs of the process.
    static marvkao::fuzz::ScratchFile scratch;
    const std::span<const std::uint8_t> file(data, size);

    const auto fromMemory = marvkao::ParseFaceBitmap(file);
    if (fromMemory.ok()) {
        CheckAccepted(file, fromMemory.value());
    } else {
        CheckRefused(file, fromMemory.error());
    }

    // Filled for refused inputs too, so the reasons for refusal are also compared, and before the
    // read below, which would otherwise not see this input's bytes.
    scratch.Fill(file);
    CheckSameAnswer(fromMemory, marvkao::ReadFaceBitmapFile(scratch.path()));
    return 0;
}
