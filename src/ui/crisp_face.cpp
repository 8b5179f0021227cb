// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/crisp_face.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

QRect CrispFaceDeviceRect(const QRect& cell, QSize faceSize, qreal ratio) {
    // A little slack, so that a ratio of 2 computed as 1.9999... still gives blocks of 2.
    constexpr qreal kSlack = 1e-6;
    const qreal deviceWidth = cell.width() * ratio;
    const qreal deviceHeight = cell.height() * ratio;
    const int block = std::max(
        1,
        static_cast<int>(std::floor(
            std::min(deviceWidth / faceSize.width(), deviceHeight / faceSize.height()) + kSlack)));
    const QSize size = faceSize * block;
    const int left =
        static_cast<int>(std::lround(cell.x() * ratio + (deviceWidth - size.width()) / 2));
    const int top =
        static_cast<int>(std::lround(cell.y() * ratio + (deviceHeight - size.height()) / 2));
    return {QPoint(left, top), size};
}

void DrawCrispFace(QPainter& painter, const QRect& cell, const QImage& face) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QRect target = CrispFaceDeviceRect(cell, face.size(), ratio);
    // Enlarged pixel for pixel here and drawn one image pixel to one device pixel, so that the
    // paint engine does no scaling of its own.
    QImage blocks = face.convertToFormat(QImage::Format_RGB32)
                        .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    blocks.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(target.x() / ratio, target.y() / ratio), blocks);
}
