// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_blocks.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <array>
#include <cmath>

#include "editor/painter/face_paint_ops.h"
#include "picture/palette_mapping.h"

namespace marvkao::painter {

namespace {

// Converts between face pixels, device pixels and logical widget coordinates, and paints face
// pixels as solid blocks. Painting expects UseDevicePixels to have been called on the painter
// first. An area to repaint goes from logical to device pixels with DeviceRectOf and on to face
// pixels with FacePixelsIn, while LogicalRectOfBlocks goes the other way to find what to update.
// Rectangles are rounded outwards, so a block partly covered is still included. The palette's
// colours are converted once, on first use, and kept.
const std::array<QColor, 8>& FaceColours() {
    static const std::array<QColor, 8> colours = [] {
        std::array<QColor, 8> table;
        const auto argb = FacePaletteArgb();
        for (std::size_t index = 0; index < table.size(); ++index) {
            table[index] = QColor::fromRgb(argb[index]);
        }
        return table;
    }();
    return colours;
}

// `value` / `divisor` rounded down (towards minus infinity); `divisor` is positive.
int FloorDivision(int value, int divisor) {
    // C++ division cuts towards zero: -3 / 2 gives -1 with remainder -1, which is corrected to -2.
    const int quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

}  // namespace

QColor FaceColour(std::uint8_t index) { return FaceColours()[index <= 7 ? index : 0]; }

void UseDevicePixels(QPainter& painter, const QPaintDevice& device) {
    const qreal ratio = device.devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintFaceBlocks(QPainter& painter, const IndexedFaceImage& face, int blockSize,
                     QRect facePixels) {
    const QRect area = facePixels.intersected(paint::FaceArea());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Runs of one colour along the row are filled as one rectangle.
        int runStart = area.left();
        // Goes one step past the right edge to close the last run. With colours 3 3 5 from x = 0,
        // the fill at x = 2 is two blocks wide and the one at x = 3 is one block wide. The edge
        // test comes first, so no pixel outside the area is read.
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            const bool runEnds = x > area.right() || paint::PixelAt(face, QPoint(x, y)) !=
                                                         paint::PixelAt(face, QPoint(runStart, y));
            if (!runEnds) continue;
            painter.fillRect(
                QRect(runStart * blockSize, y * blockSize, (x - runStart) * blockSize, blockSize),
                FaceColour(paint::PixelAt(face, QPoint(runStart, y))));
            runStart = x;
        }
    }
}

QRect FacePixelsIn(QRect deviceArea, int blockSize) {
    if (deviceArea.isEmpty() || blockSize <= 0) return QRect();
    const QPoint first(deviceArea.left() / blockSize, deviceArea.top() / blockSize);
    // QRect's right and bottom are the last pixels inside, so they divide without adding one:
    // device columns 7 to 16 in blocks of 8 touch face columns 0 to 2.
    const QPoint last(deviceArea.right() / blockSize, deviceArea.bottom() / blockSize);
    return QRect(first, last).intersected(paint::FaceArea());
}

QRect LogicalRectOfBlocks(QRect facePixels, int blockSize, qreal ratio) {
    // A stroke asks this for every pixel it draws: at a whole screen scale (1, 2 ...) in
    // integers, which gives the same and spares the divisions of floating-point numbers.
    const int wholeRatio = static_cast<int>(ratio);
    const bool whole = wholeRatio >= 1 && wholeRatio == ratio;
    const auto down = [&](int device) {
        return whole ? FloorDivision(device, wholeRatio)
                     : static_cast<int>(std::floor(device / ratio));
    };
    // Rounding up is rounding down with the sign turned twice: for 3 / 2, -3 rounds down to -2,
    // giving 2.
    const auto up = [&](int device) {
        return whole ? -FloorDivision(-device, wholeRatio)
                     : static_cast<int>(std::ceil(device / ratio));
    };
    const QPoint topLeft(down(facePixels.left() * blockSize), down(facePixels.top() * blockSize));
    const QPoint bottomRight(up((facePixels.right() + 1) * blockSize),
                             up((facePixels.bottom() + 1) * blockSize));
    // The far edges are computed as exclusive, then pulled in by one for QRect's inclusive
    // corners. Face column 1 in blocks of 5 at scale 2 spans device edges 5 and 10, so logical
    // edges 2 and 5, columns 2 to 4.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QRect DeviceRectOf(QRect logical, qreal ratio) {
    // Logical columns 2 to 4 at scale 1.5 start at device column 3 and end at edge 7.5, rounded up
    // to 8, so the last column is 7.
    return QRect(QPoint(static_cast<int>(std::floor(logical.left() * ratio)),
                        static_cast<int>(std::floor(logical.top() * ratio))),
                 QPoint(static_cast<int>(std::ceil((logical.right() + 1) * ratio)) - 1,
                        static_cast<int>(std::ceil((logical.bottom() + 1) * ratio)) - 1));
}

}  // namespace marvkao::painter
