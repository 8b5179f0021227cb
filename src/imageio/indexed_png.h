// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An 8-bit palette picture as a PNG file, written here rather than by Qt's image writer for
// pictures made in one go and large (a face pack's preview): no image plugins are looked up,
// the file is made in one buffer sized ahead, and the rows are deflated with zlib's run-length
// strategy, which suits pictures of few colours in long runs and costs little on any others.

#include <QByteArray>
#include <QImage>

namespace marvkao {

// `image` (QImage::Format_Indexed8, its colour table at most 256 colours) as PNG bytes: colour
// type 3, 8 bits, rows unfiltered. Empty for another format, a null picture, or when zlib fails.
QByteArray EncodeIndexedPng(const QImage& image);

}  // namespace marvkao
