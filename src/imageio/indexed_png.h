// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An 8-bit palette picture as a PNG file, written here rather than by Qt's image writer for
// pictures made in one go and large (a face pack's preview): the rows are asked for one at a
// time and deflated as they come (no picture of the whole is held), no image plugins are looked
// up, the file is made in one buffer sized ahead, and zlib's run-length strategy suits pictures
// of few colours in long runs and costs little on any others.

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <functional>
#include <span>

namespace marvkao {

// Fills `row` (the picture's width of colour indexes) with the pixels of row `y`; asked for
// y = 0, 1, ... in order.
using IndexedRowSource = std::function<void(int y, std::span<uchar> row)>;

// A `width` x `height` picture of the colours `colours` (1 to 256 of them) as PNG bytes: colour
// type 3, 8 bits, rows unfiltered. Empty for an empty picture, a wrong colour count, or when
// zlib fails.
QByteArray EncodeIndexedPng(int width, int height, const QList<QRgb>& colours,
                            const IndexedRowSource& rows);

}  // namespace marvkao
