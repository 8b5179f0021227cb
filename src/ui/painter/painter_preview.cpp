// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "editor/painter/face_paint_document.h"
#include "ui/painter/painter_blocks.h"

namespace marvkao::painter {

// Draws the document's picture as blocks of whole device pixels and keeps no copy, so every paint
// reads the picture anew. A changed picture repaints only the blocks concerned, another face the
// whole widget. BlockSize gives the scale for the widget size, the repainted area and the drawing
// alike, so all three must keep using it.
PainterPreview::PainterPreview(paint::FacePaintDocument& document, int scale, QWidget* parent)
    : QWidget(parent), m_document(document), m_scale(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    // Only the blocks that changed: a stroke changes a few pixels at every move of the mouse.
    connect(&m_document, &paint::FacePaintDocument::pictureChanged, this, [this](QRect pixels) {
        update(LogicalRectOfBlocks(pixels, BlockSize(), devicePixelRatioF()));
    });
    connect(&m_document, &paint::FacePaintDocument::faceChanged, this,
            qOverload<>(&QWidget::update));
}

int PainterPreview::BlockSize() const {
    // Rounds down to whole blocks: a ratio of 1.5 gives 1 and 2.5 gives 2. The minimum of 1 keeps
    // a ratio below 1 from giving empty blocks.
    const int wholeScale = std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
    return m_scale * wholeScale;
}

QSize PainterPreview::sizeHint() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(kFaceWidth * BlockSize() / ratio)),
                 static_cast<int>(std::ceil(kFaceHeight * BlockSize() / ratio)));
}

void PainterPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    UseDevicePixels(painter, *this);
    const QRect deviceArea = DeviceRectOf(event->rect(), devicePixelRatioF());
    // The background shows past the face (a rounded-up widget size).
    painter.fillRect(deviceArea, palette().window());
    PaintFaceBlocks(painter, m_document.Picture(), BlockSize(),
                    FacePixelsIn(deviceArea, BlockSize()));
}

}  // namespace marvkao::painter
