// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/conversion_result_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/crisp_face.h"

namespace {

// Lays out and paints finished faces at fixed places in a widget of fixed size, in one of two
// layouts chosen at construction. The static cell functions give the geometry that painting and
// click testing share, so a cell moved there moves for both. SetFaces replaces the images and
// names and asks for a repaint; paintEvent then draws whatever is held.
constexpr int kFaceW = 64;
constexpr int kFaceH = 80;
constexpr int kGap = 12;
constexpr int kTileMargin = 2;  // the white margin of a grid tile
constexpr int kNameHeight = 18;

}  // namespace

ConversionResultView::ConversionResultView(Layout layout, QWidget* parent)
    : QWidget(parent), m_layout(layout) {
    // sizeHint() depends on m_layout, which the initializer list has set by now.
    setFixedSize(sizeHint());
}

QRect ConversionResultView::ComparisonCell(int index) {
    return {index * (kFaceW + kGap), 0, kFaceW, kFaceH};
}

QRect ConversionResultView::ResultAt1x() { return {0, 0, kFaceW, kFaceH}; }

QRect ConversionResultView::ResultInTile() {
    return {kFaceW + kGap + kTileMargin, kTileMargin, kFaceW, kFaceH};
}

QRect ConversionResultView::ResultAt4x() {
    // The white tile covers x = 76 to 143 (64 + 2 * 2 wide), so with one more gap this starts at 2
    // * 76 + 4 = 156.
    return {2 * (kFaceW + kGap) + 2 * kTileMargin, 0, 4 * kFaceW, 4 * kFaceH};
}

QSize ConversionResultView::sizeHint() const {
    // Room for six faces: 6 * 76 - 12 = 444 wide, without a gap after the last, and 80 + 18 = 98
    // high. A seventh cell would start at 456, outside the widget.
    if (m_layout == Layout::Comparison) return {6 * (kFaceW + kGap) - kGap, kFaceH + kNameHeight};
    // QRect::right() is left + width - 1, hence the + 1: 412 x 320.
    return {ResultAt4x().right() + 1, ResultAt4x().bottom() + 1};
}

void ConversionResultView::SetFaces(std::vector<QImage> faces, QStringList names) {
    m_faces = std::move(faces);
    m_names = std::move(names);
    update();
}

void ConversionResultView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_layout == Layout::Result) {
        painter.fillRect(
            ResultInTile().adjusted(-kTileMargin, -kTileMargin, kTileMargin, kTileMargin),
            Qt::white);
        if (m_faces.empty()) return;
        for (const QRect& cell : {ResultAt1x(), ResultInTile(), ResultAt4x()}) {
            DrawCrispFace(painter, cell, m_faces.front());
        }
        return;
    }
    for (int i = 0; i < int(m_faces.size()); ++i) {
        const QRect cell = ComparisonCell(i);
        DrawCrispFace(painter, cell, m_faces[std::size_t(i)]);
        if (i < m_names.size()) {
            painter.drawText(
                QRect(cell.left() - kGap / 2, cell.bottom() + 1, kFaceW + kGap, kNameHeight),
                Qt::AlignCenter, m_names[i]);
        }
    }
}

void ConversionResultView::mousePressEvent(QMouseEvent* event) {
    if (m_layout != Layout::Comparison) return;
    for (int i = 0; i < int(m_faces.size()); ++i) {
        // The cells do not overlap, so one press emits at most once; a press in a gap or on a name
        // emits nothing.
        if (ComparisonCell(i).contains(event->position().toPoint())) emit faceClicked(i);
    }
}
