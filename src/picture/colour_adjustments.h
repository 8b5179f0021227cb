// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/face_frame.h"

namespace marvkao {

// Changes made to a picture before its colours are matched; each -100 ... 100, 0 changes
// nothing.
struct ColourAdjustments {
    int brightness = 0;  // added to the sRGB value: 100 adds half the range
    int contrast = 0;    // sRGB values spread from the middle: -100 a quarter, 100 four times
    int saturation = 0;  // distance from the grey of equal luminance: -100 grey, 100 three times

    bool IsNeutral() const { return brightness == 0 && contrast == 0 && saturation == 0; }
    bool operator==(const ColourAdjustments&) const = default;
};

// Applies the adjustments to every pixel; results are kept inside 0 ... 1. Neutral adjustments
// leave the picture exactly as it is.
void AdjustColours(LinearImage& picture, const ColourAdjustments& adjustments);

}  // namespace marvkao
