// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "editor/painter/face_painter.h"
#include "ui/painter/painter_blocks.h"
#include "ui/painter/tool_icon.h"

namespace marvkao::painter {

namespace {

// Draws the face enlarged and turns mouse input into strokes, hover reports and requests to pan or
// zoom. The document and the painter hold the picture and the selection; their signals mark parts
// of the widget for repainting, and paintEvent draws them in layers: face, underlay, grid,
// difference marks, selection frame. Presses, moves and releases go to the painter in face
// coordinates unless a pan is under way. Panning and wheel zooming are only asked for by signal,
// and the zoom changes when SetZoom is called.
const QColor kGridColour(128, 128, 128);
const QColor kDifferenceColour(255, 0, 255);
const QColor kSelectionColour(255, 255, 255);
// How far one notch of the wheel scrolls sideways (logical pixels).
constexpr int kWheelStepPixels = 48;

// Every button but the right one counts as primary, so callers sort out the buttons that do not
// draw beforehand.
paint::ColourSlot SlotOf(Qt::MouseButton button) {
    return button == Qt::RightButton ? paint::ColourSlot::Secondary : paint::ColourSlot::Primary;
}

}  // namespace

PainterCanvas::PainterCanvas(paint::FacePaintDocument& document, paint::FacePainter& painter,
                             QWidget* parent)
    : QWidget(parent), m_document(document), m_painter(painter) {
    // Without tracking, moves would arrive only while a button is down and hovering could not be
    // reported.
    setMouseTracking(true);
    // Qt does not clear the background for an opaque widget, so paintEvent has to fill every pixel
    // it is asked for, including those past the face.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_document, &paint::FacePaintDocument::pictureChanged, this,
            &PainterCanvas::OnPictureChanged);
    connect(&m_document, &paint::FacePaintDocument::faceChanged, this,
            qOverload<>(&QWidget::update));
    connect(&m_painter, &paint::FacePainter::selectionChanged, this, [this] {
        // The old frame and the new one.
        if (m_shownSelection) update(WidgetRectOf(*m_shownSelection));
        // The signal carries no old area, so the frame last shown is remembered here; otherwise it
        // could not be erased when the selection moves or goes away.
        m_shownSelection = m_painter.Selection();
        if (m_shownSelection) update(WidgetRectOf(*m_shownSelection));
    });
    m_shownSelection = m_painter.Selection();
    connect(&m_painter, &paint::FacePainter::toolChanged, this, &PainterCanvas::UpdateCursor);
    UpdateCursor();
}

void PainterCanvas::ShowUnderlay(const std::optional<IndexedFaceImage>& face, qreal opacity) {
    if (face == m_underlay && opacity == m_underlayOpacity) return;
    m_underlay = face;
    m_underlayOpacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void PainterCanvas::SetPanKeyHeld(bool held) {
    if (held == m_panKeyHeld) return;
    m_panKeyHeld = held;
    UpdateCursor();
}

// The order is the priority: a pan under way, then the pan key, then comparing, then the tool.
// Whatever changes one of these states has to call this again.
void PainterCanvas::UpdateCursor() {
    if (m_panFrom) {
        setCursor(Qt::ClosedHandCursor);
    } else if (m_panKeyHeld) {
        setCursor(Qt::OpenHandCursor);
    } else if (m_compare) {
        // The original is shown: nothing drawn now could be seen, so nothing is drawn.
        setCursor(Qt::ForbiddenCursor);
    } else {
        setCursor(ToolCursor(paint::ToolFor(m_painter.Tool())));
    }
}

void PainterCanvas::RefreshHover() {
    // When the view scrolls, the mouse stays put on the screen but not on the canvas, so the kept
    // global position is mapped afresh.
    if (m_lastMouse) ReportHover(mapFromGlobal(*m_lastMouse));
}

void PainterCanvas::SetZoom(int zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    // sizeHint() reads m_zoom, so the zoom is set first; the signal comes last, when the new size
    // is already in place.
    setFixedSize(sizeHint());
    update();
    emit zoomChanged(zoom);
}

int PainterCanvas::ZoomToFit(QSize logicalSize) const {
    const qreal ratio = devicePixelRatioF();
    // The tighter of the two directions decides. An area too small even for kMinZoom still gets
    // kMinZoom.
    const int across = static_cast<int>(std::floor(logicalSize.width() * ratio / kFaceWidth));
    const int down = static_cast<int>(std::floor(logicalSize.height() * ratio / kFaceHeight));
    return std::clamp(std::min(across, down), kMinZoom, kMaxZoom);
}

void PainterCanvas::ShowGrid(bool on) {
    if (on == m_grid) return;
    m_grid = on;
    update();
}

void PainterCanvas::CompareWithReference(bool on) {
    if (on == m_compare) return;
    // A stroke under way ends where it got to: the rest of it would land unseen.
    if (on) m_painter.FinishStroke();
    m_compare = on;
    UpdateCursor();
    update();
}

void PainterCanvas::MarkDifferences(bool on) {
    if (on == m_differences) return;
    m_differences = on;
    update();
}

QPoint PainterCanvas::FacePointAt(QPointF widgetPosition) const {
    // Rounded down rather than cut towards zero: at zoom 8 and scale 1, x = -0.5 gives face column
    // -1, off the face, where a plain cast would give column 0.
    const qreal ratio = devicePixelRatioF();
    return QPoint(static_cast<int>(std::floor(widgetPosition.x() * ratio / m_zoom)),
                  static_cast<int>(std::floor(widgetPosition.y() * ratio / m_zoom)));
}

qreal PainterCanvas::Ratio() const {
    // Zero means nothing has been painted yet; after that paintEvent keeps the value current.
    if (m_ratio <= 0) m_ratio = devicePixelRatioF();
    return m_ratio;
}

QRect PainterCanvas::WidgetRectOf(QRect facePixels) const {
    return LogicalRectOfBlocks(facePixels, m_zoom, Ratio());
}

QSize PainterCanvas::sizeHint() const {
    const qreal ratio = devicePixelRatioF();
    // Rounded up so that the last blocks are not cut off. At a fractional scale this can leave a
    // strip of device pixels past the face, which paintEvent fills.
    return QSize(static_cast<int>(std::ceil(kFaceWidth * m_zoom / ratio)),
                 static_cast<int>(std::ceil(kFaceHeight * m_zoom / ratio)));
}

void PainterCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    UseDevicePixels(painter, *this);
    m_ratio = devicePixelRatioF();
    const qreal ratio = m_ratio;
    const IndexedFaceImage& shown = m_compare ? m_document.Reference() : m_document.Picture();
    const QRect faceDevice(0, 0, kFaceWidth * m_zoom, kFaceHeight * m_zoom);
    // Each rectangle of the area asked for on its own: a stroke asks for many small ones.
    for (const QRect& logical : event->region()) {
        const QRect deviceArea = DeviceRectOf(logical, ratio);
        // Past the face (a rounded-up widget size): the window's background.
        if (!faceDevice.contains(deviceArea)) {
            for (const QRect& outside : QRegion(deviceArea).subtracted(QRegion(faceDevice))) {
                painter.fillRect(outside, palette().window());
            }
        }
        // Whole blocks are painted even where only part of one was asked for; Qt clips the painter
        // to the event's region.
        const QRect facePixels = FacePixelsIn(deviceArea, m_zoom);
        PaintFaceBlocks(painter, shown, m_zoom, facePixels);
        if (m_underlay) {
            painter.setOpacity(m_underlayOpacity);
            PaintFaceBlocks(painter, *m_underlay, m_zoom, facePixels);
            // Set back so that the grid, the marks and the next rectangle's face are drawn opaque.
            painter.setOpacity(1);
        }
        if (m_grid && m_zoom >= kGridMinZoom) PaintGrid(painter, facePixels);
        if (m_differences) PaintDifferences(painter, facePixels);
    }
    // Drawn once after all rectangles, since the frame can cross several of them and a later block
    // would paint over it.
    PaintSelection(painter);
}

void PainterCanvas::PaintGrid(QPainter& painter, QRect facePixels) const {
    // One device pixel at the top and left edge of each block.
    for (int x = facePixels.left(); x <= facePixels.right(); ++x) {
        painter.fillRect(
            QRect(x * m_zoom, facePixels.top() * m_zoom, 1, facePixels.height() * m_zoom),
            kGridColour);
    }
    for (int y = facePixels.top(); y <= facePixels.bottom(); ++y) {
        painter.fillRect(
            QRect(facePixels.left() * m_zoom, y * m_zoom, facePixels.width() * m_zoom, 1),
            kGridColour);
    }
}

void PainterCanvas::PaintDifferences(QPainter& painter, QRect facePixels) const {
    const IndexedFaceImage& picture = m_document.Picture();
    const IndexedFaceImage& reference = m_document.Reference();
    // At zoom 8 the inset is 2 and the mark 4 x 4; at zoom 3 it is 1 and the mark a single pixel.
    // At zoom 2 an inset of 1 on each side would leave nothing, so the whole block is filled.
    const int inset = std::max(1, m_zoom / 4);
    for (int y = facePixels.top(); y <= facePixels.bottom(); ++y) {
        for (int x = facePixels.left(); x <= facePixels.right(); ++x) {
            const QPoint point(x, y);
            if (paint::PixelAt(picture, point) == paint::PixelAt(reference, point)) continue;
            // A dot in the middle of the block leaves its colour visible around it.
            const QRect block(x * m_zoom, y * m_zoom, m_zoom, m_zoom);
            const QRect mark = m_zoom > 2 ? block.adjusted(inset, inset, -inset, -inset) : block;
            painter.fillRect(mark, kDifferenceColour);
        }
    }
}

void PainterCanvas::PaintSelection(QPainter& painter) const {
    if (!m_shownSelection) return;
    const QRect& area = *m_shownSelection;
    const QRect frame(area.left() * m_zoom, area.top() * m_zoom, area.width() * m_zoom,
                      area.height() * m_zoom);
    QPen pen(kSelectionColour, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn with drawRect is one pixel wider and higher than its rectangle.
    // Taking one off keeps the frame on the selection's own blocks, inside the area updated when
    // the selection changes.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // Black dots over white dashes keep the frame visible on both dark and light colours.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void PainterCanvas::mousePressEvent(QMouseEvent* event) {
    const bool panButton =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_panKeyHeld);
    // A pan cannot start in the middle of a stroke, so moves and releases belong to one or the
    // other.
    if (panButton && !m_painter.InStroke()) {
        m_panFrom = event->globalPosition();
        UpdateCursor();
        return;
    }
    if (m_panFrom) return;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    if (m_painter.InStroke()) return;  // the other button during a stroke
    if (m_compare) return;             // refused while the original is shown (the cursor says so)
    const bool pickColour = event->modifiers().testFlag(Qt::AltModifier);
    m_painter.Press(FacePointAt(event->position()), SlotOf(event->button()), pickColour);
}

void PainterCanvas::mouseMoveEvent(QMouseEvent* event) {
    m_lastMouse = event->globalPosition();
    if (m_panFrom) {
        // Old minus new: dragging 10 pixels to the right asks for a delta of -10, so the face
        // follows the mouse. Global positions are used because the canvas itself moves during the
        // pan.
        const QPointF delta = *m_panFrom - event->globalPosition();
        m_panFrom = event->globalPosition();
        emit panRequested(delta.toPoint());
        // The view may have moved in answer to the signal, so the event's own widget position
        // could be out of date.
        ReportHover(mapFromGlobal(event->globalPosition()));
        return;
    }
    ReportHover(event->position());
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        // Moves, and releases below, are passed on even after a press that was refused, such as
        // one while comparing, so they can reach the painter with no stroke under way.
        m_painter.Move(FacePointAt(event->position()));
    }
}

void PainterCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (m_panFrom) {
        // The pan lasts until neither the left nor the middle button is down; the right one does
        // not count.
        if (event->buttons() & (Qt::LeftButton | Qt::MiddleButton)) return;
        m_panFrom.reset();
        UpdateCursor();
        return;
    }
    // With both drawing buttons down, letting go of the first does not end the stroke; the release
    // of the last one does.
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) return;  // one still held
    m_painter.Release(FacePointAt(event->position()));
}

void PainterCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Two notches up at zoom 8 ask for zoom 10. The request may lie outside the limits, as
        // clamping is left to SetZoom.
        const int notches = angle.y() / QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0) emit zoomRequested(m_zoom + notches, event->position());
    } else if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        // Some systems turn Shift+wheel into a sideways wheel themselves.
        const int steps = angle.y() != 0 ? angle.y() : angle.x();
        // Multiplied before dividing so that part of a notch still counts: an angle of 60, half a
        // notch, gives -24 pixels. A positive angle moves the view to the left.
        emit panRequested(QPoint(-steps * kWheelStepPixels / QWheelEvent::DefaultDeltasPerStep, 0));
    } else {
        event->ignore();  // the scroll area scrolls
        return;
    }
    event->accept();
}

void PainterCanvas::leaveEvent(QEvent* event) {
    // Forgotten so that a later RefreshHover does not report a pixel after the mouse has left.
    m_lastMouse.reset();
    emit hovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void PainterCanvas::OnPictureChanged(QRect facePixels) { update(WidgetRectOf(facePixels)); }

void PainterCanvas::ReportHover(QPointF widgetPosition) {
    const QPoint point = FacePointAt(widgetPosition);
    // The mouse can be off the face here: a drag keeps sending moves from outside the widget, and
    // the strip past the face is part of it.
    if (paint::IsOnFace(point)) {
        emit hovered(point);
    } else {
        emit hovered(std::nullopt);
    }
}

}  // namespace marvkao::painter
