// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/face_clip.h"

#include <algorithm>

#include "editor/painter/face_paint_ops.h"
#include "picture/palette_mapping.h"

namespace marvkao::paint {

// Moves rectangles of palette indexes between faces, clips and Qt images. A clip holds its size
// and its pixels row by row from the top left; CopyArea and ClipFromImage fill it in that order,
// and PasteClip and ClipToImage read it back through At.
FaceClip CopyArea(const IndexedFaceImage& face, QRect area) {
    const QRect inside = area.intersected(FaceArea());
    FaceClip clip;
    if (inside.isEmpty()) return clip;
    clip.size = inside.size();
    clip.pixels.reserve(static_cast<std::size_t>(inside.width() * inside.height()));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            clip.pixels.push_back(PixelAt(face, QPoint(x, y)));
        }
    }
    return clip;
}

QRect PasteClip(IndexedFaceImage& face, const FaceClip& clip, QPoint corner) {
    // A corner may lie outside the face. At x = -3 a clip 10 wide covers columns 0 to 6, and the
    // first pixel read is clip column 3. With no overlap the rectangle is empty and nothing is
    // drawn.
    const QRect covered = QRect(corner, clip.size).intersected(FaceArea());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            SetPixel(face, QPoint(x, y), clip.At(x - corner.x(), y - corner.y()));
        }
    }
    return covered;
}

FaceClip ClipFromImage(const QImage& image) {
    FaceClip clip;
    if (image.isNull()) return clip;
    const int width = std::min(image.width(), kFaceWidth);
    // A larger picture is cut to its top left part, not scaled.
    const int height = std::min(image.height(), kFaceHeight);
    // Only the part used is converted: a large picture is not copied whole.
    const QImage argb = image.copy(0, 0, width, height).convertToFormat(QImage::Format_ARGB32);
    clip.size = QSize(width, height);
    clip.pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        // ARGB32 stores one QRgb per pixel, which is what makes this cast valid.
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) clip.pixels.push_back(NearestFaceColour(line[x]));
    }
    return clip;
}

QImage ClipToImage(const FaceClip& clip) {
    if (clip.IsEmpty()) return QImage();
    QImage image(clip.size, QImage::Format_RGB32);
    const auto colours = FacePaletteArgb();
    for (int y = 0; y < clip.size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < clip.size.width(); ++x) {
            const std::uint8_t index = clip.At(x, y);
            // Only indexes 0 to 7 are looked up; a higher one takes colour 0, which keeps the
            // lookup within those eight.
            line[x] = colours[index <= 7 ? index : 0];
        }
    }
    return image;
}

}  // namespace marvkao::paint
