// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/face_paint_ops.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace marvkao::paint {

namespace {

// Draws and edits straight in the face array, row by row, and keeps no state between calls. The
// area operations cut their rectangle to the face once and then index without checks; an area
// wholly off the face becomes an empty rectangle whose loops never run. Outlines go pixel by pixel
// through Stamp, which does its own cutting. The index computed here is unchecked: with rows of 64
// pixels, x = 64 in row 0 would hit the first pixel of row 1.
std::size_t IndexOf(int x, int y) { return static_cast<std::size_t>(y * kFaceWidth + x); }

}  // namespace

bool IsOnFace(QPoint point) {
    return point.x() >= 0 && point.x() < kFaceWidth && point.y() >= 0 && point.y() < kFaceHeight;
}

std::uint8_t PixelAt(const IndexedFaceImage& face, QPoint point) {
    return face[IndexOf(point.x(), point.y())];
}

void SetPixel(IndexedFaceImage& face, QPoint point, std::uint8_t colour) {
    if (IsOnFace(point)) face[IndexOf(point.x(), point.y())] = colour;
}

// Both corners count as inside, so two equal points give a rectangle of 1 x 1, never an empty one.
QRect RectBetween(QPoint corner, QPoint otherCorner) {
    return QRect(
        QPoint(std::min(corner.x(), otherCorner.x()), std::min(corner.y(), otherCorner.y())),
        QPoint(std::max(corner.x(), otherCorner.x()), std::max(corner.y(), otherCorner.y())));
}

// Column 0 becomes the last column and the other way round. Nothing is clamped, so a point off the
// face stays off it.
QPoint MirroredPoint(QPoint point) { return QPoint(kFaceWidth - 1 - point.x(), point.y()); }

QPoint MirroredPointVertically(QPoint point) {
    return QPoint(point.x(), kFaceHeight - 1 - point.y());
}

// Size 3 covers offsets -1 to 1; size 4 covers -1 to 2, the extra pixel lying right of and below
// the point.
QRect BrushShape(int size) {
    const int before = (size - 1) / 2;
    return QRect(-before, -before, size, size);
}

void Stamp(IndexedFaceImage& face, QPoint point, std::uint8_t colour, QRect brush) {
    if (brush.width() == 1 && brush.height() == 1) {
        SetPixel(face, point + brush.topLeft(), colour);
        return;
    }
    // Cutting here is what makes the unchecked writes below legal when the brush hangs over the
    // border.
    const QRect area = brush.translated(point).intersected(FaceArea());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) face[IndexOf(x, y)] = colour;
    }
}

std::vector<QPoint> LinePoints(QPoint from, QPoint to) {
    // Mouse positions far off the face are brought near it first, so the walk stays short.
    const auto clampNear = [](QPoint p) {
        // Each axis is clamped by itself, to one face-size range that reaches four faces out on
        // either side. A line that ends beyond it therefore changes its slope.
        return QPoint(std::clamp(p.x(), -4 * kFaceWidth, 5 * kFaceWidth),
                      std::clamp(p.y(), -4 * kFaceHeight, 5 * kFaceHeight));
    };
    QPoint current = clampNear(from);
    const QPoint end = clampNear(to);
    const int dx = std::abs(end.x() - current.x());
    const int dy = -std::abs(end.y() - current.y());
    const int stepX = current.x() < end.x() ? 1 : -1;
    const int stepY = current.y() < end.y() ? 1 : -1;
    // dy is kept negative, so one sum tracks both axes. From (0,0) to (3,1): dx = 3, dy = -1,
    // error = 2, and the walk visits (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    while (true) {
        points.push_back(current);
        if (current == end) break;
        // Taken once before either step, so that both tests judge the same error. When both pass,
        // the line moves diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            current.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            current.ry() += stepY;
        }
    }
    return points;
}

void DrawLine(IndexedFaceImage& face, QPoint from, QPoint to, std::uint8_t colour, QRect brush) {
    for (const QPoint point : LinePoints(from, to)) Stamp(face, point, colour, brush);
}

void DrawRectangle(IndexedFaceImage& face, QPoint corner, QPoint otherCorner, std::uint8_t colour,
                   RectangleStyle style, QRect brush) {
    const QRect shape = RectBetween(corner, otherCorner);
    if (style == RectangleStyle::Filled) {
        const QRect area = shape.intersected(FaceArea());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) face[IndexOf(x, y)] = colour;
        }
        // A one-pixel outline would only repaint the border of the fill. A wider brush also
        // reaches past the corners, so it still needs the four lines.
        if (brush.width() <= 1 && brush.height() <= 1) return;
    }
    // The edges are level or upright, so the clamping in LinePoints can shorten them but not tilt
    // them.
    DrawLine(face, shape.topLeft(), shape.topRight(), colour, brush);
    DrawLine(face, shape.bottomLeft(), shape.bottomRight(), colour, brush);
    DrawLine(face, shape.topLeft(), shape.bottomLeft(), colour, brush);
    DrawLine(face, shape.topRight(), shape.bottomRight(), colour, brush);
}

void DrawEllipse(IndexedFaceImage& face, QPoint corner, QPoint otherCorner, std::uint8_t colour,
                 RectangleStyle style, QRect brush) {
    const QRect box = RectBetween(corner, otherCorner);
    // Pixels whose middle lies inside the ellipse that touches the box's outer edges.
    const double centreX = box.left() + box.width() / 2.0;
    const double centreY = box.top() + box.height() / 2.0;
    const double radiusX = box.width() / 2.0;
    const double radiusY = box.height() / 2.0;
    // Tests the middle of the pixel, hence the 0.5. In a 4 x 4 box the corner pixel gives 0.75² +
    // 0.75² = 1.125 and is out; its neighbour in the row gives 0.25² + 0.75² = 0.625 and is in.
    // The box is at least one pixel wide and high, so no radius is zero.
    const auto inside = [&](int x, int y) {
        if (!box.contains(x, y)) return false;
        const double dx = (x + 0.5 - centreX) / radiusX;
        const double dy = (y + 0.5 - centreY) / radiusY;
        return dx * dx + dy * dy <= 1.0;
    };
    // Boxes far off the face are cut to the part that can reach it.
    const int margin = std::max(brush.width(), brush.height());
    // The margin keeps edge pixels just off the face whose brush still reaches onto it. The edge
    // test goes on using the whole box, so the cut creates no false edge.
    const QRect reach = box.intersected(FaceArea().adjusted(-margin, -margin, margin, margin));
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        for (int x = reach.left(); x <= reach.right(); ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge) {
                Stamp(face, QPoint(x, y), colour, brush);
            } else if (style == RectangleStyle::Filled) {
                SetPixel(face, QPoint(x, y), colour);
            }
        }
    }
}

int SwapColours(IndexedFaceImage& face, std::uint8_t first, std::uint8_t second, QRect area) {
    if (first == second) return 0;
    const QRect inside = area.intersected(FaceArea());
    int changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            std::uint8_t& pixel = face[IndexOf(x, y)];
            // Both colours are handled in one visit to each pixel. Two replacements one after the
            // other would merge them into a single colour.
            if (pixel == first) {
                pixel = second;
            } else if (pixel == second) {
                pixel = first;
            } else {
                continue;
            }
            ++changed;
        }
    }
    return changed;
}

bool FloodFill(IndexedFaceImage& face, QPoint start, std::uint8_t colour) {
    if (!IsOnFace(start)) return false;
    const std::uint8_t target = PixelAt(face, start);
    // Without this exit, filled pixels would still match the target and be pushed again without
    // end.
    if (target == colour) return false;
    std::vector<QPoint> pending{start};
    // A pixel is coloured when it is pushed, not when it is popped, so it enters the list only
    // once.
    face[IndexOf(start.x(), start.y())] = colour;
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = point + step;
            if (!IsOnFace(next) || PixelAt(face, next) != target) continue;
            face[IndexOf(next.x(), next.y())] = colour;
            pending.push_back(next);
        }
    }
    return true;
}

int ReplaceColour(IndexedFaceImage& face, std::uint8_t from, std::uint8_t to, QRect area) {
    const QRect inside = area.intersected(FaceArea());
    int changed = 0;
    if (from == to) return 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            std::uint8_t& pixel = face[IndexOf(x, y)];
            if (pixel != from) continue;
            pixel = to;
            ++changed;
        }
    }
    return changed;
}

void FlipHorizontal(IndexedFaceImage& face, QRect area) {
    const QRect inside = area.intersected(FaceArea());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // The axis is the middle of the part on the face. Columns 2 to 6 swap 2 with 6 and 3 with
        // 5, and column 4 stays.
        for (int left = inside.left(), right = inside.right(); left < right; ++left, --right) {
            std::swap(face[IndexOf(left, y)], face[IndexOf(right, y)]);
        }
    }
}

void FlipVertical(IndexedFaceImage& face, QRect area) {
    const QRect inside = area.intersected(FaceArea());
    for (int top = inside.top(), bottom = inside.bottom(); top < bottom; ++top, --bottom) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            std::swap(face[IndexOf(x, top)], face[IndexOf(x, bottom)]);
        }
    }
}

void ShiftWrapped(IndexedFaceImage& face, QRect area, int dx, int dy) {
    const QRect inside = area.intersected(FaceArea());
    if (inside.isEmpty()) return;
    // Sources and targets overlap, so the pixels are read from an untouched copy.
    const IndexedFaceImage before = face;
    const int width = inside.width();
    const int height = inside.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The remainder of a negative number is negative in C++, so the width is added and the
            // remainder taken again: width 8, x = 1, dx = -3 gives -2, then 6.
            const int toX = ((x + dx) % width + width) % width;
            const int toY = ((y + dy) % height + height) % height;
            face[IndexOf(inside.left() + toX, inside.top() + toY)] =
                before[IndexOf(inside.left() + x, inside.top() + y)];
        }
    }
}

QRect DifferingArea(const IndexedFaceImage& a, const IndexedFaceImage& b, QRect area) {
    area = area.intersected(FaceArea());
    // The bounds start inside out, so the first difference sets all four; right stays -1 when
    // there is none.
    int left = kFaceWidth, right = -1, top = kFaceHeight, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto rowStart = static_cast<std::ptrdiff_t>(IndexOf(area.left(), y));
        const auto rowEnd = rowStart + area.width();
        if (std::equal(a.begin() + rowStart, a.begin() + rowEnd, b.begin() + rowStart)) continue;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a[IndexOf(x, y)] == b[IndexOf(x, y)]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace marvkao::paint
