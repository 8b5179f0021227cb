// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_change_sheet.h"

#include <QPainter>
#include <memory>

#include "imageio/face_qimage.h"

namespace marvkao {
namespace {

constexpr int kTilesPerChange = 3;
constexpr int kFadePercent = 70;  // how far an unchanged pixel is moved towards white

std::unique_ptr<FaceRecord> MakeTile(int id, const IndexedFaceImage& picture, std::string caption) {
    auto record = std::make_unique<FaceRecord>();
    record->m_nId = id;
    record->m_indexedImage = picture;
    record->m_strName = std::move(caption);
    return record;
}

int CountDiffering(const FaceChange& change) {
    int count = 0;
    for (std::size_t i = 0; i < kIndexedFaceBytes; ++i) {
        count += (change.original[i] & 7) != (change.current[i] & 7);
    }
    return count;
}

FaceList TilesFor(const std::vector<FaceChange>& changes) {
    FaceList tiles;
    tiles.reserve(changes.size() * kTilesPerChange);
    for (const FaceChange& change : changes) {
        const int pixels = CountDiffering(change);
        tiles.push_back(MakeTile(change.id, change.original, "original"));
        tiles.push_back(MakeTile(change.id, change.current, "current"));
        tiles.push_back(MakeTile(change.id, change.current,
                                 std::to_string(pixels) + (pixels == 1 ? " pixel" : " pixels")));
    }
    return tiles;
}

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
    const FaceList tiles = TilesFor(changes);
    ContactSheetOptions options;
    options.scale = scale;
    options.columns = kTilesPerChange;
    auto sheet = RenderContactSheet(tiles, options);
    if (!sheet) return sheet;
    QPainter painter(&sheet.value());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const QRect faceRect = ContactSheetFaceRect(i * kTilesPerChange + 2, tiles.size(), options);
        MarkChangedPixels(painter, faceRect, changes[i], scale);
    }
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
