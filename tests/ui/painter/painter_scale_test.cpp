// SPDX-License-Identifier: GPL-3.0-or-later
// At the screen scale this run was started with (QT_SCALE_FACTOR, one CTest entry per factor),
// each face pixel shows as a block of whole device pixels of one exact face colour, all blocks
// the same size: on the canvas at several zooms, in the previews, and in the grabbed window.

#include <QImage>
#include <QRegion>
#include <cmath>
#include <vector>

#include "demo/demo_faces.h"
#include "painter_fixture.h"
#include "ui/painter/painter_blocks.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_preview.h"

using marvkao::IndexedFaceImage;
using marvkao::painter::FaceColour;

namespace {

// Every face pixel of `face` is the `block` x `block` square at `origin` + block * (x, y) in
// `image`, all of its colour.
testing::AssertionResult ShowsUniformBlocks(const QImage& image, QPoint origin, int block,
                                            const IndexedFaceImage& face) {
    const QRect needed(origin, QSize(64 * block, 80 * block));
    if (!image.rect().contains(needed)) {
        return testing::AssertionFailure() << "the picture (" << image.width() << " x "
                                           << image.height() << ") does not hold the face";
    }
    for (int y = 0; y < 80 * block; ++y) {
        for (int x = 0; x < 64 * block; ++x) {
            const QRgb want = FaceColour(PixelOf(face, x / block, y / block)).rgb();
            const QRgb got = image.pixel(origin.x() + x, origin.y() + y) | 0xFF000000u;
            if (got != want) {
                return testing::AssertionFailure()
                       << "device pixel (" << x << ", " << y << ") of face pixel (" << x / block
                       << ", " << y / block << ") is " << std::hex << got << ", expected " << want;
            }
        }
    }
    return testing::AssertionSuccess();
}

QImage DevicePixels(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(PainterTest, FacePixelsAreWholeUniformBlocks) {
    const IndexedFaceImage face = marvkao::demo::DrawDemoFace(7, 0x1234u);
    ShowFace(face);
    OpenWindow();
    auto& canvas = Window().Canvas();
    const double ratio = canvas.devicePixelRatioF();
    ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0);
    for (const int zoom : {2, 3, 5, 8, 16}) {
        canvas.SetZoom(zoom);
        Settle();
        EXPECT_TRUE(ShowsUniformBlocks(DevicePixels(canvas), QPoint(0, 0), zoom, face))
            << "zoom " << zoom;
    }
    for (const int scale : {1, 2}) {
        auto& preview = Window().Preview(scale);
        EXPECT_TRUE(
            ShowsUniformBlocks(DevicePixels(preview), QPoint(0, 0), preview.BlockSize(), face))
            << scale << "x preview";
    }
}

// The blocks of `points`, `blockSize` device pixels each, lie wholly inside `painted`
// (logical) at the widget's screen scale.
testing::AssertionResult CoversBlocks(const QWidget& widget, const QRegion& painted, int blockSize,
                                      const std::vector<QPoint>& points) {
    const double ratio = widget.devicePixelRatioF();
    const auto down = [&](int device) { return static_cast<int>(std::floor(device / ratio)); };
    const auto up = [&](int device) { return static_cast<int>(std::ceil(device / ratio)); };
    for (const QPoint& point : points) {
        const QRect block(point * blockSize, QSize(blockSize, blockSize));
        const QRect logical(QPoint(down(block.left()), down(block.top())),
                            QPoint(up(block.right() + 1) - 1, up(block.bottom() + 1) - 1));
        if (!QRegion(logical).subtracted(painted).isEmpty()) {
            return testing::AssertionFailure()
                   << "block (" << point.x() << ", " << point.y() << ") not repainted whole";
        }
    }
    return testing::AssertionSuccess();
}

// A stroke asks the canvas and the previews to repaint only what it changed, and that area
// covers every device pixel of each changed block: at an odd block size a block's edges fall
// inside logical pixels at the scales above 1.
TEST_F(PainterTest, StrokeRepaintsTheBlocksItChangesWhole) {
    ShowFace(FilledFace(0));
    OpenWindow();
    auto& canvas = Window().Canvas();
    canvas.SetZoom(5);
    Settle();
    PaintRecorder canvasPaints(canvas);
    PaintRecorder smallPaints(Window().Preview(1));
    PaintRecorder largePaints(Window().Preview(2));
    const std::vector<QPoint> points{{3, 7}, {4, 7}, {5, 8}, {6, 9}};
    Stroke(points);
    Settle();
    for (const QPoint& point : points) ASSERT_EQ(PixelOf(Picture(), point.x(), point.y()), 7);
    EXPECT_TRUE(CoversBlocks(canvas, canvasPaints.Painted(), 5, points)) << "canvas";
    EXPECT_TRUE(CoversBlocks(Window().Preview(1), smallPaints.Painted(),
                             Window().Preview(1).BlockSize(), points))
        << "1x preview";
    EXPECT_TRUE(CoversBlocks(Window().Preview(2), largePaints.Painted(),
                             Window().Preview(2).BlockSize(), points))
        << "2x preview";
    // Far from the stroke nothing is repainted.
    EXPECT_FALSE(canvasPaints.Painted().contains(canvas.WidgetRectOf(QRect(20, 20, 1, 1))));
    EXPECT_FALSE(largePaints.Painted().contains(QPoint(60, 120)));
}

// The window as it is composed: the canvas sits at a place of its own in the window, which at
// a fractional scale may start inside a device pixel; the blocks must stay whole there too.
TEST_F(PainterTest, CanvasInTheWindowShowsWholeBlocks) {
    const IndexedFaceImage face = marvkao::demo::DrawDemoFace(3, 0x99u);
    ShowFace(face);
    OpenWindow();
    auto& canvas = Window().Canvas();
    canvas.SetZoom(5);
    Window().resize(900, 900);
    Settle();
    const QImage window = DevicePixels(Window());
    const QPointF logical = canvas.mapTo(&Window(), QPointF(0, 0));
    const double ratio = canvas.devicePixelRatioF();
    // Where the canvas starts in device pixels, rounded either way.
    bool found = false;
    for (const int dx : {0, 1}) {
        for (const int dy : {0, 1}) {
            const QPoint origin(static_cast<int>(std::floor(logical.x() * ratio)) + dx,
                                static_cast<int>(std::floor(logical.y() * ratio)) + dy);
            if (ShowsUniformBlocks(window, origin, 5, face)) found = true;
        }
    }
    EXPECT_TRUE(found) << "the canvas at (" << logical.x() << ", " << logical.y()
                       << ") does not show whole blocks; "
                       << ShowsUniformBlocks(
                              window,
                              QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                                     static_cast<int>(std::floor(logical.y() * ratio))),
                              5, face)
                              .message();
}

}  // namespace
