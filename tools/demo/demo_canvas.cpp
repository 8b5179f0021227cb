// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/demo_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace marvkao::demo {

namespace {

// Paints shapes in colour indices on a picture it does not own, using whole-number arithmetic
// only. Lines, rectangles, ellipses and arcs all end in Plot, which drops pixels outside the
// picture, so no shape needs clipping of its own; Fill alone writes the whole array directly.
// Filled and stroked ellipses share one inside test, so an outline falls on the border pixels of
// the matching fill. Later calls overwrite earlier ones, so call order decides the layering.
bool InsidePicture(int x, int y) { return x >= 0 && x < kFaceWidth && y >= 0 && y < kFaceHeight; }

// True when the centre of pixel (x, y) lies inside the ellipse (integer arithmetic, so the
// result is the same on every machine).
bool InsideEllipse(int x, int y, int centreX, int centreY, int radiusX, int radiusY) {
    // Doubling the distances keeps a half axis of radius + 0.5 whole. With radiusX 3, rx is 7: on
    // the centre row an offset of 3 gives dx 6 and is inside, an offset of 4 gives 8 and is not.
    const long dx = 2L * (x - centreX);
    const long dy = 2L * (y - centreY);
    const long rx = 2L * radiusX + 1;
    const long ry = 2L * radiusY + 1;
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

}  // namespace

void FaceCanvas::Plot(int x, int y, std::uint8_t colour) {
    if (InsidePicture(x, y)) m_pixels[static_cast<std::size_t>(y * kFaceWidth + x)] = colour;
}

std::uint8_t FaceCanvas::At(int x, int y) const {
    return InsidePicture(x, y) ? m_pixels[static_cast<std::size_t>(y * kFaceWidth + x)] : 0;
}

void FaceCanvas::Fill(std::uint8_t colour) { m_pixels.fill(colour); }

void FaceCanvas::FillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
    for (int y = top; y <= bottom; ++y) HorizontalLine(left, right, y, colour);
}

void FaceCanvas::HorizontalLine(int left, int right, int y, std::uint8_t colour) {
    for (int x = left; x <= right; ++x) Plot(x, y, colour);
}

void FaceCanvas::VerticalLine(int x, int top, int bottom, std::uint8_t colour) {
    for (int y = top; y <= bottom; ++y) Plot(x, y, colour);
}

void FaceCanvas::FillEllipseRows(int centreX, int centreY, int radiusX, int radiusY, int top,
                                 int bottom, std::uint8_t colour) {
    // A band that misses the ellipse leaves firstRow greater than lastRow, so nothing is painted.
    const int firstRow = std::max(top, centreY - radiusY);
    const int lastRow = std::min(bottom, centreY + radiusY);
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = centreX - radiusX; x <= centreX + radiusX; ++x) {
            if (InsideEllipse(x, y, centreX, centreY, radiusX, radiusY)) Plot(x, y, colour);
        }
    }
}

void FaceCanvas::FillEllipse(int centreX, int centreY, int radiusX, int radiusY,
                             std::uint8_t colour) {
    FillEllipseRows(centreX, centreY, radiusX, radiusY, centreY - radiusY, centreY + radiusY,
                    colour);
}

void FaceCanvas::StrokeEllipse(int centreX, int centreY, int radiusX, int radiusY,
                               std::uint8_t colour) {
    for (int y = centreY - radiusY; y <= centreY + radiusY; ++y) {
        for (int x = centreX - radiusX; x <= centreX + radiusX; ++x) {
            if (!InsideEllipse(x, y, centreX, centreY, radiusX, radiusY)) continue;
            // One direct neighbour outside is enough. Diagonal neighbours are not tested, which
            // keeps the outline thin.
            const bool onEdge = !InsideEllipse(x - 1, y, centreX, centreY, radiusX, radiusY) ||
                                !InsideEllipse(x + 1, y, centreX, centreY, radiusX, radiusY) ||
                                !InsideEllipse(x, y - 1, centreX, centreY, radiusX, radiusY) ||
                                !InsideEllipse(x, y + 1, centreX, centreY, radiusX, radiusY);
            if (onEdge) Plot(x, y, colour);
        }
    }
}

void FaceCanvas::Arc(int centreX, int centreY, int radiusX, int rows, bool opensUp,
                     std::uint8_t colour) {
    // The lower (or upper) rim of an ellipse as tall as `rows` with its centre on `centreY`.
    const int radiusY = std::max(rows, 1);
    for (int x = centreX - radiusX; x <= centreX + radiusX; ++x) {
        const long dx = x - centreX;
        // The extra 1 keeps rx * rx - dx * dx above zero in the end columns.
        const long rx = radiusX + 1;
        // Height of the rim at this column, rounded: radiusY * sqrt(1 - dx^2 / rx^2).
        int depth = 0;
        // Finds the largest depth that fits without a square root. For radiusX 5 and 2 rows, rx is
        // 6: the middle column reaches 2 (144 <= 144), the columns beside it stop at 1 (144 >
        // 140).
        while (depth < radiusY && (depth + 1L) * (depth + 1L) * rx * rx <=
                                      static_cast<long>(radiusY) * radiusY * (rx * rx - dx * dx)) {
            ++depth;
        }
        Plot(x, opensUp ? centreY + depth : centreY - depth, colour);
    }
}

void FaceCanvas::Line(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        Plot(x0, y0, colour);
        // Tested after Plot, so the end point is painted and equal ends give one pixel.
        if (x0 == x1 && y0 == y1) return;
        // Both tests use the error from before either step, so one pass can move diagonally: (0,
        // 0) to (3, 1) paints (0, 0), (1, 0), (2, 1), (3, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

}  // namespace marvkao::demo
