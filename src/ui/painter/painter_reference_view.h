// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "facedata/face_image.h"

namespace marvkao::painter {

// Another face shown beside the canvas at the canvas's zoom, each face pixel a block of whole
// device pixels, to keep a family of faces alike.
class PainterReferenceView : public QWidget {
    Q_OBJECT
public:
    explicit PainterReferenceView(QWidget* parent = nullptr);

    void SetFace(const IndexedFaceImage& face);
    const IndexedFaceImage& Face() const { return m_face; }
    // Device pixels per face pixel, as the canvas's zoom.
    void SetZoom(int zoom);
    int Zoom() const { return m_zoom; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IndexedFaceImage m_face{};
    int m_zoom = 8;
};

}  // namespace marvkao::painter
