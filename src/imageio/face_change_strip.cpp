// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_change_strip.h"

#include "imageio/face_qimage.h"

namespace marvkao {
namespace {

constexpr int kMargin = 4;
constexpr int kTiles = 3;
constexpr int kFadePercent = 70;  // how far an unchanged pixel is moved towards white
// Colour table: the 8 face colours, the same faded, then the background and the mark.
constexpr int kFadedBase = 8;
constexpr uchar kBackground = 16;
constexpr uchar kMark = 17;

QList<QRgb> StripColours() {
    QList<QRgb> colours = FaceColourTable();
    const auto fade = [](int channel) { return channel + (255 - channel) * kFadePercent / 100; };
    for (int i = 0; i < kFadedBase; ++i) {
        const QRgb colour = colours[i];
        colours.append(qRgb(fade(qRed(colour)), fade(qGreen(colour)), fade(qBlue(colour))));
    }
    colours.append(qRgb(255, 255, 255));
    colours.append(kChangedPixelMark);
    return colours;
}

int TileX(int tile) { return kMargin + tile * (kFaceWidth + kMargin); }

void DrawRow(QImage& strip, int top, const FaceChange& change) {
    for (int y = 0; y < kFaceHeight; ++y) {
        uchar* line = strip.scanLine(top + y);
        for (int x = 0; x < kFaceWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * kFaceWidth + x);
            const uchar before = change.original[at] & 7;
            const uchar after = change.current[at] & 7;
            line[TileX(0) + x] = before;
            line[TileX(1) + x] = after;
            line[TileX(2) + x] = before != after ? kMark : static_cast<uchar>(kFadedBase + after);
        }
    }
}

}  // namespace

QImage RenderFaceChangeStrip(const std::vector<FaceChange>& changes) {
    if (changes.empty()) return {};
    const int rowHeight = kFaceHeight + kMargin;
    QImage strip(TileX(kTiles), kMargin + static_cast<int>(changes.size()) * rowHeight,
                 QImage::Format_Indexed8);
    if (strip.isNull()) return {};
    strip.setColorTable(StripColours());
    strip.fill(kBackground);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        DrawRow(strip, kMargin + static_cast<int>(i) * rowHeight, changes[i]);
    }
    return strip;
}

}  // namespace marvkao
