// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/colour_science.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marvkao {
namespace {

// Converts colours between 8-bit sRGB, linear light and CIELAB, and measures how far apart two
// CIELAB colours are. Bytes enter through a table of 256 linear values, and SrgbByte searches that
// same table on the way back, which makes the round trip exact. LabFromLinear produces the values
// that both difference functions take. The only state is two tables, each built on first use and
// constant afterwards.
constexpr double kPi = 3.14159265358979323846;

double Linearise(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Built on the first call, which C++ makes thread-safe for a local static. SrgbToLinear and
// SrgbByte must share these very floats: a separately computed value could differ in its last bit
// and break the byte round trip.
const std::array<float, 256>& LinearTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) values[i] = static_cast<float>(Linearise(i / 255.0));
        return values;
    }();
    return table;
}

// Cube root with a straight line near black, where the root would be too steep. The two parts meet
// at the limit: both give 6/29 for 216/24389. Negative ratios take the line as well.
double LabCurve(double ratio) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return ratio > kEpsilon ? std::cbrt(ratio) : (kKappa * ratio + 16.0) / 116.0;
}

double Degrees(double radians) { return radians * 180.0 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180.0; }

// The hue angle in degrees, 0 ... 360; 0 for a colour without chroma.
double HueDegrees(double b, double a) {
    if (a == 0 && b == 0) return 0;
    // atan2 gives -180 ... 180, so the negative half is lifted by a full turn: -90 becomes 270.
    const double hue = Degrees(std::atan2(b, a));
    return hue < 0 ? hue + 360.0 : hue;
}

}  // namespace

float SrgbToLinear(std::uint8_t channel) { return LinearTable()[channel]; }

float LinearToSrgb(float linear) {
    const double clamped = std::clamp(static_cast<double>(linear), 0.0, 1.0);
    const double encoded =
        clamped <= 0.0031308 ? clamped * 12.92 : 1.055 * std::pow(clamped, 1.0 / 2.4) - 0.055;
    return static_cast<float>(encoded * 255.0);
}

float LinearFromSrgbUnit(float encoded) {
    return static_cast<float>(Linearise(std::clamp(static_cast<double>(encoded), 0.0, 1.0)));
}

// Finds the table entry at or below the value, then picks between it and the next one by distance
// in linear light.
std::uint8_t SrgbByte(float linear) {
    // Decided against the exact table, so that a value read from a byte always gives that byte
    // back; a coarse table of the linear scale says where to start (a bin holds few bytes).
    constexpr int kBins = 4096;
    const auto& table = LinearTable();
    // Each bin holds the highest byte whose linear value is not above the bin's lower edge. The
    // search from there therefore never starts too high and has to climb only. The byte counter
    // runs on from bin to bin, which works because the table is ascending.
    static const std::array<std::uint8_t, kBins + 1> firstByte = [&table] {
        std::array<std::uint8_t, kBins + 1> bytes{};
        int byte = 0;
        for (int bin = 0; bin <= kBins; ++bin) {
            while (byte < 255 && table[std::size_t(byte) + 1] <= float(bin) / kBins) ++byte;
            bytes[std::size_t(bin)] = std::uint8_t(byte);
        }
        return bytes;
    }();
    if (!(linear > 0)) return 0;  // NaN too
    // With the test above, this keeps the index computed below within 0 ... 4095 and the
    // float-to-integer cast defined.
    if (linear >= 1) return 255;
    int byte = firstByte[std::size_t(linear * kBins)];
    while (byte < 255 && table[std::size_t(byte) + 1] <= linear) ++byte;
    // The nearer of the byte at or below and the one above; a tie goes up.
    if (byte < 255 && linear - table[std::size_t(byte)] >= table[std::size_t(byte) + 1] - linear) {
        ++byte;
    }
    return std::uint8_t(byte);
}

// The casts keep the low 8 bits after each shift; alpha is dropped.
LinearRgb LinearFromArgb(std::uint32_t argb) {
    return {SrgbToLinear(static_cast<std::uint8_t>(argb >> 16)),
            SrgbToLinear(static_cast<std::uint8_t>(argb >> 8)),
            SrgbToLinear(static_cast<std::uint8_t>(argb))};
}

// The X and Z rows are divided by their own sums and the Y row already sums to about 1, so white
// (1, 1, 1) gives three ratios of 1: lightness 100, with a and b practically 0.
LabColour LabFromLinear(const LinearRgb& colour) {
    const double r = colour.red;
    const double g = colour.green;
    const double b = colour.blue;
    // sRGB primaries to XYZ, relative to the D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE76(const LabColour& first, const LabColour& second) {
    const double dl = first.lightness - second.lightness;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// Sharma, Wu and Dalal's formulation ("The CIEDE2000 color-difference formula: implementation
// notes, supplementary test data, and mathematical observations", 2005).
double DeltaE2000(const LabColour& first, const LabColour& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for colours of low chroma: g is 0.5 for two greys, about 0.15 at mean
    // chroma 25, and nears 0 for strong colours. The constant 25^7 also keeps the divisor above
    // zero when both chromas are 0.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    const double hp1 = HueDegrees(first.b, a1);
    const double hp2 = HueDegrees(second.b, a2);

    const double deltaL = second.lightness - first.lightness;
    const double deltaC = cp2 - cp1;
    double deltaHue = 0;
    if (cp1 * cp2 != 0) {
        deltaHue = hp2 - hp1;
        // Takes the short way round the hue circle: from 350 to 10 the plain difference is -340,
        // which becomes 20.
        if (deltaHue > 180) deltaHue -= 360;
        if (deltaHue < -180) deltaHue += 360;
    }
    const double deltaH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(deltaHue / 2.0));

    const double meanL = (first.lightness + second.lightness) / 2.0;
    const double meanC = (cp1 + cp2) / 2.0;
    // When one colour is grey its hue is 0, so the sum is already the other colour's hue and must
    // not be halved.
    double meanHue = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        // Averages across the 0/360 seam: 340 and 10 add up to 350, then 710, and give 355 rather
        // than 175.
        if (std::abs(hp1 - hp2) > 180) meanHue += meanHue < 360 ? 360 : -360;
        meanHue /= 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(meanHue - 30)) + 0.24 * std::cos(Radians(2 * meanHue)) +
        0.32 * std::cos(Radians(3 * meanHue + 6)) - 0.20 * std::cos(Radians(4 * meanHue - 63));
    // A bell around hue 275, in the blues: 30 degrees at its centre, about 0.5 at hue 325. It
    // drives the rotation term rt, which therefore hardly matters for other hues.
    const double deltaTheta = 30.0 * std::exp(-std::pow((meanHue - 275.0) / 25.0, 2.0));
    const double meanC7p = std::pow(meanC, 7.0);
    const double rc = 2.0 * std::sqrt(meanC7p / (meanC7p + std::pow(25.0, 7.0)));
    const double lightOffset = (meanL - 50.0) * (meanL - 50.0);
    // Weighs lightness differences least far from the middle: sl is 1 at mean lightness 50 and
    // about 1.75 at 0 or 100.
    const double sl = 1.0 + 0.015 * lightOffset / std::sqrt(20.0 + lightOffset);
    const double sc = 1.0 + 0.045 * meanC;
    const double sh = 1.0 + 0.015 * meanC * t;
    const double rt = -std::sin(Radians(2.0 * deltaTheta)) * rc;
    const double termL = deltaL / sl;
    const double termC = deltaC / sc;
    const double termH = deltaH / sh;
    // The last product can be negative, but rt stays within 2 * sin 60°, about 1.73 in size. Below
    // 2, it cannot pull the sum under the root below zero.
    return std::sqrt(termL * termL + termC * termC + termH * termH + rt * termC * termH);
}

}  // namespace marvkao
