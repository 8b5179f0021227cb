// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "picture/face_frame.h"

// The picture being converted, with the 4 : 5 face frame on it: drag inside the frame to move
// it, drag a corner handle to resize it (its proportions kept), turn the wheel to zoom the
// picture around the frame. The frame is kept in the picture's own pixels.
class ConversionFrameView : public QWidget {
    Q_OBJECT
public:
    explicit ConversionFrameView(QWidget* parent = nullptr);

    // `image` shows the picture of `fullSize` pixels (it may be a reduced copy).
    void SetPicture(const QImage& image, QSize fullSize);
    void SetFrame(const marvkao::FrameRect& frame);
    const marvkao::FrameRect& Frame() const { return m_frame; }
    double Zoom() const { return m_zoom; }

    // Where the picture point `point` (picture pixels) is drawn, in widget coordinates.
    QPointF ToWidget(QPointF point) const;

    QSize sizeHint() const override { return {420, 420}; }

signals:
    // The user moved or resized the frame.
    void frameChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    double Scale() const;
    QPointF ToPicture(QPointF widgetPoint) const;
    QRectF FrameOnWidget() const;
    // The corner handle under `widgetPoint`: 0 top left, 1 top right, 2 bottom right, 3 bottom
    // left, or -1.
    int HandleAt(QPointF widgetPoint) const;
    void MoveFrameBy(QPointF delta);
    void ResizeFrameTo(QPointF point);

    QImage m_image;
    QSize m_fullSize;
    marvkao::FrameRect m_frame;
    double m_zoom = 1;
    QPointF m_viewCentre;  // the picture point at the middle of the view
    Drag m_drag = Drag::None;
    QPointF m_pressPoint;  // in picture pixels
    marvkao::FrameRect m_pressFrame;
    QPointF m_anchor;  // the corner that stays while resizing
};
