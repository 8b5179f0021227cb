// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// The dialogs are laid out in dialog units. One unit is 7/4 pixel across and 13/8 pixel down;
// every position of the main dialog fits the painted grid and preview with that pair, and the
// About box uses the same pair.
namespace dialog_units {

// Horizontal and vertical units -> pixels, rounded to the nearest pixel (halves up).
constexpr int ToPixelsX(int units) { return (units * 7 + 2) / 4; }
constexpr int ToPixelsY(int units) { return (units * 13 + 4) / 8; }

// Position and size converted each on its own, as a dialog template's controls are.
constexpr QRect ToPixels(const QRect& units) {
    return QRect(ToPixelsX(units.x()), ToPixelsY(units.y()), ToPixelsX(units.width()),
                 ToPixelsY(units.height()));
}

// The main dialog's client area: 343 x 305 units, 600 x 496 pixels.
inline constexpr QSize kMainClientUnits(343, 305);
constexpr QSize MainClientPixels() {
    return QSize(ToPixelsX(kMainClientUnits.width()), ToPixelsY(kMainClientUnits.height()));
}

constexpr QRect ToPixels(int x, int y, int width, int height) {
    return ToPixels(QRect(x, y, width, height));
}

}  // namespace dialog_units
