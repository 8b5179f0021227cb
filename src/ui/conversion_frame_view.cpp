// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/conversion_frame_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "facedata/face_image.h"

namespace {

constexpr double kMaxZoom = 16;
constexpr double kZoomStep = 1.25;  // per notch of the wheel
constexpr int kHandleSize = 9;
constexpr double kMinFrameWidth = 4;  // picture pixels
constexpr double kFaceAspect = double(marvkao::kFaceWidth) / marvkao::kFaceHeight;

QPointF Corner(const QRectF& rect, int corner) {
    switch (corner) {
        case 0:
            return rect.topLeft();
        case 1:
            return rect.topRight();
        case 2:
            return rect.bottomRight();
        default:
            return rect.bottomLeft();
    }
}

}  // namespace

ConversionFrameView::ConversionFrameView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 240);
    setMouseTracking(true);
}

void ConversionFrameView::SetPicture(const QImage& image, QSize fullSize) {
    m_image = image;
    m_fullSize = fullSize;
    m_zoom = 1;
    m_viewCentre = QPointF(fullSize.width() / 2.0, fullSize.height() / 2.0);
    update();
}

void ConversionFrameView::SetFrame(const marvkao::FrameRect& frame) {
    if (frame == m_frame) return;
    m_frame = frame;
    update();
}

double ConversionFrameView::Scale() const {
    if (m_fullSize.isEmpty()) return 1;
    return std::min(width() / double(m_fullSize.width()), height() / double(m_fullSize.height())) *
           m_zoom;
}

QPointF ConversionFrameView::ToWidget(QPointF point) const {
    return (point - m_viewCentre) * Scale() + QPointF(width() / 2.0, height() / 2.0);
}

QPointF ConversionFrameView::ToPicture(QPointF widgetPoint) const {
    return (widgetPoint - QPointF(width() / 2.0, height() / 2.0)) / Scale() + m_viewCentre;
}

QRectF ConversionFrameView::FrameOnWidget() const {
    return {ToWidget({m_frame.x, m_frame.y}),
            ToWidget({m_frame.x + m_frame.width, m_frame.y + m_frame.height})};
}

int ConversionFrameView::HandleAt(QPointF widgetPoint) const {
    const QRectF frame = FrameOnWidget();
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF offset = widgetPoint - Corner(frame, corner);
        if (std::abs(offset.x()) <= kHandleSize && std::abs(offset.y()) <= kHandleSize) {
            return corner;
        }
    }
    return -1;
}

void ConversionFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_image.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 2);
    painter.drawImage(
        QRectF(ToWidget({0, 0}), ToWidget(QPointF(m_fullSize.width(), m_fullSize.height()))),
        m_image);
    // Outside the frame the picture is dimmed.
    const QRectF frame = FrameOnWidget();
    QPainterPath outside;
    outside.addRect(rect());
    outside.addRect(frame);
    painter.fillPath(outside, QColor(0, 0, 0, 110));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF centre = Corner(frame, corner);
        painter.fillRect(QRectF(centre.x() - kHandleSize / 2.0, centre.y() - kHandleSize / 2.0,
                                kHandleSize, kHandleSize),
                         Qt::white);
    }
}

void ConversionFrameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_fullSize.isEmpty()) return;
    const QPointF point = event->position();
    m_pressPoint = ToPicture(point);
    m_pressFrame = m_frame;
    if (const int corner = HandleAt(point); corner >= 0) {
        m_drag = Drag::Resize;
        const QRectF frame(m_frame.x, m_frame.y, m_frame.width, m_frame.height);
        m_anchor = Corner(frame, (corner + 2) % 4);
    } else if (FrameOnWidget().contains(point)) {
        m_drag = Drag::Move;
    }
}

void ConversionFrameView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (m_drag == Drag::Move) MoveFrameBy(ToPicture(point) - m_pressPoint);
    if (m_drag == Drag::Resize) ResizeFrameTo(ToPicture(point));
    if (m_drag == Drag::None) {
        const int corner = HandleAt(point);
        setCursor(corner == 0 || corner == 2        ? Qt::SizeFDiagCursor
                  : corner == 1 || corner == 3      ? Qt::SizeBDiagCursor
                  : FrameOnWidget().contains(point) ? Qt::SizeAllCursor
                                                    : Qt::ArrowCursor);
    }
}

void ConversionFrameView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_drag = Drag::None;
}

void ConversionFrameView::wheelEvent(QWheelEvent* event) {
    if (m_fullSize.isEmpty()) return;
    const double notches = event->angleDelta().y() / 120.0;
    m_zoom = std::clamp(m_zoom * std::pow(kZoomStep, notches), 1.0, kMaxZoom);
    // Zoomed in, the view follows the frame; back at 1 the whole picture shows.
    m_viewCentre = m_zoom > 1
                       ? QPointF(m_frame.x + m_frame.width / 2, m_frame.y + m_frame.height / 2)
                       : QPointF(m_fullSize.width() / 2.0, m_fullSize.height() / 2.0);
    event->accept();
    update();
}

void ConversionFrameView::MoveFrameBy(QPointF delta) {
    marvkao::FrameRect moved = m_pressFrame;
    moved.x = std::clamp(m_pressFrame.x + delta.x(), 0.0, m_fullSize.width() - moved.width);
    moved.y = std::clamp(m_pressFrame.y + delta.y(), 0.0, m_fullSize.height() - moved.height);
    if (moved == m_frame) return;
    m_frame = moved;
    update();
    emit frameChanged();
}

void ConversionFrameView::ResizeFrameTo(QPointF point) {
    const double towardsX = point.x() >= m_anchor.x() ? 1 : -1;
    const double towardsY = point.y() >= m_anchor.y() ? 1 : -1;
    const double room =
        std::min(towardsX > 0 ? m_fullSize.width() - m_anchor.x() : m_anchor.x(),
                 (towardsY > 0 ? m_fullSize.height() - m_anchor.y() : m_anchor.y()) * kFaceAspect);
    const double wanted = std::max(std::abs(point.x() - m_anchor.x()),
                                   std::abs(point.y() - m_anchor.y()) * kFaceAspect);
    const double frameWidth = std::clamp(wanted, std::min(kMinFrameWidth, room), room);
    const double frameHeight = frameWidth / kFaceAspect;
    marvkao::FrameRect resized{towardsX > 0 ? m_anchor.x() : m_anchor.x() - frameWidth,
                               towardsY > 0 ? m_anchor.y() : m_anchor.y() - frameHeight, frameWidth,
                               frameHeight};
    if (resized == m_frame || frameWidth <= 0) return;
    m_frame = resized;
    update();
    emit frameChanged();
}
