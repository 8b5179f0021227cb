// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_palette.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "editor/painter/face_painter.h"
#include "ui/painter/painter_blocks.h"

namespace marvkao::painter {

namespace {

// Shows a row of colour swatches with their pixel counts and turns clicks on them into colour
// choices. A changed picture goes to RecountIn, which corrects the kept totals pixel by pixel;
// another face goes to Recount, which starts from zero. Both end in ShowCounts, which repaints the
// changed numbers and renames the swatches. m_counts and m_counted have to describe the same
// picture, because RecountIn takes the old colours in m_counted off the totals in m_counts.
constexpr int kGap = 4;

}  // namespace

PainterPalette::PainterPalette(paint::FacePainter& painter, QWidget* parent)
    : QWidget(parent), m_painter(painter) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int index = 0; index < kColourCount; ++index) {
        auto* swatch = new QWidget(this);  // owned by the palette (Qt parent)
        // These children only carry names and paint nothing; without this they would swallow the
        // clicks meant for mousePressEvent.
        swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
        swatch->setGeometry(SwatchRect(index));
        m_swatches[static_cast<std::size_t>(index)] = swatch;
    }
    connect(&m_painter, &paint::FacePainter::coloursChanged, this, [this] {
        NameSwatches();
        update();
    });
    paint::FacePaintDocument& document = m_painter.Document();
    connect(&document, &paint::FacePaintDocument::pictureChanged, this, &PainterPalette::RecountIn);
    connect(&document, &paint::FacePaintDocument::faceChanged, this, &PainterPalette::Recount);
    // Needs the swatches made above: the first counts differ from the initial zeros, so ShowCounts
    // goes on to name them.
    Recount();
}

QString PainterPalette::ColourName(int index) {
    switch (index) {
        case 0:
            return tr("검정");
        case 1:
            return tr("남색");
        case 2:
            return tr("빨강");
        case 3:
            return tr("갈색");
        case 4:
            return tr("초록");
        case 5:
            return tr("회청색");
        case 6:
            return tr("살구색");
        default:
            return tr("흰색");
    }
}

void PainterPalette::Recount() {
    m_counted = m_painter.Document().Picture();
    std::array<int, kColourCount> counts{};
    for (const std::uint8_t pixel : m_counted) {
        // A value of 8 or more would index past the array, so such a pixel is in no total.
        if (pixel < kColourCount) ++counts[pixel];
    }
    ShowCounts(counts);
}

void PainterPalette::RecountIn(QRect facePixels) {
    const IndexedFaceImage& picture = m_painter.Document().Picture();
    const QRect area = facePixels.intersected(paint::FaceArea());
    std::array<int, kColourCount> counts = m_counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const auto index = static_cast<std::size_t>(y * kFaceWidth + x);
            std::uint8_t& counted = m_counted[index];
            // Makes a repeated or oversized area harmless. When a pixel goes from 2 to 5,
            // counts[2] falls and counts[5] rises once; m_counted then holds 5, and a second
            // report stops here.
            if (counted == picture[index]) continue;
            if (counted < kColourCount) --counts[counted];
            counted = picture[index];
            if (counted < kColourCount) ++counts[counted];
        }
    }
    ShowCounts(counts);
}

void PainterPalette::ShowCounts(const std::array<int, kColourCount>& counts) {
    if (counts == m_counts) return;
    for (int index = 0; index < kColourCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        if (counts[at] != m_counts[at]) update(CountRect(index));
    }
    // Stored only after the loop has compared old with new, and before NameSwatches, which reads
    // the counts through PixelCount.
    m_counts = counts;
    NameSwatches();
}

void PainterPalette::NameSwatches() {
    const int primary = m_painter.Colour(paint::ColourSlot::Primary);
    const int secondary = m_painter.Colour(paint::ColourSlot::Secondary);
    for (int index = 0; index < kColourCount; ++index) {
        QString name =
            tr("색 %1: %2, %3 픽셀").arg(index + 1).arg(ColourName(index)).arg(PixelCount(index));
        if (index == primary) name += tr(", 주 색");
        if (index == secondary) name += tr(", 보조 색");
        m_swatches[static_cast<std::size_t>(index)]->setAccessibleName(name);
    }
}

int PainterPalette::CountHeight() const { return fontMetrics().height(); }

QRect PainterPalette::CountRect(int index) const {
    const QRect swatch = SwatchRect(index);
    // Reaches half a gap past each side, so longer numbers fit and neighbours touch without
    // overlapping: count 0 covers x 2 to 33, and count 1 starts at 34.
    return QRect(swatch.left() - kGap / 2, swatch.bottom() + 1, swatch.width() + kGap,
                 CountHeight());
}

QRect PainterPalette::SwatchRect(int index) const {
    return QRect(kGap + index * (kSwatchSize + kGap), kGap, kSwatchSize, kSwatchSize);
}

QSize PainterPalette::sizeHint() const {
    return QSize(kGap + kColourCount * (kSwatchSize + kGap),
                 kSwatchSize + CountHeight() + 2 * kGap);
}

void PainterPalette::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int primary = m_painter.Colour(paint::ColourSlot::Primary);
    const int secondary = m_painter.Colour(paint::ColourSlot::Secondary);
    for (int index = 0; index < kColourCount; ++index) {
        const QRect swatch = SwatchRect(index);
        // A stroke asks for the counts that changed only.
        if (!event->rect().intersects(swatch | CountRect(index))) continue;
        painter.fillRect(swatch, FaceColour(static_cast<std::uint8_t>(index)));
        if (index == primary) {
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRect(swatch.adjusted(1, 1, -1, -1));
            painter.setPen(QPen(Qt::white, 1));
            // drawRect puts its right and bottom lines one pixel past the QRect, hence the uneven
            // insets. On swatch 0, x 4 to 31, the white lines fall at 7 and 28, three pixels in
            // from either side.
            painter.drawRect(swatch.adjusted(3, 3, -4, -4));
        }
        if (index == secondary) {
            // Drawn after the frame, so the dot stays visible when one colour is both primary and
            // secondary.
            const QRect dot(swatch.right() - 9, swatch.bottom() - 9, 7, 7);
            painter.fillRect(dot, Qt::white);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(dot);
        }
        // The marks above may have left the pen white or black, so it is set again for the number.
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(CountRect(index), Qt::AlignCenter, QString::number(PixelCount(index)));
    }
}

void PainterPalette::mousePressEvent(QMouseEvent* event) {
    for (int index = 0; index < kColourCount; ++index) {
        // A click in a gap or on a count matches no swatch and changes nothing.
        if (!SwatchRect(index).contains(event->position().toPoint())) continue;
        const auto slot = event->button() == Qt::RightButton ? paint::ColourSlot::Secondary
                                                             : paint::ColourSlot::Primary;
        m_painter.SetColour(slot, static_cast<std::uint8_t>(index));
        return;
    }
}

}  // namespace marvkao::painter
