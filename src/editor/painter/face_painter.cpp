// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/face_painter.h"

#include "editor/painter/face_paint_ops.h"

namespace marvkao::paint {

namespace {

constexpr std::uint8_t kColourCount = 8;

QPoint Identity(QPoint point) { return point; }

}  // namespace

FacePainter::FacePainter(FacePaintDocument& document, QObject* parent)
    : QObject(parent), m_document(document) {}

void FacePainter::SetTool(PaintTool tool) {
    if (tool == m_tool) return;
    CancelStroke();
    m_tool = tool;
    emit toolChanged(tool);
}

std::uint8_t FacePainter::Colour(ColourSlot slot) const {
    return slot == ColourSlot::Primary ? m_primary : m_secondary;
}

void FacePainter::SetColour(ColourSlot slot, std::uint8_t colour) {
    if (colour >= kColourCount || Colour(slot) == colour) return;
    (slot == ColourSlot::Primary ? m_primary : m_secondary) = colour;
    emit coloursChanged();
}

void FacePainter::SetMirror(bool on) {
    if (on == m_mirror) return;
    m_mirror = on;
    emit mirrorChanged(on);
}

void FacePainter::SetSelection(std::optional<QRect> area) {
    if (area) {
        area = area->intersected(FaceArea());
        if (area->isEmpty()) area.reset();
    }
    if (area == m_selection) return;
    m_selection = area;
    emit selectionChanged();
}

QRect FacePainter::TargetArea() const { return m_selection.value_or(FaceArea()); }

void FacePainter::Press(QPoint point, ColourSlot slot, bool pickColour) {
    CancelStroke();
    if (pickColour || m_tool == PaintTool::Eyedropper) {
        m_picking = slot;
        PickColour(point, slot);
        return;
    }
    const std::uint8_t colour = Colour(slot);
    switch (m_tool) {
        case PaintTool::Select:
            m_selectStart = point;
            SetSelection(QRect(point, point));
            return;
        case PaintTool::Fill: {
            IndexedFaceImage face = m_document.Picture();
            DrawMirrored(face, [&](IndexedFaceImage& target, auto map) {
                FloodFill(target, map(point), colour);
            });
            m_document.Change(face, tr("채우기"));
            return;
        }
        case PaintTool::ReplaceColour: {
            if (!IsOnFace(point)) return;
            IndexedFaceImage face = m_document.Picture();
            ReplaceColour(face, PixelAt(face, point), colour, TargetArea());
            m_document.Change(face, tr("색 바꾸기"));
            return;
        }
        default:
            break;
    }
    m_stroke =
        Stroke{m_tool, colour, point, point, QRect(), m_document.Picture(), m_document.Picture()};
    DrawStrokeTo(point);
}

void FacePainter::Move(QPoint point) {
    if (m_picking) {
        PickColour(point, *m_picking);
    } else if (m_selectStart) {
        SetSelection(RectBetween(*m_selectStart, point));
    } else if (m_stroke) {
        DrawStrokeTo(point);
    }
}

void FacePainter::Release(QPoint point) {
    Move(point);
    m_picking.reset();
    m_selectStart.reset();
    if (!m_stroke) return;
    const Stroke stroke = std::move(*m_stroke);
    m_stroke.reset();
    m_document.Commit(stroke.before, stroke.working, StrokeText(stroke.tool));
}

void FacePainter::CancelStroke() {
    m_picking.reset();
    m_selectStart.reset();
    if (!m_stroke) return;
    const IndexedFaceImage before = m_stroke->before;
    m_stroke.reset();
    m_document.Restore(before);
}

void FacePainter::PickColour(QPoint point, ColourSlot slot) {
    if (!IsOnFace(point)) return;
    const std::uint8_t colour = PixelAt(m_document.Picture(), point);
    SetColour(slot, colour < kColourCount ? colour : 0);
}

void FacePainter::DrawStrokeTo(QPoint point) {
    Stroke& stroke = *m_stroke;
    QRect changed;
    switch (stroke.tool) {
        case PaintTool::Pencil: {
            const QPoint from = stroke.last;
            DrawMirrored(stroke.working, [&](IndexedFaceImage& face, auto map) {
                DrawLine(face, map(from), map(point), stroke.colour);
            });
            changed = AreaBetween(from, point);
            break;
        }
        case PaintTool::Line:
            stroke.working = stroke.before;
            DrawMirrored(stroke.working, [&](IndexedFaceImage& face, auto map) {
                DrawLine(face, map(stroke.start), map(point), stroke.colour);
            });
            changed = stroke.shape | AreaBetween(stroke.start, point);
            stroke.shape = AreaBetween(stroke.start, point);
            break;
        case PaintTool::Rectangle:
        case PaintTool::FilledRectangle: {
            const RectangleStyle style = stroke.tool == PaintTool::Rectangle
                                             ? RectangleStyle::Outline
                                             : RectangleStyle::Filled;
            stroke.working = stroke.before;
            DrawMirrored(stroke.working, [&](IndexedFaceImage& face, auto map) {
                DrawRectangle(face, map(stroke.start), map(point), stroke.colour, style);
            });
            changed = stroke.shape | AreaBetween(stroke.start, point);
            stroke.shape = AreaBetween(stroke.start, point);
            break;
        }
        default:
            return;
    }
    stroke.last = point;
    m_document.ShowStroke(stroke.working, changed);
}

QRect FacePainter::AreaBetween(QPoint corner, QPoint otherCorner) const {
    const QRect area = RectBetween(corner, otherCorner);
    if (!m_mirror) return area;
    return area | QRect(MirroredPoint(area.topRight()), MirroredPoint(area.bottomLeft()));
}

template <typename Draw>
void FacePainter::DrawMirrored(IndexedFaceImage& face, Draw draw) const {
    draw(face, Identity);
    if (m_mirror) draw(face, MirroredPoint);
}

void FacePainter::ApplyToTarget(void (*operation)(IndexedFaceImage&, QRect), const QString& text) {
    CancelStroke();
    IndexedFaceImage face = m_document.Picture();
    operation(face, TargetArea());
    m_document.Change(face, text);
}

void FacePainter::FlipHorizontal() { ApplyToTarget(paint::FlipHorizontal, tr("좌우 뒤집기")); }

void FacePainter::FlipVertical() { ApplyToTarget(paint::FlipVertical, tr("상하 뒤집기")); }

void FacePainter::Shift(int dx, int dy) {
    CancelStroke();
    IndexedFaceImage face = m_document.Picture();
    ShiftWrapped(face, TargetArea(), dx, dy);
    m_document.Change(face, tr("밀기"));
}

FaceClip FacePainter::Copy() const { return CopyArea(m_document.Picture(), TargetArea()); }

FaceClip FacePainter::Cut() {
    CancelStroke();
    FaceClip clip = Copy();
    IndexedFaceImage face = m_document.Picture();
    DrawRectangle(face, TargetArea().topLeft(), TargetArea().bottomRight(), m_secondary,
                  RectangleStyle::Filled);
    m_document.Change(face, tr("잘라내기"));
    return clip;
}

void FacePainter::Paste(const FaceClip& clip) {
    CancelStroke();
    if (clip.IsEmpty()) return;
    IndexedFaceImage face = m_document.Picture();
    const QRect covered = PasteClip(face, clip, TargetArea().topLeft());
    m_document.Change(face, tr("붙여넣기"));
    SetSelection(covered);
}

QString FacePainter::StrokeText(PaintTool tool) const {
    switch (tool) {
        case PaintTool::Line:
            return tr("직선");
        case PaintTool::Rectangle:
        case PaintTool::FilledRectangle:
            return tr("사각형");
        default:
            return tr("연필");
    }
}

}  // namespace marvkao::paint
