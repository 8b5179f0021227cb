// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour arithmetic of the picture conversion: sRGB and linear light, CIELAB (D65) and the two
// colour differences the conversion matches with. Plain functions on plain values.

#include <cstdint>

namespace marvkao {

// A colour in linear light, each channel 0 ... 1 for colours inside sRGB (values outside may
// occur while error is carried).
struct LinearRgb {
    float red = 0;
    float green = 0;
    float blue = 0;
};

struct LabColour {
    double lightness = 0;  // L*, 0 ... 100
    double a = 0;
    double b = 0;
};

// One 8-bit sRGB channel value in linear light (exact table of the sRGB transfer function).
float SrgbToLinear(std::uint8_t channel);

// A linear-light channel value as an sRGB channel value on the 0 ... 255 scale, not rounded;
// values outside 0 ... 1 are clamped first.
float LinearToSrgb(float linear);

// An sRGB value on the scale 0 ... 1 (clamped to it) in linear light.
float LinearFromSrgbUnit(float encoded);

// The nearest 8-bit value of LinearToSrgb: SrgbByte(SrgbToLinear(v)) == v for every v.
std::uint8_t SrgbByte(float linear);

LinearRgb LinearFromArgb(std::uint32_t argb);

// CIELAB of a linear-light sRGB colour under D65.
LabColour LabFromLinear(const LinearRgb& colour);

// The CIE 1976 difference (Euclidean distance in CIELAB).
double DeltaE76(const LabColour& first, const LabColour& second);

// The CIEDE2000 difference with kL = kC = kH = 1.
double DeltaE2000(const LabColour& first, const LabColour& second);

}  // namespace marvkao
