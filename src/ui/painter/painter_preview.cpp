// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_preview.h"

#include <QPainter>
#include <cmath>

#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "ui/painter/painter_blocks.h"

namespace marvkao::painter {

PainterPreview::PainterPreview(paint::FacePaintDocument& document, int scale, QWidget* parent)
    : QWidget(parent), m_document(document), m_scale(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    connect(&m_document, &paint::FacePaintDocument::pictureChanged, this,
            qOverload<>(&QWidget::update));
    connect(&m_document, &paint::FacePaintDocument::faceChanged, this,
            qOverload<>(&QWidget::update));
}

int PainterPreview::BlockSize() const {
    const int wholeScale = std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
    return m_scale * wholeScale;
}

QSize PainterPreview::sizeHint() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(kFaceWidth * BlockSize() / ratio)),
                 static_cast<int>(std::ceil(kFaceHeight * BlockSize() / ratio)));
}

void PainterPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    UseDevicePixels(painter, *this);
    painter.fillRect(QRect(QPoint(0, 0), size() * devicePixelRatioF() + QSize(1, 1)),
                     palette().window());
    PaintFaceBlocks(painter, m_document.Picture(), BlockSize(), paint::FaceArea());
}

}  // namespace marvkao::painter
