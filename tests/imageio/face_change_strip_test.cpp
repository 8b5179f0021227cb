// SPDX-License-Identifier: GPL-3.0-or-later
// The plain strip of changed faces in a pack: per face the face before, after, and after with
// the differing pixels marked and the others faded; drawn without a GUI application, as a PNG
// that Qt's reader reads back.

#include <gtest/gtest.h>

#include "facedata/face_codec.h"
#include "imageio/face_change_sheet.h"
#include "imageio/face_change_strip.h"
#include "imageio/face_qimage.h"

namespace marvkao {
namespace {

PlanarFaceImage Record(const IndexedFaceImage& face) {
    PlanarFaceImage record{};
    EncodePlanarFace(face, record);
    return record;
}

TEST(FaceChangeStrip, ShowsBeforeAfterAndTheDifferingPixelsOfEachFace) {
    IndexedFaceImage face{};
    face.fill(1);
    const PlanarFaceImage firstBefore = Record(face);
    face[5 * kFaceWidth + 7] = 6;  // one pixel changed: x 7, y 5
    const PlanarFaceImage firstAfter = Record(face);
    face.fill(2);
    const PlanarFaceImage secondBefore = Record(face);
    face.fill(4);
    const PlanarFaceImage secondAfter = Record(face);
    const QByteArray png =
        FaceChangeStripPng({{&firstBefore, &firstAfter}, {&secondBefore, &secondAfter}});
    QImage strip;
    ASSERT_TRUE(strip.loadFromData(png, "PNG"));
    const QList<QRgb> colours = FaceColourTable();
    const auto at = [&](int row, int tile, int x, int y) {
        // 4 pixels around and between the tiles.
        return strip.pixel(4 + tile * (kFaceWidth + 4) + x, 4 + row * (kFaceHeight + 4) + y);
    };
    EXPECT_EQ(strip.size(), QSize(3 * kFaceWidth + 4 * 4, 2 * (kFaceHeight + 4) + 4));
    EXPECT_EQ(strip.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(strip.pixel(3, 4 + kFaceHeight + 2), qRgb(255, 255, 255));  // between the rows
    EXPECT_EQ(at(0, 0, 7, 5), colours[1]);
    EXPECT_EQ(at(0, 1, 7, 5), colours[6]);
    EXPECT_EQ(at(0, 2, 7, 5), kChangedPixelMark);
    // An unchanged pixel on the third tile: its colour faded towards white, not the mark.
    const QRgb faded = at(0, 2, 0, 0);
    EXPECT_NE(faded, colours[1]);
    EXPECT_NE(faded, kChangedPixelMark);
    EXPECT_GE(qRed(faded), qRed(colours[1]));
    EXPECT_EQ(at(1, 0, 63, 79), colours[2]);
    EXPECT_EQ(at(1, 1, 63, 79), colours[4]);
    EXPECT_EQ(at(1, 2, 63, 79), kChangedPixelMark);
    EXPECT_TRUE(FaceChangeStripPng({}).isEmpty());
}

}  // namespace
}  // namespace marvkao
