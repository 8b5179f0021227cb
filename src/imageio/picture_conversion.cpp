// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/picture_conversion.h"

namespace marvkao {

// Thin steps between a loaded picture and the face conversion: frames arrive in the picture's own
// pixels and are mapped onto the possibly smaller decoded image first.
FrameRect DefaultFrame(const PictureSource& source) {
    return CentredFaceFrame(source.fullSize.width(), source.fullSize.height());
}

// Touching the right or bottom edge still fits: x 20 with width 80 in a picture 100 wide.
bool FrameFits(const FrameRect& frame, const PictureSource& source) {
    return frame.width > 0 && frame.height > 0 && frame.x >= 0 && frame.y >= 0 &&
           frame.x + frame.width <= source.fullSize.width() &&
           frame.y + frame.height <= source.fullSize.height();
}

IndexedFaceImage ConvertSource(const PictureSource& source, const FrameRect& frame,
                               const ConversionSettings& settings) {
    return ConvertToFace(source.Pixels(), source.InImagePixels(frame), settings);
}

FramedPicture FrameSource(const PictureSource& source, const FrameRect& frame) {
    return FramePicture(source.Pixels(), source.InImagePixels(frame));
}

}  // namespace marvkao
