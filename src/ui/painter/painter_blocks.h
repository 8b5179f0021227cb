// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

#include "facedata/face_image.h"

class QPainter;
class QPaintDevice;

namespace marvkao::painter {

// The screen colour of a colour index (indices 8 and above show as colour 0, as the face file
// would store them).
QColor FaceColour(std::uint8_t index);

// Sets `painter` to draw in device pixels of `device`: one unit is one physical pixel at any
// screen scale, so blocks of whole pixels stay whole.
void UseDevicePixels(QPainter& painter, const QPaintDevice& device);

// Paints the face pixels of `facePixels` as solid blocks of `blockSize` x `blockSize` device
// pixels, pixel (x, y) at (x * blockSize, y * blockSize). The painter must draw in device pixels.
void PaintFaceBlocks(QPainter& painter, const IndexedFaceImage& face, int blockSize,
                     QRect facePixels);

// The face pixels that the device-pixel rectangle `deviceArea` touches (clipped to the face).
QRect FacePixelsIn(QRect deviceArea, int blockSize);

// The widget (logical) rectangle that covers the blocks of `facePixels`, `blockSize` device
// pixels each, at the screen scale `ratio`, rounded outwards.
QRect LogicalRectOfBlocks(QRect facePixels, int blockSize, qreal ratio);
// The device pixels that the widget (logical) rectangle `logical` touches at `ratio`.
QRect DeviceRectOf(QRect logical, qreal ratio);

}  // namespace marvkao::painter
