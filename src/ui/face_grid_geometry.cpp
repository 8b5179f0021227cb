// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_grid_geometry.h"

#include "facedata/face_image.h"

namespace face_grid {
namespace {

constexpr std::array<int, kColumns> kColumnLeft = {36, 120, 204, 288, 372};
constexpr std::array<int, 3> kRowTop = {48, 163, 278};
constexpr int kTileMargin = 2;
constexpr int kNameHeight = 18;
constexpr int kMarkSize = 5;

}  // namespace

QRect CellRect(int slot) {
    const int left = kColumnLeft[static_cast<std::size_t>(slot % kColumns)];
    const int top = kRowTop[static_cast<std::size_t>(slot / kColumns)];
    return QRect(left, top, marvkao::kFaceWidth, marvkao::kFaceHeight);
}

QRect TileRect(int slot) {
    return CellRect(slot).adjusted(-kTileMargin, -kTileMargin, kTileMargin, kTileMargin);
}

QRect NameRect(int slot) {
    const QRect tile = TileRect(slot);
    return QRect(tile.left(), tile.bottom() + 1, tile.width(), kNameHeight);
}

std::array<QPoint, 5> SelectionFramePath(int slot) {
    const QRect cell = CellRect(slot);
    const int left = cell.left() - 1;
    const int right = cell.left() + 65;
    const int top = cell.top() - 1;
    const int bottom = cell.top() + 81;
    return {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom),
            QPoint(left, top - 1)};
}

std::optional<int> SlotAt(QPoint point) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Windows-style cell: right = left + 64, bottom = top + 80; the click area runs from
        // left - 1 to right + 1 and from top - 1 to bottom + 1, both bounds included.
        const QRect cell = CellRect(slot);
        const QRect clickArea(
            QPoint(cell.left() - 1, cell.top() - 1),
            QPoint(cell.left() + marvkao::kFaceWidth + 1, cell.top() + marvkao::kFaceHeight + 1));
        if (clickArea.contains(point)) return slot;
    }
    return std::nullopt;
}

QRect GridArea() { return QRect(QPoint(34, 46), QPoint(437, 377)); }

QRect ChangedMarkRect(int slot) {
    const QRect tile = TileRect(slot);
    return QRect(tile.right() + 2, tile.top(), kMarkSize, kMarkSize);
}

QRect MarkedGridArea() { return GridArea().united(ChangedMarkRect(kColumns - 1)); }

QRect PreviewRect() { return QRect(488, 48, marvkao::kFaceWidth, marvkao::kFaceHeight); }

}  // namespace face_grid
