// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

#include "facedata/face_image.h"

// Pixel operations on one face (64 x 80 colour indices). Points and areas are in face pixels;
// whatever lies outside the face is left out, so callers may pass points off the face.
namespace marvkao::paint {

// The whole face.
inline QRect FaceArea() { return QRect(0, 0, kFaceWidth, kFaceHeight); }

bool IsOnFace(QPoint point);
// The colour index at `point`; the point must be on the face.
std::uint8_t PixelAt(const IndexedFaceImage& face, QPoint point);
// Sets one pixel; a point off the face changes nothing.
void SetPixel(IndexedFaceImage& face, QPoint point, std::uint8_t colour);

// The rectangle with the opposite corners `corner` and `otherCorner`, both included, whichever
// way round they are given.
QRect RectBetween(QPoint corner, QPoint otherCorner);

// The point at the same height on the other side of the face's vertical centre line.
QPoint MirroredPoint(QPoint point);
// The point in the same column on the other side of the face's horizontal centre line.
QPoint MirroredPointVertically(QPoint point);

// A brush is the rectangle of pixels it covers around the point it is put down at. The square
// brush of `size` x `size` pixels has the point in its middle (or left of and above the middle
// for even sizes); its mirror image is the same square the other way round.
inline constexpr QRect kOnePixel(0, 0, 1, 1);
QRect BrushShape(int size);
// Puts the brush down once at `point`.
void Stamp(IndexedFaceImage& face, QPoint point, std::uint8_t colour, QRect brush);

// The pixels of a straight line from `from` to `to`, both ends included, each pixel touching
// the next one (Bresenham), so a line between two mouse positions leaves no gap. Points far off
// the face are brought near it first.
std::vector<QPoint> LinePoints(QPoint from, QPoint to);
// The brush put down at every pixel of that line.
void DrawLine(IndexedFaceImage& face, QPoint from, QPoint to, std::uint8_t colour,
              QRect brush = kOnePixel);

enum class RectangleStyle { Outline, Filled };
// The rectangle with the opposite corners `corner` and `otherCorner` (both included), its
// outline drawn with the brush.
void DrawRectangle(IndexedFaceImage& face, QPoint corner, QPoint otherCorner, std::uint8_t colour,
                   RectangleStyle style, QRect brush = kOnePixel);
// The ellipse inside that rectangle (touching its four sides), its outline drawn with the brush:
// the pixels of the shape with a neighbour outside it.
void DrawEllipse(IndexedFaceImage& face, QPoint corner, QPoint otherCorner, std::uint8_t colour,
                 RectangleStyle style, QRect brush = kOnePixel);

// Pixels of colour `first` inside `area` become `second` and those of `second` become `first`.
// Returns the number changed.
int SwapColours(IndexedFaceImage& face, std::uint8_t first, std::uint8_t second, QRect area);

// Gives `colour` to the area of equal colour that holds `start`, spreading only to the four
// direct neighbours (never across a diagonal). False when nothing changed (start off the face
// or already of that colour).
bool FloodFill(IndexedFaceImage& face, QPoint start, std::uint8_t colour);

// Every pixel of colour `from` inside `area` becomes `to`. Returns the number changed.
int ReplaceColour(IndexedFaceImage& face, std::uint8_t from, std::uint8_t to, QRect area);

// Mirrors the pixels of `area` left to right / top to bottom.
void FlipHorizontal(IndexedFaceImage& face, QRect area);
void FlipVertical(IndexedFaceImage& face, QRect area);

// Moves the pixels of `area` by (dx, dy); what leaves one side comes back on the other.
void ShiftWrapped(IndexedFaceImage& face, QRect area, int dx, int dy);

// The smallest rectangle that holds every pixel inside `area` (the whole face by default) in
// which `a` and `b` differ; empty when they are equal there.
QRect DifferingArea(const IndexedFaceImage& a, const IndexedFaceImage& b, QRect area = FaceArea());

}  // namespace marvkao::paint
