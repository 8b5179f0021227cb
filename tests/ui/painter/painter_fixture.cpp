// SPDX-License-Identifier: GPL-3.0-or-later
#include "painter_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <cmath>

#include "ui/painter/painter_canvas.h"

using marvkao::IndexedFaceImage;

// Drives a real painter window with synthetic mouse and key events and lets tests read back the
// picture. ShowFace fills the document, OpenWindow builds the window on it, and only then can the
// input helpers run, since they go through m_window. Stroke, Click and CanvasPoint rest on the
// free functions below, which take a canvas and so also work without the fixture. Most helpers end
// in Settle, so that painting has run before a test looks at the result.
PainterTest::PainterTest() = default;

// The window goes first, while the document it was built on still exists, and events still pending
// are run before the next test starts.
PainterTest::~PainterTest() {
    m_window.reset();
    QApplication::processEvents();
}

void PainterTest::ShowFace(const IndexedFaceImage& picture, int id) {
    m_document.ShowFace({"faces.mv", id}, picture);
}

void PainterTest::OpenWindow() {
    m_window = std::make_unique<marvkao::painter::PainterWindow>(m_document);
    m_window->show();
    m_window->activateWindow();
    // A failed ASSERT returns from OpenWindow only, so a SetUp that calls it still runs its
    // remaining lines.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    Settle();
}

QPoint PainterTest::CanvasPoint(QPoint facePoint) const {
    return CanvasPointOf(m_window->Canvas(), facePoint);
}

void PainterTest::Stroke(const std::vector<QPoint>& facePoints, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers) {
    StrokeOn(m_window->Canvas(), facePoints, button, modifiers);
    Settle();
}

QPoint CanvasPointOf(const marvkao::painter::PainterCanvas& canvas, QPoint facePoint) {
    const double ratio = canvas.devicePixelRatioF();
    const double zoom = canvas.Zoom();
    // Zoom counts device pixels while Qt mouse positions are logical, hence the division. At zoom
    // 8, face x 3 gives 3.5 * 8 = 28 at ratio 1 and 14 at ratio 2.
    return QPoint(static_cast<int>(std::floor((facePoint.x() + 0.5) * zoom / ratio)),
                  static_cast<int>(std::floor((facePoint.y() + 0.5) * zoom / ratio)));
}

void StrokeOn(marvkao::painter::PainterCanvas& canvas, const std::vector<QPoint>& facePoints,
              Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // The list must hold at least one point, as front() and back() are read; a single point makes
    // a press and release with no move.
    QTest::mousePress(&canvas, button, modifiers, CanvasPointOf(canvas, facePoints.front()));
    for (std::size_t index = 1; index < facePoints.size(); ++index) {
        const QPointF position = CanvasPointOf(canvas, facePoints[index]);
        // A move event changes no button, so the button held down is passed in the buttons
        // argument instead.
        QMouseEvent move(QEvent::MouseMove, position, canvas.mapToGlobal(position), Qt::NoButton,
                         button, modifiers);
        QApplication::sendEvent(&canvas, &move);
    }
    QTest::mouseRelease(&canvas, button, modifiers, CanvasPointOf(canvas, facePoints.back()));
}

void PainterTest::Click(QPoint facePoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    Stroke({facePoint}, button, modifiers);
}

void PainterTest::MoveTo(QPoint facePoint, Qt::MouseButtons buttons) {
    auto& canvas = m_window->Canvas();
    const QPointF position = CanvasPoint(facePoint);
    // No Settle follows, so repaints caused by the move may still be pending on return.
    QMouseEvent move(QEvent::MouseMove, position, canvas.mapToGlobal(position), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
}

void PainterTest::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(m_window.get(), static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void PainterTest::Paste() {
    Key(Qt::Key_V, Qt::ControlModifier);
    // qWait runs the event loop, so the read can finish meanwhile; 1000 rounds of 5 ms give up
    // after about five seconds.
    for (int round = 0; round < 1000 && m_window->PasteBusy(); ++round) QTest::qWait(5);
    EXPECT_FALSE(m_window->PasteBusy()) << "the clipboard picture was not read in time";
    Settle();
}

void PainterTest::Settle() {
    // Handling one event can post another, so a single pass might leave work behind.
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

IndexedFaceImage FilledFace(std::uint8_t colour) {
    IndexedFaceImage face;
    face.fill(colour);
    return face;
}

std::uint8_t& PixelOf(IndexedFaceImage& face, int x, int y) {
    // Rows lie one after another: with a width of 64, pixel (5, 2) is at 2 * 64 + 5 = 133. An x at
    // or beyond the width would land in a later row.
    return face[static_cast<std::size_t>(y * marvkao::kFaceWidth + x)];
}

std::uint8_t PixelOf(const IndexedFaceImage& face, int x, int y) {
    return face[static_cast<std::size_t>(y * marvkao::kFaceWidth + x)];
}

bool PaintRecorder::eventFilter(QObject* watched, QEvent* event) {
    // Regions are united, so an area painted twice counts once; the base class returns false,
    // which lets the widget still paint itself.
    if (event->type() == QEvent::Paint) m_painted += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
}
