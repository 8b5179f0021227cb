// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/face_painter.h"

#include <algorithm>

#include "editor/painter/face_paint_ops.h"

namespace marvkao::paint {

namespace {

// Turns presses, moves and commands into changes of the document's picture. A press gives the tool
// a snapshot and a working copy, moves go to that tool, and the release commits the result as one
// step if the tool draws. A pasted or lifted block floats over a base picture and is composed
// again whenever it moves, until Place records it or Drop takes it back. Commands that edit pixels
// first cancel the stroke and place the block, so they start from a settled picture.
constexpr std::uint8_t kColourCount = 8;

QPoint Identity(QPoint point) { return point; }
QPoint MirroredBothWays(QPoint point) { return MirroredPointVertically(MirroredPoint(point)); }

}  // namespace

FacePainter::FacePainter(FacePaintDocument& document, QObject* parent)
    : QObject(parent), m_document(document) {
    connect(&m_document, &FacePaintDocument::faceChanged, this, &FacePainter::ForgetFace);
}

// Nothing is restored or committed here: the document already shows the other face when this
// signal comes, and the old pixels would land on it.
void FacePainter::ForgetFace() {
    m_stroke.reset();
    if (!m_floating) return;
    m_floating.reset();
    SetSelection(std::nullopt);
    emit floatingChanged(false);
}

void FacePainter::SetTool(PaintTool tool) {
    if (tool == m_tool) return;
    // Place commits the picture as shown, so an unfinished stroke has to be gone before it.
    CancelStroke();
    Place();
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

void FacePainter::SetMirrorVertically(bool on) {
    if (on == m_mirrorVertically) return;
    m_mirrorVertically = on;
    emit mirrorVerticallyChanged(on);
}

void FacePainter::SetBrushSize(int size) {
    // Clamped before the comparison, so asking for 0 at size 1 sends no signal.
    size = std::clamp(size, 1, kMaxBrushSize);
    if (size == m_brushSize) return;
    m_brushSize = size;
    emit brushSizeChanged(size);
}

void FacePainter::SetPixelPerfect(bool on) {
    if (on == m_pixelPerfect) return;
    m_pixelPerfect = on;
    emit pixelPerfectChanged(on);
}

void FacePainter::SetSelection(std::optional<QRect> area) {
    if (area) {
        // Only the part on the face is kept. A floating block that hangs over the border keeps its
        // true position in its origin, not here.
        area = area->intersected(FaceArea());
        if (area->isEmpty()) area.reset();
    }
    if (area == m_selection) return;
    m_selection = area;
    emit selectionChanged();
}

QRect FacePainter::TargetArea() const { return m_selection.value_or(FaceArea()); }

// Maps that are switched off are null, and callers must skip them. With both mirrors on, the
// fourth map fills the diagonally opposite quarter.
std::array<PointMap, 4> FacePainter::ImageMaps() const {
    return {Identity, m_mirror ? MirroredPoint : nullptr,
            m_mirrorVertically ? MirroredPointVertically : nullptr,
            m_mirror && m_mirrorVertically ? MirroredBothWays : nullptr};
}

QRect FacePainter::MappedBrush(PointMap map) const {
    const QRect shape = BrushShape(m_brushSize);
    // Subtracting the image of (0,0) leaves offsets from the mirrored point. A size 2 brush covers
    // columns 0 to 1; mirrored left to right it covers -1 to 0.
    const QPoint origin = map(QPoint(0, 0));
    return RectBetween(map(shape.topLeft()) - origin, map(shape.bottomRight()) - origin);
}

QRect FacePainter::SymmetricArea(QPoint corner, QPoint otherCorner) const {
    const QRect shape = BrushShape(m_brushSize);
    const QRect area = shape.translated(corner) | shape.translated(otherCorner);
    QRect all;
    for (const PointMap map : ImageMaps()) {
        // Mirroring swaps the sides, so RectBetween puts the corners back in order. The result may
        // reach past the face.
        if (map != nullptr) all |= RectBetween(map(area.topLeft()), map(area.bottomRight()));
    }
    return all;
}

void FacePainter::Press(QPoint point, ColourSlot slot, bool pickColour) {
    CancelStroke();
    m_strokeTool = &ToolFor(pickColour ? PaintTool::Eyedropper : m_tool);
    // Selecting and picking a colour leave a floating block afloat; any other tool settles it
    // before the snapshot is taken.
    if (m_strokeTool->Id() != PaintTool::Select && m_strokeTool->Id() != PaintTool::Eyedropper) {
        Place();
    }
    const IndexedFaceImage& picture = m_document.Picture();
    m_stroke = ToolStroke{slot, Colour(slot), point, point, QRect(), picture, picture, {}, false};
    m_strokeTool->Press(*this, *m_stroke);
}

void FacePainter::Move(QPoint point) {
    if (m_stroke) m_strokeTool->Move(*this, *m_stroke, point);
}

void FacePainter::Release(QPoint point) {
    if (!m_stroke) return;
    Move(point);
    const ToolStroke stroke = std::move(*m_stroke);
    // The stroke ends before the commit, so a slot called by the document's signals finds none
    // under way.
    m_stroke.reset();
    if (m_strokeTool->Draws()) {
        m_document.Commit(stroke.before, stroke.working, m_strokeTool->StepText());
    }
}

void FacePainter::FinishStroke() {
    if (m_stroke) Release(m_stroke->last);
}

void FacePainter::CancelStroke() {
    if (!m_stroke) return;
    // Copied out first, because the reset destroys the stroke that holds it.
    const IndexedFaceImage before = m_stroke->before;
    m_stroke.reset();
    if (m_strokeTool->Draws()) m_document.Restore(before);
}

void FacePainter::ApplyToTarget(void (*operation)(IndexedFaceImage&, QRect), const QString& text) {
    CancelStroke();
    Place();
    IndexedFaceImage face = m_document.Picture();
    // The target is read after Place, which selects the placed block: a flip right after a paste
    // turns the pasted pixels.
    operation(face, TargetArea());
    m_document.Change(face, text);
}

void FacePainter::FlipHorizontal() { ApplyToTarget(paint::FlipHorizontal, tr("좌우 뒤집기")); }

void FacePainter::FlipVertical() { ApplyToTarget(paint::FlipVertical, tr("상하 뒤집기")); }

void FacePainter::Shift(int dx, int dy) {
    CancelStroke();
    Place();
    IndexedFaceImage face = m_document.Picture();
    ShiftWrapped(face, TargetArea(), dx, dy);
    m_document.Change(face, tr("밀기"));
}

void FacePainter::SwapColours() {
    CancelStroke();
    Place();
    IndexedFaceImage face = m_document.Picture();
    // The paint:: prefix is needed because this member hides the free function of the same name.
    if (paint::SwapColours(face, m_primary, m_secondary, TargetArea()) == 0) return;
    m_document.Change(face, tr("두 색 맞바꾸기"));
}

FaceClip FacePainter::Copy() const { return CopyArea(m_document.Picture(), TargetArea()); }

FaceClip FacePainter::Cut() {
    CancelStroke();
    Place();
    // The clip has to be taken before the area is filled with the secondary colour.
    FaceClip clip = Copy();
    IndexedFaceImage face = m_document.Picture();
    DrawRectangle(face, TargetArea().topLeft(), TargetArea().bottomRight(), m_secondary,
                  RectangleStyle::Filled);
    m_document.Change(face, tr("잘라내기"));
    return clip;
}

void FacePainter::Paste(const FaceClip& clip, QPoint centre) {
    CancelStroke();
    Place();
    if (clip.IsEmpty()) return;
    // A clip of 5 x 4 centred on (10,10) starts at (8,8) and covers columns 8 to 12 and rows 8 to
    // 11.
    const QPoint origin = centre - QPoint(clip.size.width() / 2, clip.size.height() / 2);
    const IndexedFaceImage& picture = m_document.Picture();
    StartFloating(Floating{clip, origin, picture, picture, m_selection, tr("붙여넣기")});
}

QRect FacePainter::FloatingArea() const {
    return m_floating ? QRect(m_floating->origin, m_floating->clip.size) : QRect();
}

void FacePainter::Lift() {
    // A drawing stroke in progress is taken back first; the selection's own stroke, which lifts
    // what it pressed on, goes on moving it.
    if (m_stroke && m_strokeTool->Draws()) CancelStroke();
    if (m_floating || !m_selection) return;
    const QRect area = *m_selection;
    const IndexedFaceImage& picture = m_document.Picture();
    // The floating block keeps two pictures: the untouched one for undoing, and a base in which
    // the lifted area is then filled with the secondary colour.
    Floating floating{CopyArea(picture, area), area.topLeft(), picture, picture, area,
                      tr("선택 영역 옮기기")};
    DrawRectangle(floating.base, area.topLeft(), area.bottomRight(), m_secondary,
                  RectangleStyle::Filled);
    StartFloating(std::move(floating));
}

void FacePainter::StartFloating(Floating floating) {
    m_floating = std::move(floating);
    ShowFloating(FloatingArea());
    emit floatingChanged(true);
}

void FacePainter::MoveFloating(QPoint by) {
    if (!m_floating || by.isNull()) return;
    // Read before the origin changes, because the pixels uncovered at the old place must be shown
    // again too.
    const QRect before = FloatingArea();
    m_floating->origin += by;
    ShowFloating(before);
}

IndexedFaceImage FacePainter::Composite() const {
    // Starting from the base each time keeps a moved block from leaving a trail.
    IndexedFaceImage face = m_floating->base;
    const FaceClip& clip = m_floating->clip;
    const QRect covered = FloatingArea().intersected(FaceArea());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            // With the origin at (-3,4), face pixel (0,5) reads clip pixel (3,1). Pixels off the
            // face stay in the clip and return when the block is moved back.
            const std::uint8_t pixel =
                clip.At(x - m_floating->origin.x(), y - m_floating->origin.y());
            if (m_transparentPaste && pixel == m_secondary) continue;
            SetPixel(face, QPoint(x, y), pixel);
        }
    }
    return face;
}

void FacePainter::ShowFloating(QRect before) {
    const QRect area = FloatingArea();
    // ShowStroke compares only inside the area it is given, so this must hold both the old and the
    // new place.
    m_document.ShowStroke(Composite(), (before | area).intersected(FaceArea()));
    SetSelection(area);
}

void FacePainter::Place() {
    if (!m_floating) return;
    const QRect area = FloatingArea();
    const Floating floating = std::move(*m_floating);
    // Emptied before the commit, so slots see no block. One lifted and put down in the same place
    // gives equal pictures, and no step is recorded.
    m_floating.reset();
    // The composite, as shown: the document already holds it.
    m_document.Commit(floating.before, m_document.Picture(), floating.text);
    SetSelection(area);
    emit floatingChanged(false);
}

void FacePainter::Drop() {
    if (!m_floating) return;
    const Floating floating = std::move(*m_floating);
    m_floating.reset();
    m_document.Restore(floating.before);
    // Brings back the selection from before the paste or lift, since showing the block had
    // replaced it.
    SetSelection(floating.selectionBefore);
    emit floatingChanged(false);
}

void FacePainter::SetTransparentPaste(bool on) {
    if (on == m_transparentPaste) return;
    m_transparentPaste = on;
    // The block has not moved, so its own area holds every pixel that can change.
    if (m_floating) ShowFloating(FloatingArea());
}

}  // namespace marvkao::paint
