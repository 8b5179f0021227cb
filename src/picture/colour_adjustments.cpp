// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/colour_adjustments.h"

#include <algorithm>
#include <cmath>

namespace marvkao {
namespace {

// Applies saturation, brightness and contrast to a linear-light picture in place. AdjustColours
// turns the settings into factors once. For each pixel it then stretches the channels away from
// their common luminance in linear light and sends each one through ToneCurve, which works on the
// sRGB scale and returns linear light.
float SaturationFactor(int saturation) {
    return saturation < 0 ? 1.0f + saturation / 100.0f : 1.0f + 2.0f * saturation / 100.0f;
}

// One channel through brightness and contrast, on the sRGB scale 0 ... 1.
float ToneCurve(float linear, float brightness, float contrastFactor) {
    // LinearToSrgb clamps, so channels that saturation pushed outside 0 ... 1 are cut here, before
    // brightness is added.
    const float encoded = LinearToSrgb(linear) / 255.0f;
    // Contrast multiplies the brightness shift too. With factor 4 and no brightness, 0.6 becomes
    // 0.1 * 4 + 0.5 = 0.9.
    const float toned = (encoded + brightness - 0.5f) * contrastFactor + 0.5f;
    return LinearFromSrgbUnit(toned);
}

}  // namespace

void AdjustColours(LinearImage& picture, const ColourAdjustments& adjustments) {
    // Even with neutral factors the trip through sRGB would clamp and round the values, so the
    // picture is left untouched here.
    if (adjustments.IsNeutral()) return;
    const float saturation = SaturationFactor(adjustments.saturation);
    const float brightness = adjustments.brightness / 200.0f;
    const float contrast = std::pow(4.0f, adjustments.contrast / 100.0f);
    for (LinearRgb& pixel : picture.pixels) {
        const float luminance = 0.2126f * pixel.red + 0.7152f * pixel.green + 0.0722f * pixel.blue;
        LinearRgb saturated{luminance + (pixel.red - luminance) * saturation,
                            luminance + (pixel.green - luminance) * saturation,
                            luminance + (pixel.blue - luminance) * saturation};
        pixel.red = ToneCurve(saturated.red, brightness, contrast);
        pixel.green = ToneCurve(saturated.green, brightness, contrast);
        pixel.blue = ToneCurve(saturated.blue, brightness, contrast);
    }
}

}  // namespace marvkao
