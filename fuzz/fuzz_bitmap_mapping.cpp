// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a BMP file by its colours ("import --map", "convert", a picture dropped on the
// window): the bitmap decoder and the mapping onto the face colours. Whatever the bytes, the
// answer is a refusal or a face, and the same bytes always give the same answer, also at another
// address and after the heap has held other bytes.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "picture/bitmap_decoder.h"
#include "picture/bitmap_face_mapping.h"

namespace {

using marvkao::BitmapMappingRefusal;
using marvkao::FacePaletteMapping;
using MappingResult = marvkao::Result<FacePaletteMapping, BitmapMappingRefusal>;

constexpr std::size_t kCompressionField = 30;
constexpr std::int64_t kLargestCheckedPicture = 1 << 16;

// Leaves other bytes where the decoder's next allocations are likely to land: blocks of the
// sizes it takes for a face (a larger block cost a third of every run in page faults).
void ScribbleOverHeap() {
    for (const std::size_t size : {std::size_t{5120}, std::size_t{5120 * 4}}) {
        std::vector<std::uint8_t> block(size, 0x5A);
        std::fill(block.begin(), block.end(), static_cast<std::uint8_t>(size));
    }
}

void CheckSameAnswer(const MappingResult& first, const MappingResult& second) {
    MARVKAO_FUZZ_CHECK(first.ok() == second.ok(), "the same bytes are accepted or refused alike");
    if (first.ok()) {
        MARVKAO_FUZZ_CHECK(first.value().image == second.value().image, "the same face");
        MARVKAO_FUZZ_CHECK(first.value().approximatedPixels == second.value().approximatedPixels &&
                               first.value().unsetPixels == second.value().unsetPixels,
                           "the same counts");
        return;
    }
    MARVKAO_FUZZ_CHECK(first.error().unreadable == second.error().unreadable &&
                           first.error().size == second.error().size,
                       "the same reason");
}

void CheckAccepted(std::span<const std::uint8_t> file, const FacePaletteMapping& mapping) {
    MARVKAO_FUZZ_CHECK(std::all_of(mapping.image.begin(), mapping.image.end(),
                                   [](auto index) { return index < 8; }),
                       "every pixel a face colour");
    MARVKAO_FUZZ_CHECK(mapping.approximatedPixels <= 5120 && mapping.unsetPixels <= 5120,
                       "counts within the picture");
    if (mapping.unsetPixels > 0) {
        const std::uint32_t compression = marvkao::fuzz::ReadU32(file, kCompressionField);
        MARVKAO_FUZZ_CHECK(compression == 1 || compression == 2,
                           "only an RLE stream leaves pixels unset");
    }
}

// The decoder on pictures of any (small) size: the picture it gives has the size it announced.
void CheckDecoder(std::span<const std::uint8_t> file) {
    const auto size = marvkao::ReadBitmapSize(file);
    if (!size) return;
    const std::int64_t pixels = std::int64_t{size.value().width} * size.value().height;
    if (pixels > kLargestCheckedPicture) return;
    const auto decoded = marvkao::DecodeBitmap(file);
    if (!decoded) return;
    MARVKAO_FUZZ_CHECK(decoded.value().size == size.value(), "the size the headers gave");
    MARVKAO_FUZZ_CHECK(decoded.value().argb.size() == static_cast<std::size_t>(pixels),
                       "one colour for every pixel");
    MARVKAO_FUZZ_CHECK(decoded.value().unsetPixels <= static_cast<std::size_t>(pixels),
                       "unset pixels within the picture");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const MappingResult first = marvkao::MapBitmapToFacePalette(file);
    ScribbleOverHeap();
    const std::vector<std::uint8_t> copy(file.begin(), file.end());
    const MappingResult second = marvkao::MapBitmapToFacePalette(copy);
    CheckSameAnswer(first, second);
    if (first.ok()) CheckAccepted(file, first.value());
    if (!first.ok() && !first.error().unreadable) {
        MARVKAO_FUZZ_CHECK(first.error().size != (marvkao::BitmapSize{64, 80}),
                           "a size refusal names another size");
    }
    CheckDecoder(file);
    return 0;
}
