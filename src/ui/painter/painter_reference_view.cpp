// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_reference_view.h"

#include <QPainter>
#include <cmath>

#include "editor/painter/face_paint_ops.h"
#include "ui/painter/painter_blocks.h"

namespace marvkao::painter {

// Keeps its own copy of a face and draws it in blocks of m_zoom device pixels. SetFace and SetZoom
// ignore an unchanged value and otherwise ask for a repaint; SetZoom also refits the fixed size.
// The widget is declared opaque, so paintEvent has to fill the background itself.
PainterReferenceView::PainterReferenceView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

void PainterReferenceView::SetFace(const IndexedFaceImage& face) {
    if (face == m_face) return;
    m_face = face;
    update();
}

void PainterReferenceView::SetZoom(int zoom) {
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize PainterReferenceView::sizeHint() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(kFaceWidth * m_zoom / ratio)),
                 static_cast<int>(std::ceil(kFaceHeight * m_zoom / ratio)));
}

void PainterReferenceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    UseDevicePixels(painter, *this);
    // The scaled size is rounded: 101 logical pixels at 1.25 are 126.25 and become 126. The added
    // pixel covers the remainder.
    painter.fillRect(QRect(QPoint(0, 0), size() * devicePixelRatioF() + QSize(1, 1)),
                     palette().window());
    PaintFaceBlocks(painter, m_face, m_zoom, paint::FaceArea());
}

}  // namespace marvkao::painter
