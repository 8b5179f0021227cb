// SPDX-License-Identifier: GPL-3.0-or-later
// Faces stay crisp at the usual screen scales: drawn on a canvas of each device pixel ratio,
// every face pixel is a square block of whole device pixels of one size (the ratio rounded),
// the face fills its cell, and nothing is drawn outside the face's place inside its cell.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/crisp_face.h"
#include "ui/face_grid_geometry.h"

namespace {

// Stripes and checks, which show any block of the wrong size: colour from the pixel's column
// and row, alternating every pixel.
QImage CheckedFace() {
    QImage face(64, 80, QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            face.setPixel(x, y, qRgb((x % 2) * 255, (y % 2) * 255, ((x + y) % 3) * 120));
        }
    }
    return face;
}

TEST(CrispFace, EveryFacePixelIsOneWholeBlockAtEachScale) {
    struct Case {
        qreal ratio;
        int block;  // device pixels per face pixel
    };
    const Case cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}};
    const QImage face = CheckedFace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QSize client = QSize(600, 496) + face_grid::GridGrowth(c.ratio);
        QImage canvas(qCeil(client.width() * c.ratio), qCeil(client.height() * c.ratio),
                      QImage::Format_RGB32);
        canvas.setDevicePixelRatio(c.ratio);
        canvas.fill(Qt::white);
        const QRect cell = face_grid::CellRect(6, c.ratio);
        {
            QPainter painter(&canvas);
            DrawCrispFace(painter, cell, face);
        }
        const QRect target = CrispFaceDeviceRect(cell, face.size(), c.ratio);
        ASSERT_EQ(target.size(), face.size() * c.block);
        // The face's device pixels have their centres inside the cell, so the tile's margin (and
        // the selection frame on it) keeps its place; and the cell is the fewest logical pixels
        // that hold the face: no white frame inside the tile.
        const QRectF cellDevice(cell.x() * c.ratio, cell.y() * c.ratio, cell.width() * c.ratio,
                                cell.height() * c.ratio);
        EXPECT_TRUE(cellDevice.contains(QRectF(target).adjusted(0.5, 0.5, -0.5, -0.5)))
            << target.x() << "," << target.y();
        EXPECT_LT((cell.width() - 1) * c.ratio, target.width());
        EXPECT_LT((cell.height() - 1) * c.ratio, target.height());

        int wrong = 0;
        for (int y = target.top() - 1; y <= target.bottom() + 1; ++y) {
            for (int x = target.left() - 1; x <= target.right() + 1; ++x) {
                const QRgb expected =
                    target.contains(x, y)
                        ? face.pixel((x - target.left()) / c.block, (y - target.top()) / c.block)
                        : qRgb(255, 255, 255);
                if (canvas.pixel(x, y) != expected && wrong++ < 3) {
                    ADD_FAILURE() << "device pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(CrispFace, AtWholeScalesTheFaceFillsItsCellExactlyInTheGridOfScaleOne) {
    const QRect cell = face_grid::PreviewRect();
    for (const int ratio : {1, 2, 3}) {
        EXPECT_EQ(CrispFaceDeviceRect(cell, QSize(64, 80), ratio),
                  QRect(cell.topLeft() * ratio, cell.size() * ratio));
        EXPECT_EQ(face_grid::GridGrowth(ratio), QSize(0, 0));
        EXPECT_EQ(face_grid::PreviewRect(ratio), cell);
        for (int slot = 0; slot < face_grid::kSlotCount; ++slot) {
            EXPECT_EQ(face_grid::CellRect(slot, ratio), face_grid::CellRect(slot)) << slot;
            EXPECT_EQ(face_grid::NameRect(slot, ratio), face_grid::NameRect(slot)) << slot;
        }
    }
}

}  // namespace
