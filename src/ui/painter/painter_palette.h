// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>

namespace marvkao::paint {
class FacePainter;
}

namespace marvkao::painter {

// The eight face colours in a row. A left click makes a colour the primary, a right click the
// secondary; the primary is framed in black and white, the secondary marked by a dot.
class PainterPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSwatchSize = 28;

    explicit PainterPalette(paint::FacePainter& painter, QWidget* parent = nullptr);

    // The swatch of colour `index`.
    QRect SwatchRect(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    paint::FacePainter& m_painter;
};

}  // namespace marvkao::painter
