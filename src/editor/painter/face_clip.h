// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "facedata/face_image.h"

namespace marvkao::paint {

// A rectangle of face pixels taken out of a face (copy, cut) or made from a picture on the
// clipboard, ready to be pasted into any face.
struct FaceClip {
    QSize size;                        // width and height in pixels
    std::vector<std::uint8_t> pixels;  // colour indices, row by row, top row first

    bool IsEmpty() const { return size.isEmpty(); }
    std::uint8_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * size.width() + x)];
    }
};

// The pixels of `area` (clipped to the face). Empty when nothing of it lies on the face.
FaceClip CopyArea(const IndexedFaceImage& face, QRect area);

// Puts `clip` into `face` with its top-left pixel at `corner`; what would fall off the face is
// left out. Returns the face pixels it covered (empty when none).
QRect PasteClip(IndexedFaceImage& face, const FaceClip& clip, QPoint corner);

// A picture of any size mapped to the face colours the way imported pictures are: a face
// colour keeps its index, any other colour takes the nearest face colour, alpha is ignored.
// Only the top-left 64 x 80 pixels are taken, since no paste can use more. A null picture
// gives an empty clip.
FaceClip ClipFromImage(const QImage& image);

// The clip as a picture in the face colours, for the system clipboard.
QImage ClipToImage(const FaceClip& clip);

}  // namespace marvkao::paint
