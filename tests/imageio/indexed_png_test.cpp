// SPDX-License-Identifier: GPL-3.0-or-later
// Our own PNG writer for palette pictures (face pack previews): what it writes reads back, in
// Qt's reader (libpng, which checks every chunk's CRC), as the very picture it was given.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <random>

#include "imageio/indexed_png.h"

namespace marvkao {
namespace {

// The PNG of `image` (an 8-bit palette picture), its rows taken from the picture.
QByteArray PngOf(const QImage& image) {
    return EncodeIndexedPng(image.width(), image.height(), image.colorTable(),
                            [&](int y, std::span<uchar> row) {
                                std::copy_n(image.constScanLine(y), row.size(), row.begin());
                            });
}

// A palette picture of `width` x `height` with `colours` colours, its pixels in long runs or
// random.
QImage PalettePicture(int width, int height, int colours, bool random) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table.append(qRgb(i * 37 % 256, 255 - i, i * 11 % 256));
    image.setColorTable(table);
    std::mt19937 numbers(5);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[x] = static_cast<uchar>(random ? numbers() % colours : (x / 9 + y / 4) % colours);
        }
    }
    return image;
}

TEST(IndexedPng, ReadsBackAsThePictureItWasMadeOf) {
    struct Case {
        const char* what;
        QImage image;
    };
    const Case cases[] = {
        {"one pixel, one colour", PalettePicture(1, 1, 1, false)},
        {"runs, the preview's 18 colours", PalettePicture(208, 340, 18, false)},
        {"random pixels, an odd width", PalettePicture(67, 33, 18, true)},
        {"all 256 colours, tall", PalettePicture(256, 3000, 256, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray png = PngOf(c.image);
        ASSERT_FALSE(png.isEmpty());
        EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1A\n"));
        EXPECT_TRUE(png.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8)));
        QImage read;
        ASSERT_TRUE(read.loadFromData(png, "PNG"));
        ASSERT_EQ(read.size(), c.image.size());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  c.image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(IndexedPng, RunsOfFewColoursShrink) {
    const QImage runs = PalettePicture(208, 5044, 18, false);
    EXPECT_LT(PngOf(runs).size(), runs.sizeInBytes() / 4);
}

TEST(IndexedPng, RefusesEmptyPicturesAndWrongPalettes) {
    const QList<QRgb> two = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    const auto nothing = [](int, std::span<uchar>) {};
    EXPECT_FALSE(EncodeIndexedPng(4, 4, two, nothing).isEmpty());
    EXPECT_TRUE(EncodeIndexedPng(0, 4, two, nothing).isEmpty());
    EXPECT_TRUE(EncodeIndexedPng(4, 0, two, nothing).isEmpty());
    EXPECT_TRUE(EncodeIndexedPng(4, 4, {}, nothing).isEmpty());
    EXPECT_TRUE(EncodeIndexedPng(4, 4, QList<QRgb>(257, qRgb(1, 2, 3)), nothing).isEmpty());
}

}  // namespace
}  // namespace marvkao
