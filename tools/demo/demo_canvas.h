// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "facedata/face_image.h"

namespace marvkao::demo {

// Drawing primitives on one IndexedFaceImage. Every primitive clips to the 64 x 80 picture, so
// shapes may reach past its edges.
class FaceCanvas {
public:
    explicit FaceCanvas(IndexedFaceImage& pixels) : m_pixels(pixels) {}

    void Plot(int x, int y, std::uint8_t colour);
    std::uint8_t At(int x, int y) const;  // colour 0 outside the picture
    void Fill(std::uint8_t colour);
    // Inclusive corners.
    void FillRect(int left, int top, int right, int bottom, std::uint8_t colour);
    void HorizontalLine(int left, int right, int y, std::uint8_t colour);
    void VerticalLine(int x, int top, int bottom, std::uint8_t colour);
    // Pixels whose centre lies inside the ellipse around (centreX, centreY) with the half axes
    // radiusX and radiusY; only rows top ... bottom (inclusive) are painted.
    void FillEllipseRows(int centreX, int centreY, int radiusX, int radiusY, int top, int bottom,
                         std::uint8_t colour);
    void FillEllipse(int centreX, int centreY, int radiusX, int radiusY, std::uint8_t colour);
    // The outline of the same ellipse, one pixel thick.
    void StrokeEllipse(int centreX, int centreY, int radiusX, int radiusY, std::uint8_t colour);
    // The last `rows` rows of the ellipse outline turned up (a smile) or down (a frown).
    void Arc(int centreX, int centreY, int radiusX, int rows, bool opensUp, std::uint8_t colour);
    // Straight line between two points, inclusive.
    void Line(int x0, int y0, int x1, int y1, std::uint8_t colour);

private:
    IndexedFaceImage& m_pixels;
};

}  // namespace marvkao::demo
