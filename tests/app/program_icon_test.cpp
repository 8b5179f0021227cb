// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_icon.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Checks the program icon's size, palette, opacity and picture content, and that the QIcon offers
// the same image. Colours are collected from the pixels, so a palette entry that no pixel uses
// does not count as a colour of the picture.
QSet<QRgb> ColoursUsed(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            colours.insert(pixels.pixel(x, y));
        }
    }
    return colours;
}

TEST(ProgramIconTest, IsOne32By32PictureInAtMost16OpaqueColours) {
    const QImage icon = ProgramIconImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // In this format each pixel is an index into the colour table, so colorCount() below is the
    // size of that table, used entries or not.
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);

    const QSet<QRgb> colours = ColoursUsed(icon);
    EXPECT_LE(colours.size(), 16);
    for (QRgb colour : colours) {
        EXPECT_EQ(qAlpha(colour), 255) << "a see-through pixel in the icon";
    }
}

TEST(ProgramIconTest, ShowsAPictureAndNotABlankSquare) {
    const QImage icon = ProgramIconImage();
    EXPECT_GE(ColoursUsed(icon).size(), 8);
    // The centre holds the portrait, not the background of the corners.
    EXPECT_NE(icon.pixel(16, 14), icon.pixel(4, 4));
    EXPECT_NE(icon.pixel(16, 26), icon.pixel(4, 4));
}

TEST(ProgramIconTest, IsTheSamePictureOnEveryCall) {
    // Compares the pixels, so two separately built images pass too.
    EXPECT_EQ(ProgramIconImage(), ProgramIconImage());
}

TEST(ProgramIconTest, IconOffersThePictureAt32Pixels) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // Converted like the expected image, so that only the pixels can differ.
    const QImage drawn = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(drawn, ProgramIconImage().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
