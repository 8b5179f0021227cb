// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_palette.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/painter/face_painter.h"
#include "ui/painter/painter_blocks.h"

namespace marvkao::painter {

namespace {

constexpr int kColourCount = 8;
constexpr int kGap = 4;

}  // namespace

PainterPalette::PainterPalette(paint::FacePainter& painter, QWidget* parent)
    : QWidget(parent), m_painter(painter) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_painter, &paint::FacePainter::coloursChanged, this, qOverload<>(&QWidget::update));
}

QRect PainterPalette::SwatchRect(int index) const {
    return QRect(kGap + index * (kSwatchSize + kGap), kGap, kSwatchSize, kSwatchSize);
}

QSize PainterPalette::sizeHint() const {
    return QSize(kGap + kColourCount * (kSwatchSize + kGap), kSwatchSize + 2 * kGap);
}

void PainterPalette::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int primary = m_painter.Colour(paint::ColourSlot::Primary);
    const int secondary = m_painter.Colour(paint::ColourSlot::Secondary);
    for (int index = 0; index < kColourCount; ++index) {
        const QRect swatch = SwatchRect(index);
        painter.fillRect(swatch, FaceColour(static_cast<std::uint8_t>(index)));
        if (index == primary) {
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRect(swatch.adjusted(1, 1, -1, -1));
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(swatch.adjusted(3, 3, -4, -4));
        }
        if (index == secondary) {
            const QRect dot(swatch.right() - 9, swatch.bottom() - 9, 7, 7);
            painter.fillRect(dot, Qt::white);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(dot);
        }
    }
}

void PainterPalette::mousePressEvent(QMouseEvent* event) {
    for (int index = 0; index < kColourCount; ++index) {
        if (!SwatchRect(index).contains(event->position().toPoint())) continue;
        const auto slot = event->button() == Qt::RightButton ? paint::ColourSlot::Secondary
                                                             : paint::ColourSlot::Primary;
        m_painter.SetColour(slot, static_cast<std::uint8_t>(index));
        return;
    }
}

}  // namespace marvkao::painter
