// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

// Where the face grid and the preview are painted, in client pixels of the main dialog. These
// do not scale with the dialog font.
namespace face_grid {

inline constexpr int kSlotCount = 15;
inline constexpr int kColumns = 5;

// The 64 x 80 face cell of `slot` (0 ... 14): columns start at 36, 120, 204, 288, 372 and rows
// at 48, 163, 278.
QRect CellRect(int slot);

// The white 68 x 84 tile behind a face: the cell with a 2-pixel margin on every side.
QRect TileRect(int slot);

// The 68 x 18 rectangle under the tile where the face's name is drawn.
QRect NameRect(int slot);

// The open path of the selection frame: 1 pixel outside the face, on the tile's margin.
std::array<QPoint, 5> SelectionFramePath(int slot);

// The slot whose click area (the cell grown by 1 pixel on each side, bounds included) holds
// `point`, or nothing.
std::optional<int> SlotAt(QPoint point);

// The area that holds every tile, frame and name: (34, 46) to (438, 378), right and bottom
// excluded.
QRect GridArea();

// The 5 x 5 square that marks a changed face ("바뀐 얼굴 보기"): 1 pixel right of the tile's top
// right corner, in the gap between the columns, so it covers no pixel of the tile, its frame or
// its name.
QRect ChangedMarkRect(int slot);

// The area of every tile, frame, name and mark: the grid area with the marks beside its last
// column.
QRect MarkedGridArea();

// The 64 x 80 preview of the working picture at (488, 48).
QRect PreviewRect();

}  // namespace face_grid
