// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_change_strip.h"

#include <algorithm>
#include <limits>

#include "facedata/face_codec.h"
#include "imageio/face_change_sheet.h"
#include "imageio/face_qimage.h"
#include "imageio/indexed_png.h"

namespace marvkao {
namespace {

// Produces the strip without ever holding its uncompressed pixels: EncodeIndexedPng asks for one
// row after another, and StripRows fills each with indexes into the table from StripColours. The
// order of that table must agree with kFadedBase, kBackground and kMark. Rows must come from top
// to bottom for each face to be decoded just once, since only the latest pair is kept.
constexpr int kMargin = 4;
constexpr int kTiles = 3;
constexpr int kRowHeight = kFaceHeight + kMargin;
constexpr int kFadePercent = 70;  // how far an unchanged pixel is moved towards white
// Colour table: the 8 face colours, the same faded, then the background and the mark.
constexpr int kFadedBase = 8;
constexpr uchar kBackground = 16;
constexpr uchar kMark = 17;

QList<QRgb> StripColours() {
    QList<QRgb> colours = FaceColourTable();
    const auto fade = [](int channel) { return channel + (255 - channel) * kFadePercent / 100; };
    for (int i = 0; i < kFadedBase; ++i) {
        // Copied out first, because the append below may move the list's storage.
        const QRgb colour = colours[i];
        colours.append(qRgb(fade(qRed(colour)), fade(qGreen(colour)), fade(qBlue(colour))));
    }
    colours.append(qRgb(255, 255, 255));
    colours.append(kChangedPixelMark);
    return colours;
}

// Each tile has a margin before it, so the tiles start at 4, 72 and 140. TileX(kTiles) gives 208,
// the full width with the right margin.
int TileX(int tile) { return kMargin + tile * (kFaceWidth + kMargin); }

// Draws the strip's pixel rows in order, decoding each face once, when its tiles begin.
class StripRows {
public:
    explicit StripRows(const std::vector<FaceRecordChange>& changes) : m_changes(changes) {}

    void Draw(int y, std::span<uchar> row) {
        std::fill(row.begin(), row.end(), kBackground);
        // A face takes 84 rows, 80 of pixels and 4 of margin: y = 88 gives face 1, faceY 0, while
        // y = 84 gives faceY 80 and stays background. Above the top margin faceY is negative,
        // which the test on y catches.
        const int face = (y - kMargin) / kRowHeight;
        const int faceY = (y - kMargin) % kRowHeight;
        if (y < kMargin || faceY >= kFaceHeight) return;
        if (face != m_decoded) {
            DecodePlanarFace(*m_changes[static_cast<std::size_t>(face)].original, m_original);
            DecodePlanarFace(*m_changes[static_cast<std::size_t>(face)].current, m_current);
            m_decoded = face;
        }
        for (int x = 0; x < kFaceWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(faceY * kFaceWidth + x);
            const uchar before = m_original[at] & 7;
            const uchar after = m_current[at] & 7;
            row[static_cast<std::size_t>(TileX(0) + x)] = before;
            row[static_cast<std::size_t>(TileX(1) + x)] = after;
            row[static_cast<std::size_t>(TileX(2) + x)] =
                before != after ? kMark : static_cast<uchar>(kFadedBase + after);
        }
    }

private:
    // Kept by reference: the list and the records it points to must outlive the drawing.
    const std::vector<FaceRecordChange>& m_changes;
    int m_decoded = -1;
    IndexedFaceImage m_original{};
    IndexedFaceImage m_current{};
};

}  // namespace

QByteArray FaceChangeStripPng(const std::vector<FaceRecordChange>& changes) {
    // The largest count for which the height, 4 + 84 for each face, still fits an int.
    constexpr std::size_t kMostFaces = (std::numeric_limits<int>::max() - kMargin) / kRowHeight;
    if (changes.empty() || changes.size() > kMostFaces) return {};
    StripRows rows(changes);
    return EncodeIndexedPng(TileX(kTiles), kMargin + static_cast<int>(changes.size()) * kRowHeight,
                            StripColours(),
                            [&rows](int y, std::span<uchar> row) { rows.Draw(y, row); });
}

}  // namespace marvkao
