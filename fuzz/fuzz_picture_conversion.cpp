// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of a picture file into a face, on our side of the image readers: the check
// that a PNG, JPEG, GIF, WebP or TIFF file holds its whole picture, and for a bitmap the decoder,
// the frame, the area average, the adjustments and every matching and dithering. The first bytes
// choose the settings and the frame; the rest is the file. Whatever the bytes, the face holds
// face colours only, and a picture in the face colours taken whole comes out as it is.

#include <algorithm>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "picture/bitmap_decoder.h"
#include "picture/face_conversion.h"
#include "picture/picture_file_check.h"

namespace {

using namespace marvkao;

constexpr std::size_t kSettingsBytes = 8;
// Larger bitmaps are decoded but not converted, to keep the runs fast.
constexpr std::int64_t kLargestConverted = 1 << 16;

ConversionSettings SettingsFrom(std::span<const std::uint8_t> bytes) {
    const ColourMatch matches[] = {ColourMatch::De2000, ColourMatch::Lab, ColourMatch::Rgb};
    ConversionSettings settings;
    settings.match = matches[bytes[0] % 3];
    settings.dithering = kAllDitherings[bytes[1] % std::size(kAllDitherings)];
    settings.strength = bytes[2] % 101;
    settings.adjustments = {bytes[3] % 201 - 100, bytes[4] % 201 - 100, bytes[5] % 201 - 100};
    return settings;
}

// A frame from two bytes: its width as a share of the largest, and where it lies.
FrameRect FrameFrom(std::span<const std::uint8_t> bytes, int width, int height) {
    const FrameRect largest = CentredFaceFrame(width, height);
    const double share = (bytes[6] % 16 + 1) / 16.0;
    FrameRect frame{0, 0, largest.width * share, largest.height * share};
    frame.x = (width - frame.width) * (bytes[7] % 17) / 16.0;
    frame.y = (height - frame.height) * (bytes[7] / 17 % 16) / 15.0;
    return FrameInside(frame, width, height).value();
}

// The steps of the conversion at a quarter of the face's size each way (the same code, a
// sixteenth of the work, so the target runs fast), and the whole conversion of a 64 x 80 picture
// in the face colours.
void CheckConversion(std::span<const std::uint8_t> head, const DecodedBitmap& bitmap) {
    constexpr int kWidth = kFaceWidth / 4;
    constexpr int kHeight = kFaceHeight / 4;
    const ArgbPixelView view{bitmap.argb.data(), bitmap.size.width, bitmap.size.height,
                             bitmap.size.width};
    const ConversionSettings settings = SettingsFrom(head);
    const FrameRect frame = FrameFrom(head, view.width, view.height);
    LinearImage small = AverageFrame(view, frame, kWidth, kHeight);
    AdjustColours(small, settings.adjustments);
    const std::vector<std::uint8_t> indices = DitherToPalette(
        small, FaceMatchPalette(), settings.match, settings.dithering, settings.strength);
    MARVKAO_FUZZ_CHECK(indices.size() == std::size_t(kWidth * kHeight), "one index a pixel");
    MARVKAO_FUZZ_CHECK(std::all_of(indices.begin(), indices.end(), [](auto i) { return i < 8; }),
                       "every pixel a face colour");
    if (const auto exact = FaceColoursOnly(view)) {
        MARVKAO_FUZZ_CHECK(ConvertToFace(view, {0, 0, 64, 80}, settings) == *exact,
                           "a face-colour picture comes out as it is");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kSettingsBytes) return 0;
    const std::span<const std::uint8_t> head(data, kSettingsBytes);
    const std::span<const std::uint8_t> file(data + kSettingsBytes, size - kSettingsBytes);
    const auto fault = CheckPictureFile(file);
    MARVKAO_FUZZ_CHECK(!fault || !DescribePictureFileFault(*fault).empty(), "a fault is named");
    if (!HasBitmapSignature(file)) return 0;
    const auto bitmapSize = ReadBitmapSize(file);
    if (!bitmapSize) return 0;
    if (std::int64_t{bitmapSize.value().width} * bitmapSize.value().height > kLargestConverted) {
        return 0;
    }
    const auto decoded = DecodeBitmap(file);
    if (decoded) CheckConversion(head, decoded.value());
    return 0;
}
