// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace marvkao::paint {
class FacePaintDocument;
}

namespace marvkao::painter {

// The picture at a small fixed size beside the canvas, updated with every change: `scale`
// (1 or 2) blocks of device pixels per face pixel at screen scales below 2, and that many times
// the whole screen scale above it, so the 1x preview shows the face as the game does.
class PainterPreview : public QWidget {
    Q_OBJECT
public:
    PainterPreview(paint::FacePaintDocument& document, int scale, QWidget* parent = nullptr);

    // Device pixels per face pixel.
    int BlockSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    paint::FacePaintDocument& m_document;
    int m_scale = 1;
};

}  // namespace marvkao::painter
