// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Any picture into a face: the frame averaged to 64 x 80 in linear light, the adjustments, and
// the colours matched to the face colours with the chosen dithering.

#include <optional>
#include <string_view>

#include "facedata/face_image.h"
#include "picture/colour_adjustments.h"
#include "picture/face_dithering.h"
#include "picture/face_frame.h"

namespace marvkao {

struct ConversionSettings {
    ColourMatch match = ColourMatch::De2000;
    Dithering dithering = Dithering::None;
    int strength = 100;  // 0 ... 100: percent of the error carried, or of the ordered amplitude
    ColourAdjustments adjustments;

    bool operator==(const ConversionSettings&) const = default;
};

// Names as the command line and the settings file spell them ("de2000", "fs", ...), and back.
std::string_view ColourMatchName(ColourMatch match);
std::string_view DitheringName(Dithering dithering);
std::optional<ColourMatch> ColourMatchNamed(std::string_view name);
std::optional<Dithering> DitheringNamed(std::string_view name);
inline constexpr Dithering kAllDitherings[] = {Dithering::None,           Dithering::Atkinson,
                                               Dithering::FloydSteinberg, Dithering::Jjn,
                                               Dithering::Bayer4,         Dithering::Bayer8};

// The frame of `picture` at face size in linear light (AverageFrame; a 64 x 80 frame on whole
// pixels is taken as it is). `frame` must lie inside the picture (FrameInside).
LinearImage FaceSizedFrame(const ArgbPixelView& picture, const FrameRect& frame);

// The face from a face-sized linear picture: adjusted, then matched and dithered.
IndexedFaceImage FaceFromFaceSized(LinearImage faceSized, const ConversionSettings& settings);

// The first, costly half of the conversion, which depends on the frame only.
struct FramedPicture {
    LinearImage faceSized;
    // A 64 x 80 picture taken whole whose every pixel is a face colour: those colours.
    std::optional<IndexedFaceImage> faceColours;
};
FramedPicture FramePicture(const ArgbPixelView& picture, const FrameRect& frame);

// The second half: cheap, for a preview whose frame stays while the settings change. A picture
// in the face colours comes out as it is whatever the settings.
IndexedFaceImage FinishFace(const FramedPicture& framed, const ConversionSettings& settings);

// Both halves.
IndexedFaceImage ConvertToFace(const ArgbPixelView& picture, const FrameRect& frame,
                               const ConversionSettings& settings);

// The face colours of a 64 x 80 picture, when every pixel has one (alpha not looked at).
std::optional<IndexedFaceImage> FaceColoursOnly(const ArgbPixelView& picture);

}  // namespace marvkao
