// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "editor/painter/face_painter.h"
#include "editor/painter/paint_tool.h"

namespace marvkao::paint {

namespace {

// Gives the painter its tools, each of which turns a mouse stroke into pixels, a colour choice or
// a selection. What a stroke needs between calls lives in ToolStroke, whose `before`, `start` and
// `last` must be set before Press. The pencil, eraser and shapes draw into `stroke.working`
// through DrawSymmetric, which repeats the drawing for the mirror images, and show it with
// ShowStroke. Fill and colour replacement do all their work in Press and hand the result to Change
// themselves. The eyedropper and the selection tool act on the painter's own colours, selection
// and floating pixels.
constexpr std::uint8_t kColourCount = 8;

// Looked up at each call, so a name follows the translator installed at that moment. The literal
// has to be marked with QT_TRANSLATE_NOOP in this same context for lupdate to collect it; a text
// without a translation comes back as it is.
QString Text(const char* source) { return QCoreApplication::translate("PaintTools", source); }

// Icons are drawn on a grid of 16 x 16 units scaled to the size asked for.
void UseIconGrid(QPainter& painter, int size) {
    // The pen scales with the grid: at size 32 the factor is 2, and the 1.5 wide pen draws 3
    // pixels. Nothing is restored here, so a second call on the same painter would multiply the
    // two scales.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    QPen pen = painter.pen();
    pen.setWidthF(1.5);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

// A and c lie diagonally to each other and b on the corner between them: the L of a freehand
// line that a pixel-perfect line leaves out.
bool IsCornerBetween(QPoint a, QPoint b, QPoint c) {
    // With a at (0, 0) and c at (1, 1), b may be (1, 0) or (0, 1). A straight run such as (0, 0),
    // (1, 0), (2, 0) fails, as its ends are 2 apart on one axis and 0 on the other.
    return std::abs(a.x() - c.x()) == 1 && std::abs(a.y() - c.y()) == 1 &&
           (b == QPoint(a.x(), c.y()) || b == QPoint(c.x(), a.y()));
}

// Adds to `stroke.working` at every move instead of starting again from `before`. The eraser
// inherits this whole path and differs in its colour and in UsesPixelPerfect.
class PencilTool : public Tool {
public:
    PaintTool Id() const override { return PaintTool::Pencil; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "연필")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_B); }
    bool Draws() const override { return true; }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        QPainterPath body;
        body.moveTo(3, 13);
        body.lineTo(4, 10);
        body.lineTo(11, 3);
        body.lineTo(13, 5);
        body.lineTo(6, 12);
        body.closeSubpath();
        painter.drawPath(body);
        painter.drawLine(QPointF(9.5, 4.5), QPointF(11.5, 6.5));
    }
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        Move(painter, stroke, stroke.start);
    }
    void Move(FacePainter& painter, ToolStroke& stroke, QPoint point) const override {
        // Holds for a brush of one pixel only: a wider brush also covers the neighbours of a
        // corner, so putting back the corner pixel alone would not thin the line.
        const bool perfect =
            UsesPixelPerfect() && painter.PixelPerfect() && painter.BrushSize() == 1;
        QRect changed = painter.SymmetricArea(stroke.last, point);
        for (const QPoint pixel : LinePoints(stroke.last, point)) {
            std::vector<QPoint>& path = stroke.path;
            // A segment that starts on the pixel the last one ended on would enter it twice. The
            // corner test looks at the last three entries, so a repeated pixel among them would
            // hide an L-shaped step.
            if (!path.empty() && path.back() == pixel) continue;
            path.push_back(pixel);
            // The brush is asked for per image because one of even side, say 2, cannot be centred
            // on a pixel; its mirror image has to reach to the other side of the mapped point.
            painter.DrawSymmetric(stroke.working, [&](IndexedFaceImage& face, PointMap map) {
                Stamp(face, map(pixel), stroke.colour, painter.MappedBrush(map));
            });
            const std::size_t count = path.size();
            // The corner shows only once the pixel after it is known, so it is drawn first and
            // taken back one pixel later. Three entries are needed for that.
            if (!perfect || count < 3 ||
                !IsCornerBetween(path[count - 3], path[count - 2], path[count - 1])) {
                continue;
            }
            const QPoint corner = path[count - 2];
            // Takes the corner back by copying its pixel from the picture before the stroke, in
            // each mirror image. A stroke may run past the edge, so an image off the face is
            // passed over before any pixel is read or set.
            painter.DrawSymmetric(stroke.working, [&](IndexedFaceImage& face, PointMap map) {
                const QPoint image = map(corner);
                if (IsOnFace(image)) SetPixel(face, image, PixelAt(stroke.before, image));
            });
            changed |= painter.SymmetricArea(corner, corner);
            // The corner must leave the path too. After (0, 0), (1, 0), (1, 1) the path keeps (0,
            // 0), (1, 1). If (1, 0) stayed, the next pixel (2, 1) would make (1, 1) look like a
            // corner as well, and the line would lose a pixel it needs.
            path.erase(path.end() - 2);
        }
        painter.Document().ShowStroke(stroke.working, changed);
        stroke.last = point;
    }

protected:
    virtual bool UsesPixelPerfect() const { return true; }
};

// The pencil with the other colour: the secondary on the left button, the primary on the right.
class EraserTool : public PencilTool {
public:
    PaintTool Id() const override { return PaintTool::Eraser; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "지우개")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_E); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        QPainterPath block;
        block.moveTo(2, 10);
        block.lineTo(8, 4);
        block.lineTo(13, 9);
        block.lineTo(8, 14);
        block.lineTo(6, 14);
        block.closeSubpath();
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(block);
        painter.drawLine(QPointF(5, 7), QPointF(10.5, 12));
    }
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        // Set before the pencil's Press, which already draws the first pixel in `stroke.colour`.
        // With primary 7 and secondary 0, a stroke of the primary slot draws 0 and one of the
        // secondary slot draws 7.
        stroke.colour = painter.Colour(stroke.slot == ColourSlot::Primary ? ColourSlot::Secondary
                                                                          : ColourSlot::Primary);
        PencilTool::Press(painter, stroke);
    }

protected:
    // The eraser thus clears every pixel the mouse passes, corners included, even while the
    // painter's pixel-perfect setting is on.
    bool UsesPixelPerfect() const override { return false; }
};

// A shape from the press to the mouse, drawn anew on the picture before the stroke at every move.
class ShapeTool : public Tool {
public:
    bool Draws() const override { return true; }
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        Move(painter, stroke, stroke.start);
    }
    void Move(FacePainter& painter, ToolStroke& stroke, QPoint point) const override {
        stroke.working = stroke.before;
        painter.DrawSymmetric(stroke.working, [&](IndexedFaceImage& face, PointMap map) {
            DrawShape(face, map(stroke.start), map(point), stroke.colour, painter.MappedBrush(map));
        });
        const QRect area = painter.SymmetricArea(stroke.start, point);
        // The area shown joins the last shape's with the new one's. When a box shrinks from 10
        // pixels wide to 4, the 6 it gave up must be shown again too, or the old outline would
        // stay visible. At the press `stroke.shape` is still a null rectangle, which adds nothing
        // to the union.
        painter.Document().ShowStroke(stroke.working, stroke.shape | area);
        stroke.shape = area;
        stroke.last = point;
    }

protected:
    // Called once per image with the corners already mapped. `from` is the press, not the top
    // left: it may lie right of or below `to`, through the drag or through mirroring.
    virtual void DrawShape(IndexedFaceImage& face, QPoint from, QPoint to, std::uint8_t colour,
                           QRect brush) const = 0;
};

class LineTool : public ShapeTool {
public:
    PaintTool Id() const override { return PaintTool::Line; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "직선")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_L); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        painter.drawLine(QPointF(3, 13), QPointF(13, 3));
    }

protected:
    void DrawShape(IndexedFaceImage& face, QPoint from, QPoint to, std::uint8_t colour,
                   QRect brush) const override {
        DrawLine(face, from, to, colour, brush);
    }
};

// A rectangle or an ellipse in the box from the press to the mouse, outlined or filled.
struct BoxShape {
    PaintTool id;
    const char* name;      // source text, translated in the context "PaintTools"
    const char* stepText;  // the same
    QKeyCombination key;
    RectangleStyle style;
    bool round;  // an ellipse
};

// One class for the four box tools; what tells them apart comes from the BoxShape constants below,
// so another box tool needs a constant and an entry in Tools(), not a class.
class BoxShapeTool : public ShapeTool {
public:
    explicit BoxShapeTool(const BoxShape& shape) : m_shape(shape) {}
    PaintTool Id() const override { return m_shape.id; }
    QString Name() const override { return Text(m_shape.name); }
    QString StepText() const override { return Text(m_shape.stepText); }
    QKeySequence Key() const override { return QKeySequence(m_shape.key); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        // Only the outline clears the brush. A filled shape keeps the one the caller set on the
        // painter, which is what fills the icon.
        if (m_shape.style == RectangleStyle::Outline) painter.setBrush(Qt::NoBrush);
        if (m_shape.round) {
            painter.drawEllipse(QRectF(2.5, 4, 11, 8));
        } else {
            painter.drawRect(QRectF(3, 4, 10, 8));
        }
    }

protected:
    void DrawShape(IndexedFaceImage& face, QPoint from, QPoint to, std::uint8_t colour,
                   QRect brush) const override {
        if (m_shape.round) {
            DrawEllipse(face, from, to, colour, m_shape.style, brush);
        } else {
            DrawRectangle(face, from, to, colour, m_shape.style, brush);
        }
    }

private:
    BoxShape m_shape;
};

constexpr BoxShape kRectangle{PaintTool::Rectangle,
                              QT_TRANSLATE_NOOP("PaintTools", "사각형"),
                              QT_TRANSLATE_NOOP("PaintTools", "사각형"),
                              Qt::Key_R,
                              RectangleStyle::Outline,
                              false};
// Its step text is that of the outlined rectangle, so both read the same in the undo history,
// while the names in the palette differ. The two ellipses do likewise.
constexpr BoxShape kFilledRectangle{PaintTool::FilledRectangle,
                                    QT_TRANSLATE_NOOP("PaintTools", "채운 사각형"),
                                    QT_TRANSLATE_NOOP("PaintTools", "사각형"),
                                    Qt::SHIFT | Qt::Key_R,
                                    RectangleStyle::Filled,
                                    false};
constexpr BoxShape kEllipse{PaintTool::Ellipse,
                            QT_TRANSLATE_NOOP("PaintTools", "타원"),
                            QT_TRANSLATE_NOOP("PaintTools", "타원"),
                            Qt::Key_U,
                            RectangleStyle::Outline,
                            true};
constexpr BoxShape kFilledEllipse{PaintTool::FilledEllipse,
                                  QT_TRANSLATE_NOOP("PaintTools", "채운 타원"),
                                  QT_TRANSLATE_NOOP("PaintTools", "타원"),
                                  Qt::SHIFT | Qt::Key_U,
                                  RectangleStyle::Filled,
                                  true};

// Leaves Draws() false, since the fill is complete at the press and goes to the document through
// Change; later moves reach the empty Tool::Move.
class FillTool : public Tool {
public:
    PaintTool Id() const override { return PaintTool::Fill; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "채우기")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_G); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        QPainterPath bucket;
        bucket.moveTo(3, 7);
        bucket.lineTo(8, 2);
        bucket.lineTo(13, 7);
        bucket.lineTo(8, 12);
        bucket.closeSubpath();
        painter.drawPath(bucket);
        painter.drawEllipse(QRectF(12, 10, 2.5, 3.5));
    }
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        IndexedFaceImage face = painter.Document().Picture();
        // The mirror images fill one after another in the same copy, each on the result of those
        // before it, and the copy is handed over once, so all of them make one change.
        painter.DrawSymmetric(face, [&](IndexedFaceImage& target, PointMap map) {
            FloodFill(target, map(stroke.start), stroke.colour);
        });
        painter.Document().Change(face, Name());
    }
};

class EyedropperTool : public Tool {
public:
    PaintTool Id() const override { return PaintTool::Eyedropper; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "스포이트")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_I); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        painter.drawLine(QPointF(3, 13), QPointF(9, 7));
        painter.drawEllipse(QRectF(9, 3, 4, 4));
    }
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        Move(painter, stroke, stroke.start);
    }
    void Move(FacePainter& painter, ToolStroke& stroke, QPoint point) const override {
        // Dragging off the face keeps the colour picked last.
        if (!IsOnFace(point)) return;
        const std::uint8_t colour = PixelAt(painter.Document().Picture(), point);
        // SetColour refuses anything above 7, which would leave the slot at its old colour. A
        // pixel holding 12, for instance, picks 0 instead.
        painter.SetColour(stroke.slot, colour < kColourCount ? colour : 0);
    }
};

class ReplaceColourTool : public Tool {
public:
    PaintTool Id() const override { return PaintTool::ReplaceColour; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "색 바꾸기")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_C); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(2.5, 2.5, 6, 6));
        painter.fillRect(QRectF(7.5, 7.5, 6, 6), painter.pen().color());
    }
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        // Off the face there is no pixel to name the colour to be replaced.
        if (!IsOnFace(stroke.start)) return;
        IndexedFaceImage face = painter.Document().Picture();
        // The selection limits where pixels change, not where the colour is read: a press outside
        // it takes the colour there and replaces that colour inside the selection.
        ReplaceColour(face, PixelAt(face, stroke.start), stroke.colour, painter.TargetArea());
        painter.Document().Change(face, Name());
    }
};

class SelectTool : public Tool {
public:
    PaintTool Id() const override { return PaintTool::Select; }
    QString Name() const override { return Text(QT_TRANSLATE_NOOP("PaintTools", "선택")); }
    QKeySequence Key() const override { return QKeySequence(Qt::Key_M); }
    void DrawIcon(QPainter& painter, int size) const override {
        UseIconGrid(painter, size);
        QPen pen = painter.pen();
        pen.setDashPattern({1.5, 1.5});
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(2.5, 3.5, 11, 9));
    }
    Qt::CursorShape Cursor() const override { return Qt::CrossCursor; }
    // A press inside the selection lifts it (or takes the floating one) and drags it; one
    // outside places what floats and starts a new selection.
    void Press(FacePainter& painter, ToolStroke& stroke) const override {
        // While pixels float, only FloatingArea() decides whether the press takes hold of them.
        // The selection counts just when nothing floats, so Lift is not called on top of a
        // floating selection.
        const std::optional<QRect> selected = painter.Selection();
        if (painter.IsFloating() && painter.FloatingArea().contains(stroke.start)) {
            stroke.moving = true;
        } else if (!painter.IsFloating() && selected && selected->contains(stroke.start)) {
            painter.Lift();
            stroke.moving = true;
        } else {
            // What floats joins the face before the new selection starts. That selection is one
            // pixel at first, as a QRect made of two equal points is 1 x 1.
            painter.Place();
            painter.SetSelection(QRect(stroke.start, stroke.start));
        }
    }
    void Move(FacePainter& painter, ToolStroke& stroke, QPoint point) const override {
        if (stroke.moving) {
            // MoveFloating takes a step, not a position, so `last` must advance at every move.
            // From (4, 4) to (6, 5) and on to (7, 5) the steps are (2, 1) and (1, 0).
            painter.MoveFloating(point - stroke.last);
        } else {
            // Built from the press each time, so the selection can shrink or flip over to the
            // other side of it.
            painter.SetSelection(RectBetween(stroke.start, point));
        }
        stroke.last = point;
    }
};

}  // namespace

// For tools that are done at the press: fill and colour replacement.
void Tool::Move(FacePainter&, ToolStroke&, QPoint) const {}

const std::vector<const Tool*>& Tools() {
    // Built at the first call and kept until the program ends, so a pointer or reference to a tool
    // may be held for as long as needed.
    static const PencilTool pencil;
    static const EraserTool eraser;
    static const LineTool line;
    static const BoxShapeTool rectangle(kRectangle);
    static const BoxShapeTool filledRectangle(kFilledRectangle);
    static const BoxShapeTool ellipse(kEllipse);
    static const BoxShapeTool filledEllipse(kFilledEllipse);
    static const FillTool fill;
    static const EyedropperTool eyedropper;
    static const ReplaceColourTool replaceColour;
    static const SelectTool select;
    // A new tool needs an entry here as well as its object above; without one ToolFor does not
    // find it. Lookup goes by Id(), so the order matters only to whoever shows the list.
    static const std::vector<const Tool*> tools = {
        &pencil,        &eraser, &line,       &rectangle,     &filledRectangle, &ellipse,
        &filledEllipse, &fill,   &eyedropper, &replaceColour, &select,
    };
    return tools;
}

const Tool& ToolFor(PaintTool id) {
    for (const Tool* tool : Tools()) {
        if (tool->Id() == id) return *tool;
    }
    // An id missing from the table gives the first entry, the pencil, so the reference is valid
    // for any value.
    return *Tools().front();
}

}  // namespace marvkao::paint
