#pragma once

#include <QRect>

// Dialog units of the About template to pixels. One horizontal unit is 7/4 pixel and one
// vertical unit 13/8 pixel, the same fixed pair the main dialog uses; results are rounded to the
// nearest pixel, halves away from zero.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
QRect DialogUnitsToPixels(int x, int y, int width, int height);
