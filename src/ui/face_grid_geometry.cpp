// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_grid_geometry.h"

#include <algorithm>
#include <cmath>

#include "facedata/face_image.h"

namespace face_grid {
namespace {

// The places of the faces at ratio 1: 64 x 80, their left and top edges at these pixels.
constexpr int kGridLeft = 36;
constexpr int kGridTop = 48;
constexpr int kColumnGap = 20;  // between one place's right edge and the next place's left
constexpr int kRowGap = 35;     // tile margins and the name line between the rows
constexpr int kPreviewLeft = 488;
constexpr int kTileMargin = 2;
constexpr int kNameHeight = 18;
constexpr int kMarkSize = 5;
// A ratio of 2 computed as 1.9999... is 2; 1.5 computed a hair low is still 1.5.
constexpr qreal kSlack = 1e-6;

const QSize kFaceSize(marvkao::kFaceWidth, marvkao::kFaceHeight);

// The place a cell is laid out in: the 64 x 80 of ratio 1, or the cell where that is larger.
QSize PlaceSize(qreal ratio) { return CellSize(ratio).expandedTo(kFaceSize); }

// The cell inside a place whose top left corner is `place`: centred across, at the top.
QRect CellInPlace(QPoint place, qreal ratio) {
    const QSize cell = CellSize(ratio);
    return QRect(place + QPoint((PlaceSize(ratio).width() - cell.width()) / 2, 0), cell);
}

int Column(int slot) { return slot % kColumns; }
int Row(int slot) { return slot / kColumns; }

}  // namespace

int WholeZoom(qreal ratio) {
    return std::max(1, static_cast<int>(std::floor(ratio + 0.5 + kSlack)));
}

QSize CellSize(qreal ratio) {
    const int zoom = WholeZoom(ratio);
    const auto logical = [ratio, zoom](int facePixels) {
        return static_cast<int>(std::ceil(facePixels * zoom / ratio - kSlack));
    };
    return {logical(marvkao::kFaceWidth), logical(marvkao::kFaceHeight)};
}

QSize GridGrowth(qreal ratio) {
    const QSize perPlace = PlaceSize(ratio) - kFaceSize;
    return {perPlace.width() * kColumns, perPlace.height() * kRows};
}

int PreviewGrowth(qreal ratio) { return PlaceSize(ratio).height() - marvkao::kFaceHeight; }

QRect CellRect(int slot, qreal ratio) {
    const QSize place = PlaceSize(ratio);
    const QPoint topLeft(kGridLeft + Column(slot) * (place.width() + kColumnGap),
                         kGridTop + Row(slot) * (place.height() + kRowGap));
    return CellInPlace(topLeft, ratio);
}

QRect TileRect(int slot, qreal ratio) {
    return CellRect(slot, ratio).adjusted(-kTileMargin, -kTileMargin, kTileMargin, kTileMargin);
}

QRect NameRect(int slot, qreal ratio) {
    const QRect tile = TileRect(slot, ratio);
    const int width = std::max(tile.width(), marvkao::kFaceWidth + 2 * kTileMargin);
    return QRect(tile.center().x() - (width - 1) / 2, tile.bottom() + 1, width, kNameHeight);
}

std::array<QPoint, 5> SelectionFramePath(int slot, qreal ratio) {
    const QRect cell = CellRect(slot, ratio);
    const int left = cell.left() - 1;
    const int right = cell.left() + cell.width() + 1;
    const int top = cell.top() - 1;
    const int bottom = cell.top() + cell.height() + 1;
    return {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom),
            QPoint(left, top - 1)};
}

std::optional<int> SlotAt(QPoint point, qreal ratio) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Windows-style cell: right = left + width, bottom = top + height; the click area runs
        // from left - 1 to right + 1 and from top - 1 to bottom + 1, both bounds included.
        const QRect cell = CellRect(slot, ratio);
        const QRect clickArea(
            QPoint(cell.left() - 1, cell.top() - 1),
            QPoint(cell.left() + cell.width() + 1, cell.top() + cell.height() + 1));
        if (clickArea.contains(point)) return slot;
    }
    return std::nullopt;
}

QRect GridArea(qreal ratio) {
    QRect area;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        area = area.united(TileRect(slot, ratio)).united(NameRect(slot, ratio));
    }
    return area;
}

QRect ChangedMarkRect(int slot, qreal ratio) {
    const QRect tile = TileRect(slot, ratio);
    return QRect(tile.right() + 2, tile.top(), kMarkSize, kMarkSize);
}

QRect DraftMarkRect(int slot, qreal ratio) {
    const QRect tile = TileRect(slot, ratio);
    return QRect(tile.right() + 2, tile.bottom() - kMarkSize + 1, kMarkSize, kMarkSize);
}

QRect MarkedGridArea(qreal ratio) {
    return GridArea(ratio)
        .united(ChangedMarkRect(kColumns - 1, ratio))
        .united(DraftMarkRect(kColumns * kRows - 1, ratio));
}

QRect PreviewRect(qreal ratio) {
    return CellInPlace(QPoint(kPreviewLeft + GridGrowth(ratio).width(), kGridTop), ratio);
}

}  // namespace face_grid
