/*
 * Converts dialog units to whole pixels in integer arithmetic, scaling a rectangle's position and
 * size separately.
 */
#include "app/dialog_units.h"

namespace {

// units * numerator / denominator, rounded half away from zero.
int ScaleRounded(int units, int numerator, int denominator) {
    const int scaled = units * numerator;
    const int half = denominator / 2;
    // Division drops the fraction, so negatives are rounded as positives: -2 across gives -14,
    // then -((14 + 2) / 4) = -4.
    return scaled >= 0 ? (scaled + half) / denominator : -((-scaled + half) / denominator);
}

}  // namespace

int DialogUnitsToPixelsX(int units) { return ScaleRounded(units, 7, 4); }

int DialogUnitsToPixelsY(int units) { return ScaleRounded(units, 13, 8); }

QRect DialogUnitsToPixels(int x, int y, int width, int height) {
    return QRect(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(width),
                 DialogUnitsToPixelsY(height));
}
