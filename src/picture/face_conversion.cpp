// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_conversion.h"

#include <algorithm>
#include <array>

#include "picture/palette_mapping.h"

namespace marvkao {
namespace {

// Turns a framed part of a picture into a face of palette indices, and translates the matching and
// dithering choices to and from their names. FramePicture does the work that depends on the frame,
// and FinishFace applies the settings to its result, so one framed picture can be finished
// repeatedly. A whole picture already in face colours bypasses adjustment and dithering.
// ConvertToFace runs both steps in turn.
constexpr std::array<std::pair<ColourMatch, std::string_view>, 3> kMatchNames = {{
    {ColourMatch::De2000, "de2000"},
    {ColourMatch::Lab, "lab"},
    {ColourMatch::Rgb, "rgb"},
}};

constexpr std::array<std::pair<Dithering, std::string_view>, 6> kDitheringNames = {{
    {Dithering::None, "none"},
    {Dithering::Atkinson, "atkinson"},
    {Dithering::FloydSteinberg, "fs"},
    {Dithering::Jjn, "jjn"},
    {Dithering::Bayer4, "bayer4"},
    {Dithering::Bayer8, "bayer8"},
}};

// A value missing from the table gets the first entry's name, so the order of the tables matters:
// the fallbacks are "de2000" and "none".
template <typename Value, std::size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names,
                        Value value) {
    for (const auto& [known, name] : names) {
        if (known == value) return name;
    }
    return names.front().second;
}

// The comparison is exact, including case: "fs" is found, "FS" gives nullopt.
template <typename Value, std::size_t N>
std::optional<Value> Named(const std::array<std::pair<Value, std::string_view>, N>& names,
                           std::string_view name) {
    for (const auto& [known, knownName] : names) {
        if (knownName == name) return known;
    }
    return std::nullopt;
}

// Exact comparison of the frame is intended: a shifted or resized frame needs resampling, even on
// a picture of face size.
bool IsWholeFacePicture(const ArgbPixelView& picture, const FrameRect& frame) {
    return picture.width == kFaceWidth && picture.height == kFaceHeight &&
           frame == FrameRect{0, 0, double(kFaceWidth), double(kFaceHeight)};
}

}  // namespace

std::string_view ColourMatchName(ColourMatch match) { return NameOf(kMatchNames, match); }
std::string_view DitheringName(Dithering dithering) { return NameOf(kDitheringNames, dithering); }
std::optional<ColourMatch> ColourMatchNamed(std::string_view name) {
    return Named(kMatchNames, name);
}
std::optional<Dithering> DitheringNamed(std::string_view name) {
    return Named(kDitheringNames, name);
}

LinearImage FaceSizedFrame(const ArgbPixelView& picture, const FrameRect& frame) {
    // The cast cuts off the fraction, so equality holds for whole coordinates only; 10.5 becomes
    // 10 and fails.
    const bool wholePixels =
        frame.x == static_cast<int>(frame.x) && frame.y == static_cast<int>(frame.y);
    if (wholePixels && frame.width == kFaceWidth && frame.height == kFaceHeight) {
        // A view into the caller's pixels, not a copy. It keeps the stride of the full picture so
        // that each step down lands in the same column. Nothing here checks bounds, so the frame
        // must lie inside the picture.
        const ArgbPixelView part{picture.pixels +
                                     static_cast<std::ptrdiff_t>(frame.y) * picture.stride +
                                     static_cast<std::ptrdiff_t>(frame.x),
                                 kFaceWidth, kFaceHeight, picture.stride};
        return LinearFromPixels(part);
    }
    return AverageFrame(picture, frame, kFaceWidth, kFaceHeight);
}

// Takes the picture by value because AdjustColours changes it in place; the one kept in a
// FramedPicture stays unadjusted for the next settings.
IndexedFaceImage FaceFromFaceSized(LinearImage faceSized, const ConversionSettings& settings) {
    AdjustColours(faceSized, settings.adjustments);
    const std::vector<std::uint8_t> indices = DitherToPalette(
        faceSized, FaceMatchPalette(), settings.match, settings.dithering, settings.strength);
    IndexedFaceImage face{};
    // Copies as many entries as there are indices, so there must be no more of them than the face
    // has pixels.
    std::copy(indices.begin(), indices.end(), face.begin());
    return face;
}

FramedPicture FramePicture(const ArgbPixelView& picture, const FrameRect& frame) {
    FramedPicture framed{FaceSizedFrame(picture, frame), std::nullopt};
    // faceColours stays empty if even one pixel is not a face colour; FinishFace then takes the
    // normal path.
    if (IsWholeFacePicture(picture, frame)) framed.faceColours = FaceColoursOnly(picture);
    return framed;
}

IndexedFaceImage FinishFace(const FramedPicture& framed, const ConversionSettings& settings) {
    if (framed.faceColours) return *framed.faceColours;
    return FaceFromFaceSized(framed.faceSized, settings);
}

IndexedFaceImage ConvertToFace(const ArgbPixelView& picture, const FrameRect& frame,
                               const ConversionSettings& settings) {
    return FinishFace(FramePicture(picture, frame), settings);
}

std::optional<IndexedFaceImage> FaceColoursOnly(const ArgbPixelView& picture) {
    // Also guards the loops below, which read 64 x 80 pixels whatever the picture's size.
    if (picture.width != kFaceWidth || picture.height != kFaceHeight) return std::nullopt;
    const auto palette = FacePaletteArgb();
    IndexedFaceImage face{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            // Forces alpha to opaque so that only the colour decides: 0x00RRGGBB and 0xFFRRGGBB
            // find the same palette entry.
            const std::uint32_t rgb = picture.At(x, y) | 0xFF000000u;
            const auto found = std::find(palette.begin(), palette.end(), rgb);
            if (found == palette.end()) return std::nullopt;
            // The position in the palette is the face's pixel value; if two entries had the same
            // colour, the lower one would be used.
            face[static_cast<std::size_t>(y * kFaceWidth + x)] =
                static_cast<std::uint8_t>(found - palette.begin());
        }
    }
    return face;
}

}  // namespace marvkao
