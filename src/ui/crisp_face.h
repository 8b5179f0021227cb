// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// Faces drawn crisp at any screen scale: every face pixel a square block of whole device
// pixels, all of one size. At a fractional scale (1.25, 1.5) a face drawn at its logical size
// would get blocks of mixed sizes (1 and 2 device pixels at 1.5); instead it is drawn at the
// largest whole block size that fits its cell, centred on the cell, on the device pixel grid.

// The device pixels the face of `faceSize` takes in `cell` (logical pixels) at the device pixel
// ratio `ratio`: whole numbers, the block size times the face size, inside the cell's device area.
QRect CrispFaceDeviceRect(const QRect& cell, QSize faceSize, qreal ratio);

// Draws `face` into `cell` (logical pixels) as CrispFaceDeviceRect says, at the painter device's
// pixel ratio; at ratio 1 and 2 that is exactly the cell.
void DrawCrispFace(QPainter& painter, const QRect& cell, const QImage& face);
