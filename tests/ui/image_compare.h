// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include "facedata/face_image.h"

// Pixel checks for screenshots of the editor. Each failure names the first wrong pixel (in the
// screenshot's coordinates) with the colour expected and the colour found.

// `expected` must appear in `actual` with its top-left corner at `at`.
testing::AssertionResult ImageAppearsAt(const QImage& actual, QPoint at, const QImage& expected);

// Every pixel of `area` in `actual` has `colour`.
testing::AssertionResult AreaHasColour(const QImage& actual, const QRect& area, QColor colour);

// Pixels of `area` in `actual` that differ from `colour`.
int CountPixelsNotOfColour(const QImage& actual, const QRect& area, QColor colour);

// How a face looks on screen: 64 x 80, each index painted in its face colour (indices 8 and
// above as colour 0).
QImage ExpectedFaceImage(const marvkao::IndexedFaceImage& face);

// "#rrggbb".
QString ColourName(QRgb colour);
