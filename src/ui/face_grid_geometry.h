// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

// Where the face grid and the preview are painted, in client pixels of the main dialog. These
// do not scale with the dialog font.
//
// Every function takes the device pixel ratio the dialog is laid out for. A face is shown at a
// whole zoom of device pixels: the ratio rounded to the nearest whole number (halves up), at
// least 1. Its cell is the fewest logical pixels that hold the face at that zoom, so the face
// fills its tile at every scale. At ratios 1 and 2 (and any other whole ratio) the cell is
// 64 x 80 and the grid is the one below; where a cell is larger (1.5, 1.75: a face of 2 device
// pixels per face pixel), the columns, rows and the preview move apart by the growth and the
// dialog grows with them; where it is smaller (1.25: 1 device pixel per face pixel), the cell
// sits in the 64 x 80 place, centred across and at its top.
namespace face_grid {

inline constexpr int kSlotCount = 15;
inline constexpr int kColumns = 5;
inline constexpr int kRows = 3;

// Device pixels per face pixel at `ratio`: the ratio rounded (2.5 -> 3), never below 1.
int WholeZoom(qreal ratio);

// The logical size of a face cell at `ratio`: 64 x 80 at whole ratios.
QSize CellSize(qreal ratio);

// How much wider and taller the grid (and so the dialog) is at `ratio` than at ratio 1; the
// preview is as much lower-reaching as one row grows.
QSize GridGrowth(qreal ratio);
int PreviewGrowth(qreal ratio);

// The face cell of `slot` (0 ... 14): at ratio 1, 64 x 80 with columns at 36, 120, 204, 288,
// 372 and rows at 48, 163, 278.
QRect CellRect(int slot, qreal ratio = 1.0);

// The white tile behind a face: the cell with a 2-pixel margin on every side (68 x 84 at 1).
QRect TileRect(int slot, qreal ratio = 1.0);

// The rectangle under the tile where the face's name is drawn: 18 high, as wide as the tile
// of a 64-pixel place or wider.
QRect NameRect(int slot, qreal ratio = 1.0);

// The open path of the selection frame: 1 pixel outside the face, on the tile's margin.
std::array<QPoint, 5> SelectionFramePath(int slot, qreal ratio = 1.0);

// The slot whose click area (the cell grown by 1 pixel on each side, bounds included) holds
// `point`, or nothing.
std::optional<int> SlotAt(QPoint point, qreal ratio = 1.0);

// The area that holds every tile, frame and name: at ratio 1, (34, 46) to (438, 378), right and
// bottom excluded.
QRect GridArea(qreal ratio = 1.0);

// The 5 x 5 square that marks a changed face ("바뀐 얼굴 보기"): 1 pixel right of the tile's top
// right corner, in the gap between the columns, so it covers no pixel of the tile, its frame or
// its name.
QRect ChangedMarkRect(int slot, qreal ratio = 1.0);

// The 5 x 5 square that marks a face holding a draft: in the same gap as the changed mark, level
// with the tile's bottom edge, so the two marks never cover each other.
QRect DraftMarkRect(int slot, qreal ratio = 1.0);

// The area of every tile, frame, name and mark: the grid area with the marks beside its last
// column.
QRect MarkedGridArea(qreal ratio = 1.0);

// The preview of the working picture: at ratio 1, 64 x 80 at (488, 48); right of the grown grid
// otherwise.
QRect PreviewRect(qreal ratio = 1.0);

}  // namespace face_grid
