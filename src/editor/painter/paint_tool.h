// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "facedata/face_image.h"

class QPainter;

namespace marvkao::paint {

class FacePainter;

// The tools of the painter, in the order of the palette.
enum class PaintTool {
    Pencil,
    Eraser,
    Line,
    Rectangle,
    FilledRectangle,
    Ellipse,
    FilledEllipse,
    Fill,
    Eyedropper,
    ReplaceColour,
    Select,
};

// The two colours in hand: the primary on the left mouse button, the secondary on the right.
enum class ColourSlot { Primary, Secondary };

// One stroke of the mouse, from press to release, in face pixels.
struct ToolStroke {
    ColourSlot slot = ColourSlot::Primary;
    std::uint8_t colour = 0;  // the colour of `slot` at the press
    QPoint start;
    QPoint last;
    QRect shape;  // the pixels the shape shown last may cover
    IndexedFaceImage before{};
    IndexedFaceImage working{};
    std::vector<QPoint> path;  // the pixels of a freehand line, in order
    bool moving = false;       // the stroke drags the floating selection
};

// A drawing tool: what it is called, its key, cursor and icon, and what a stroke does. A tool
// keeps no state of its own between calls; the stroke carries it. Tools that draw (Draws())
// change `stroke.working` and show it; the painter records the stroke as one undo step on
// release and puts the picture back if the stroke is cancelled.
class Tool {
public:
    virtual ~Tool() = default;

    virtual PaintTool Id() const = 0;
    // The translated name, for menus, tooltips and the undo step.
    virtual QString Name() const = 0;
    virtual QKeySequence Key() const = 0;
    // The cursor on the canvas: Qt::BitmapCursor for one made of the tool's icon beside a cross,
    // else a cursor of the system.
    virtual Qt::CursorShape Cursor() const { return Qt::BitmapCursor; }
    // The icon in the square 0, 0 ... `size`, `size` of `painter` (device pixels), in the
    // painter's pen and brush colour; drawn at the size asked for, so crisp at every scale.
    virtual void DrawIcon(QPainter& painter, int size) const = 0;
    // The text of the undo step a stroke makes.
    virtual QString StepText() const { return Name(); }
    virtual bool Draws() const { return false; }

    virtual void Press(FacePainter& painter, ToolStroke& stroke) const = 0;
    virtual void Move(FacePainter& painter, ToolStroke& stroke, QPoint point) const;
};

// Every tool, in palette order: the one table of tools.
const std::vector<const Tool*>& Tools();
const Tool& ToolFor(PaintTool id);

}  // namespace marvkao::paint
