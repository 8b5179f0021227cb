// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/tool_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "editor/painter/paint_tool.h"

namespace marvkao::painter {

namespace {

// Turns a tool's own drawing routine into a QIcon and a QCursor, so the picture is drawn at the
// size asked for. QIcon calls the engine, whose two pixmap methods both end in paint(), which sets
// the palette colour, centres a square and hands it to the tool. The engine keeps a reference to
// the tool, not a copy, so the tool must outlive the icon and its clones.
class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(const paint::Tool& tool) : m_tool(tool) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QColor colour = QGuiApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
        const int size = std::min(rect.width(), rect.height());
        painter->save();
        // Centres the square in the rectangle: 40 x 24 gives size 24 and a shift of 8 to the
        // right.
        painter->translate(rect.x() + (rect.width() - size) / 2,
                           rect.y() + (rect.height() - size) / 2);
        painter->setPen(colour);
        painter->setBrush(colour);
        m_tool.DrawIcon(*painter, size);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels already: drawn at that size, crisp at every screen scale.
        QPixmap pixmap = this->pixmap(size, mode, state);
        // Set after drawing: a painter opened on a pixmap with ratio 2 would scale the coordinates
        // and draw twice too large.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ToolIconEngine(m_tool); }

private:
    const paint::Tool& m_tool;
};

}  // namespace

QIcon ToolIcon(const paint::Tool& tool) {
    return QIcon(new ToolIconEngine(tool));  // QIcon owns its engine
}

QCursor ToolCursor(const paint::Tool& tool) {
    // Qt::BitmapCursor is the tool's sign that it wants the drawn cursor; another shape is used as
    // it is.
    if (tool.Cursor() != Qt::BitmapCursor) return QCursor(tool.Cursor());
    constexpr int kSize = 32;
    constexpr int kCentre = 7;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A black cross with a white edge shows on every face colour.
    const std::pair<QColor, int> strokes[] = {{QColor(Qt::white), 3}, {QColor(Qt::black), 1}};
    for (const auto& [colour, width] : strokes) {
        // Width 3 gives half 1 and covers rows 6 to 8, width 1 covers row 7 alone. White goes
        // first so that black lands on top of it.
        const int half = width / 2;
        painter.fillRect(QRect(0, kCentre - half, 2 * kCentre + 1, width), colour);
        painter.fillRect(QRect(kCentre - half, 0, width, 2 * kCentre + 1), colour);
    }
    // The icon starts at 16, clear of the cross, which ends at pixel 14.
    painter.translate(kSize / 2, kSize / 2);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    tool.DrawIcon(painter, kSize / 2 - 1);
    painter.end();
    return QCursor(pixmap, kCentre, kCentre);
}

}  // namespace marvkao::painter
