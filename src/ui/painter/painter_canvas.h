// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

#include "facedata/face_image.h"

namespace marvkao::paint {
class FacePaintDocument;
class FacePainter;
}  // namespace marvkao::paint

namespace marvkao::painter {

// The face at a zoom: each face pixel a block of Zoom() x Zoom() device pixels of its exact
// colour, at every screen scale. Mouse strokes go to the painter in face coordinates; the
// left button draws with the primary colour, the right with the secondary, Alt picks colours.
// The middle button, or the left while the pan key (Space) is held, asks to pan the view; Ctrl+
// wheel asks to zoom about the mouse, Shift+wheel to scroll sideways (the window that holds the
// canvas does both). Each tool has its own cursor. Repaints only the blocks of pixels that
// changed.
class PainterCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 2;
    static constexpr int kMaxZoom = 16;
    static constexpr int kGridMinZoom = 4;

    PainterCanvas(paint::FacePaintDocument& document, paint::FacePainter& painter,
                  QWidget* parent = nullptr);

    // Device pixels per face pixel.
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);
    // The largest zoom at which the whole face fits into `logicalSize`.
    int ZoomToFit(QSize logicalSize) const;

    bool GridShown() const { return m_grid; }
    // The grid is drawn from kGridMinZoom on.
    void ShowGrid(bool on);
    // Shows the document's reference picture (the face before this run) instead of the picture.
    bool ComparingWithReference() const { return m_compare; }
    void CompareWithReference(bool on);
    // Marks the pixels in which the picture and the reference differ.
    bool DifferencesMarked() const { return m_differences; }
    void MarkDifferences(bool on);

    // Another face shown through the picture at `opacity` (0 ... 1), or none.
    void ShowUnderlay(const std::optional<IndexedFaceImage>& face, qreal opacity);

    // The face pixel under a widget position (may lie off the face).
    QPoint FacePointAt(QPointF widgetPosition) const;
    // The widget rectangle (logical) that covers face pixel `facePoint`, rounded outwards.
    QRect WidgetRectOf(QRect facePixels) const;

    QSize sizeHint() const override;

    // While on, the left button pans instead of drawing.
    void SetPanKeyHeld(bool held);
    bool Panning() const { return m_panFrom.has_value(); }
    // Reports the face pixel now under the mouse (after the view moved under it).
    void RefreshHover();

signals:
    void zoomChanged(int zoom);
    // Zoom `zoom` asked for about `position` (widget coordinates).
    void zoomRequested(int zoom, QPointF position);
    // The view should move by `delta` logical pixels.
    void panRequested(QPoint delta);
    // The face pixel under the mouse, or nothing when the mouse is off the face.
    void hovered(std::optional<QPoint> facePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnPictureChanged(QRect facePixels);
    void PaintGrid(QPainter& painter, QRect facePixels) const;
    void PaintDifferences(QPainter& painter, QRect facePixels) const;
    void PaintSelection(QPainter& painter) const;
    void ReportHover(QPointF widgetPosition);
    void UpdateCursor();
    // The screen scale, kept from the last paint (asking the screen each time is slow).
    qreal Ratio() const;

    paint::FacePaintDocument& m_document;
    paint::FacePainter& m_painter;
    int m_zoom = 8;
    bool m_grid = false;
    bool m_compare = false;
    bool m_differences = false;
    std::optional<QRect> m_shownSelection;
    mutable qreal m_ratio = 0;
    std::optional<IndexedFaceImage> m_underlay;
    qreal m_underlayOpacity = 0;
    bool m_panKeyHeld = false;
    std::optional<QPointF> m_panFrom;    // global position, while panning
    std::optional<QPointF> m_lastMouse;  // global position, while the mouse is over the canvas
};

}  // namespace marvkao::painter
