// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_icon.h"

#include <QPixmap>
#include <array>
#include <cstdint>

namespace {

// Draws the program's icon in code, as a 32 x 32 image whose pixels are palette indices.
// ProgramIconImage sets the colour table and then paints background, figure, face, outline and
// frame, in that order, later steps covering earlier ones. The outline step reads the indices back
// to tell sky from figure, so it depends on what was painted before it.
constexpr int kIconSize = 32;

// The icon's 16 colours: a small framed portrait.
enum IconColour : std::uint8_t {
    kSky,
    kSkyLight,
    kFrameDark,
    kFrameGold,
    kOutline,
    kSkin,
    kSkinShade,
    kHair,
    kHairLight,
    kEyeWhite,
    kEyeDark,
    kMouth,
    kCheek,
    kRobe,
    kRobeDark,
    kCollar,
    // Must stay last: its value is the number of colours above and sizes the table.
    kColourCount
};

// Each entry's position is the value of its IconColour, so both lists must change together.
const std::array<QRgb, kColourCount> kIconColours = {
    qRgb(96, 160, 208),   // kSky
    qRgb(150, 200, 232),  // kSkyLight
    qRgb(88, 48, 24),     // kFrameDark
    qRgb(216, 168, 56),   // kFrameGold
    qRgb(32, 24, 24),     // kOutline
    qRgb(248, 208, 168),  // kSkin
    qRgb(216, 160, 120),  // kSkinShade
    qRgb(56, 40, 32),     // kHair
    qRgb(112, 80, 56),    // kHairLight
    qRgb(255, 255, 255),  // kEyeWhite
    qRgb(24, 40, 96),     // kEyeDark
    qRgb(192, 48, 48),    // kMouth
    qRgb(240, 160, 144),  // kCheek
    qRgb(48, 88, 168),    // kRobe
    qRgb(24, 48, 112),    // kRobeDark
    qRgb(232, 224, 200),  // kCollar
};

// In an indexed image setPixel takes the palette index, not an RGB value. Points outside the icon
// are dropped.
void Plot(QImage& icon, int x, int y, IconColour colour) {
    if (x >= 0 && y >= 0 && x < kIconSize && y < kIconSize) {
        icon.setPixel(x, y, colour);
    }
}

// Both ends are included: 2 to 29 fills 28 columns.
void FillRect(QImage& icon, int left, int top, int right, int bottom, IconColour colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            Plot(icon, x, y, colour);
        }
    }
}

// Pixels whose centre lies inside the ellipse, limited to the rows top ... bottom.
void FillEllipseRows(QImage& icon, double centreX, double centreY, double radiusX, double radiusY,
                     int top, int bottom, IconColour colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Half a pixel is added to measure from the pixel's centre. For the head, centre 16
            // and radius 7, column 9 lies 6.5 away and is in, column 8 lies 7.5 away and is out.
            const double dx = (x + 0.5 - centreX) / radiusX;
            const double dy = (y + 0.5 - centreY) / radiusY;
            if (dx * dx + dy * dy <= 1.0) {
                Plot(icon, x, y, colour);
            }
        }
    }
}

void PaintBackground(QImage& icon) {
    icon.fill(kSky);
    FillRect(icon, 2, 2, 29, 9, kSkyLight);
}

void PaintFigure(QImage& icon) {
    // The ellipse is centred below the icon, so only its upper part shows, as shoulders in rows 24
    // to 29.
    FillEllipseRows(icon, 16, 33, 13, 9, 24, 29, kRobe);
    FillEllipseRows(icon, 16, 33, 13, 9, 27, 29, kRobeDark);
    FillRect(icon, 13, 24, 18, 25, kCollar);
    FillRect(icon, 14, 20, 17, 24, kSkinShade);
    FillEllipseRows(icon, 16, 14, 7, 8, 6, 22, kSkin);
    // Painted after the skin so that it covers the top of the head down to row 10.
    FillEllipseRows(icon, 16, 11, 8, 6.5, 4, 10, kHair);
    FillRect(icon, 8, 10, 9, 17, kHair);
    FillRect(icon, 22, 10, 23, 17, kHair);
    FillRect(icon, 12, 6, 15, 6, kHairLight);
}

void PaintFace(QImage& icon) {
    // The eyes take columns 11 to 13 and 18 to 20, with the dark part in the middle column, 12 and
    // 19.
    for (int eyeLeft : {11, 18}) {
        FillRect(icon, eyeLeft, 13, eyeLeft + 2, 14, kEyeWhite);
        FillRect(icon, eyeLeft + 1, 13, eyeLeft + 1, 14, kEyeDark);
    }
    FillRect(icon, 16, 15, 16, 17, kSkinShade);
    Plot(icon, 11, 17, kCheek);
    Plot(icon, 20, 17, kCheek);
    FillRect(icon, 14, 19, 17, 19, kMouth);
}

// Every sky pixel that touches the figure becomes outline, which gives the portrait its edge.
void OutlineFigure(QImage& icon) {
    // Neighbours are looked up in an unchanged copy. In the image being written, a fresh outline
    // pixel would no longer count as sky, and the outline would spread on to the right and down.
    const QImage before = icon.copy();
    auto isSky = [&before](int x, int y) {
        const int index = before.pixelIndex(x, y);
        return index == kSky || index == kSkyLight;
    };
    // Leaving out two pixels at each edge keeps the neighbour lookups inside the image; PaintFrame
    // covers that border afterwards.
    for (int y = 2; y < kIconSize - 2; ++y) {
        for (int x = 2; x < kIconSize - 2; ++x) {
            if (isSky(x, y) &&
                (!isSky(x - 1, y) || !isSky(x + 1, y) || !isSky(x, y - 1) || !isSky(x, y + 1))) {
                icon.setPixel(x, y, kOutline);
            }
        }
    }
}

void PaintFrame(QImage& icon) {
    FillRect(icon, 0, 0, kIconSize - 1, 1, kFrameDark);
    FillRect(icon, 0, kIconSize - 2, kIconSize - 1, kIconSize - 1, kFrameDark);
    FillRect(icon, 0, 0, 1, kIconSize - 1, kFrameDark);
    FillRect(icon, kIconSize - 2, 0, kIconSize - 1, kIconSize - 1, kFrameDark);
    // The gold line runs only along the top and left, one pixel in, so the outermost pixels stay
    // dark.
    for (int i = 1; i < kIconSize - 1; ++i) {
        Plot(icon, i, 1, kFrameGold);
        Plot(icon, 1, i, kFrameGold);
    }
}

}  // namespace

QImage ProgramIconImage() {
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    // Needed before painting, because setPixel rejects an index that has no entry in the table.
    icon.setColorTable(QList<QRgb>(kIconColours.begin(), kIconColours.end()));
    PaintBackground(icon);
    PaintFigure(icon);
    PaintFace(icon);
    // Runs before the frame is painted; otherwise the sky beside the frame would be outlined too.
    OutlineFigure(icon);
    PaintFrame(icon);
    return icon;
}

// QPixmap needs a running QGuiApplication, while the QImage above can be made without one.
QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(ProgramIconImage())); }
