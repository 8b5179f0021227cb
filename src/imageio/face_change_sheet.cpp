// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_change_sheet.h"

#include <QPainter>

#include "imageio/face_qimage.h"

namespace marvkao {
namespace {

// Builds the comparison picture by giving RenderContactSheet a tile source that works out each
// tile on demand, then painting over the third tile of every change. TilesFor and
// RenderFaceChangeSheet depend on the same order of three tiles per change, which with three
// columns makes one row per face. The sheet has to be rendered first, because MarkChangedPixels
// draws on the finished picture, at the places ContactSheetFaceRect reports.
constexpr int kTilesPerChange = 3;
constexpr int kFadePercent = 70;  // how far an unchanged pixel is moved towards white

// Compares only the low three bits, as MarkChangedPixels does, so the number in the caption equals
// the number of marked pixels. Values 9 and 1, for example, count as the same colour.
int CountDiffering(const FaceChange& change) {
    int count = 0;
    for (std::size_t i = 0; i < kIndexedFaceBytes; ++i) {
        count += (change.original[i] & 7) != (change.current[i] & 7);
    }
    return count;
}

// Three tiles a change: the original, the face now, and (marked later) the face now with the
// count of differing pixels.
SheetTiles TilesFor(const std::vector<FaceChange>& changes) {
    // Holds `changes` by reference, so the vector must outlive the returned tiles. Tile 7 belongs
    // to change 7 / 3 = 2 and is its part 7 % 3 = 1, the current face.
    const auto read = [&changes](std::size_t index, SheetTile& tile) {
        const FaceChange& change = changes[index / kTilesPerChange];
        tile.id = change.id;
        switch (index % kTilesPerChange) {
            case 0:
                tile.picture = change.original;
                tile.name = "original";
                break;
            case 1:
                tile.picture = change.current;
                tile.name = "current";
                break;
            default: {
                const int pixels = CountDiffering(change);
                tile.picture = change.current;
                tile.name = std::to_string(pixels) + (pixels == 1 ? " pixel" : " pixels");
            }
        }
        return true;
    };
    return {changes.size() * kTilesPerChange, read, NameEncoding::Utf8};
}

// Moves each channel 70 percent of the way to 255 in whole numbers: 0 becomes 178, 100 becomes 208
// and 255 stays.
QRgb Faded(QRgb colour) {
    const auto fade = [](int channel) { return channel + (255 - channel) * kFadePercent / 100; };
    return qRgb(fade(qRed(colour)), fade(qGreen(colour)), fade(qBlue(colour)));
}

// Paints the third tile of a change: unchanged pixels faded, differing pixels in the mark.
void MarkChangedPixels(QPainter& painter, const QRect& faceRect, const FaceChange& change,
                       int scale) {
    const QList<QRgb> colours = FaceColourTable();
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * kFaceWidth + x);
            const int now = change.current[at] & 7;
            const bool differs = (change.original[at] & 7) != now;
            const QRgb colour = differs ? kChangedPixelMark : Faded(colours[now]);
            painter.fillRect(faceRect.x() + x * scale, faceRect.y() + y * scale, scale, scale,
                             QColor::fromRgb(colour));
        }
    }
}

}  // namespace

Result<QImage, ContactSheetError> RenderFaceChangeSheet(const std::vector<FaceChange>& changes,
                                                        int scale) {
    const SheetTiles tiles = TilesFor(changes);
    ContactSheetOptions options;
    options.scale = scale;
    options.columns = kTilesPerChange;
    auto sheet = RenderContactSheet(tiles, options);
    // An empty list or a sheet that is too large ends here with the renderer's error, before a
    // painter is opened on a missing image.
    if (!sheet) return sheet;
    QPainter painter(&sheet.value());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // The + 2 picks the third tile of the row: change 1 owns tiles 3, 4 and 5, so its marks go
        // on tile 5.
        const QRect faceRect = ContactSheetFaceRect(i * kTilesPerChange + 2, tiles.count, options);
        MarkChangedPixels(painter, faceRect, changes[i], scale);
    }
    // Ends painting before the sheet is handed over, so no painter is still active on the image
    // being returned.
    painter.end();
    return sheet;
}

Status<ContactSheetError> SaveFaceChangeSheet(const std::vector<FaceChange>& changes, int scale,
                                              const std::string& path) {
    const auto sheet = RenderFaceChangeSheet(changes, scale);
    if (!sheet) return sheet.error();
    return SaveSheetImage(sheet.value(), path);
}

}  // namespace marvkao
