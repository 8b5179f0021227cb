// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "facedata/face_image.h"

namespace marvkao::paint {
class FacePainter;
}

namespace marvkao::painter {

// The eight face colours in a row, each with the number of face pixels of that colour under
// it. A left click makes a colour the primary, a right click the secondary; the primary is
// framed in black and white, the secondary marked by a dot. Each swatch has a child object
// named for screen readers ("색 3: 빨강, 412 픽셀").
class PainterPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSwatchSize = 28;
    static constexpr int kColourCount = 8;

    explicit PainterPalette(paint::FacePainter& painter, QWidget* parent = nullptr);

    // The swatch of colour `index`.
    QRect SwatchRect(int index) const;
    // How many face pixels have colour `index`.
    int PixelCount(int index) const { return m_counts.at(static_cast<std::size_t>(index)); }
    // The object a screen reader meets for colour `index`.
    QWidget& Swatch(int index) const { return *m_swatches.at(static_cast<std::size_t>(index)); }
    // The name of colour `index` ("빨강").
    static QString ColourName(int index);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Counts every pixel of the picture again (another face is shown).
    void Recount();
    // Counts again only the pixels of `facePixels`, which a stroke changed: a move of the mouse
    // costs a few pixels, not the whole face, and repaints only the counts that changed.
    void RecountIn(QRect facePixels);
    void ShowCounts(const std::array<int, kColourCount>& counts);
    void NameSwatches();
    int CountHeight() const;
    // Where the count of colour `index` is written, under its swatch.
    QRect CountRect(int index) const;

    paint::FacePainter& m_painter;
    std::array<int, kColourCount> m_counts{};
    // The picture as last counted.
    IndexedFaceImage m_counted{};
    std::array<QWidget*, kColourCount> m_swatches{};
};

}  // namespace marvkao::painter
