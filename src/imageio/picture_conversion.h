// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture file of any size into a face, as `marvkao convert --fit` and the editor's
// conversion window make it.

#include <QString>
#include <optional>

#include "common/result.h"
#include "imageio/picture_source.h"
#include "picture/face_conversion.h"

namespace marvkao {

// The frame a picture starts with: the largest centred 4 : 5 rectangle, in the picture's pixels.
FrameRect DefaultFrame(const PictureSource& source);

// True when `frame` (in the picture's pixels) has a size and lies inside the picture.
bool FrameFits(const FrameRect& frame, const PictureSource& source);

// The face from `frame` of the picture (ConvertToFace on the decoded pixels).
IndexedFaceImage ConvertSource(const PictureSource& source, const FrameRect& frame,
                               const ConversionSettings& settings);

// The first half of ConvertSource, for previews that change only the settings (FinishFace).
FramedPicture FrameSource(const PictureSource& source, const FrameRect& frame);

}  // namespace marvkao
