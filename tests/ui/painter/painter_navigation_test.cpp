// SPDX-License-Identifier: GPL-3.0-or-later
// Moving about a face larger than the view: zoom about the mouse, panning with the middle button,
// Space+drag and the wheel, fitting while the window changes size, the status bar following the
// view, a cursor for each tool.

#include <QActionGroup>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <utility>
#include <vector>

#include "editor/painter/face_painter.h"
#include "painter_fixture.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_canvas.h"

using marvkao::painter::PainterCanvas;

namespace {

// Sends wheel, key and mouse events to a small painter window and checks where the view ends up.
// Test positions are viewport coordinates, and the helpers map them to the canvas at each call,
// because scrolling and zooming shift the canvas beneath the viewport. The results are read back
// as scroll bar values, the face pixel under a point, the zoom, the status text and the cursor.
// Wheel and Drag settle before returning; HoverAt does not.
class PainterNavigationTest : public PainterTest {
protected:
    void SetUp() override {
        ShowFace(FilledFace(1));
        OpenWindow();
        Window().resize(420, 420);  // the face at 8x is larger than the view
        Settle();
        m_scrollArea = Window().findChild<QScrollArea*>();
        // A fatal failure in SetUp keeps the test body from running, so the helpers can use the
        // pointer without checking it.
        ASSERT_NE(m_scrollArea, nullptr);
    }
    PainterCanvas& Canvas() { return Window().Canvas(); }
    QWidget& Viewport() { return *m_scrollArea->viewport(); }
    QPoint Scroll() const {
        return {m_scrollArea->horizontalScrollBar()->value(),
                m_scrollArea->verticalScrollBar()->value()};
    }
    // The face pixel under a point of the view.
    QPoint FacePointUnder(QPoint inViewport) {
        return Canvas().FacePointAt(Canvas().mapFrom(&Viewport(), QPointF(inViewport)));
    }
    void Wheel(QPoint inViewport, QPoint angle, Qt::KeyboardModifiers modifiers) {
        const QPointF position = Canvas().mapFrom(&Viewport(), QPointF(inViewport));
        // The pixel delta stays empty, so only the angle counts; 120 is one notch of an ordinary
        // wheel.
        QWheelEvent wheel(position, Canvas().mapToGlobal(position), QPoint(), angle, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Canvas(), &wheel);
        Settle();
    }
    void HoverAt(QPoint inViewport) {
        const QPointF position = Canvas().mapFrom(&Viewport(), QPointF(inViewport));
        QMouseEvent move(QEvent::MouseMove, position, Canvas().mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Canvas(), &move);
    }
    // A drag from one global position by `by`, with the events a window system sends.
    void Drag(QPoint inViewport, QPoint by, Qt::MouseButton button) {
        const QPointF start = Canvas().mapFrom(&Viewport(), QPointF(inViewport));
        // The drag is laid out in global coordinates because panning moves the canvas during it.
        // Fixed local positions would shift along with the canvas and change the distance dragged.
        const QPointF global = Canvas().mapToGlobal(start);
        QMouseEvent press(QEvent::MouseButtonPress, start, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(&Canvas(), &press);
        for (int step = 1; step <= 4; ++step) {
            const QPointF to = global + QPointF(by) * step / 4.0;
            // The local position is worked out anew for each step, after the canvas has reacted to
            // the one before.
            QMouseEvent move(QEvent::MouseMove, Canvas().mapFromGlobal(to), to, Qt::NoButton,
                             button, Qt::NoModifier);
            QApplication::sendEvent(&Canvas(), &move);
        }
        const QPointF end = global + QPointF(by);
        // On release the button is named as the cause but is no longer among the buttons held.
        QMouseEvent release(QEvent::MouseButtonRelease, Canvas().mapFromGlobal(end), end, button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Canvas(), &release);
        Settle();
    }

    QScrollArea* m_scrollArea = nullptr;
};

TEST_F(PainterNavigationTest, CtrlWheelKeepsThePixelUnderTheMouse) {
    Key(Qt::Key_Plus, Qt::ControlModifier);  // scroll somewhere inside first
    // Starting away from the edges leaves room to scroll in both directions when a zoom has to
    // shift the view.
    m_scrollArea->horizontalScrollBar()->setValue(100);
    m_scrollArea->verticalScrollBar()->setValue(150);
    Settle();
    // Points in the middle of a face pixel at the start, so that rounding cannot move them off it.
    for (const QPoint mouse : {QPoint(40, 60), QPoint(121, 33), QPoint(94, 204)}) {
        HoverAt(mouse);
        // Taken once per mouse position and not after each zoom, so small errors that add up over
        // the steps are caught too.
        const QPoint before = FacePointUnder(mouse);
        // The steps add up to 1, 3, 2, 0 and 3 notches from the start, so zooming in, out and back
        // to the first level are all covered.
        for (const int notches : {1, 2, -1, -2, 3}) {
            Wheel(mouse, QPoint(0, 120 * notches), Qt::ControlModifier);
            EXPECT_EQ(FacePointUnder(mouse), before)
                << "mouse " << mouse.x() << ", " << mouse.y() << " zoom " << Canvas().Zoom();
            // No mouse move is sent after the wheel, so the text has to be right from the zoom
            // alone.
            EXPECT_NE(Window().StatusText().indexOf(
                          QStringLiteral("(%1, %2)").arg(before.x()).arg(before.y())),
                      -1)
                << Window().StatusText().toStdString();
        }
    }
}

TEST_F(PainterNavigationTest, WheelScrollsAndShiftWheelScrollsSideways) {
    const QPoint mouse(100, 100);
    HoverAt(mouse);
    const QPoint before = Scroll();
    // With Shift a vertical delta moves the horizontal bar; a negative one scrolls to the right.
    Wheel(mouse, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_GT(Scroll().x(), before.x());
    EXPECT_EQ(Scroll().y(), before.y());
    // The status bar names the pixel now under the mouse.
    const QPoint under = FacePointUnder(mouse);
    EXPECT_NE(
        Window().StatusText().indexOf(QStringLiteral("(%1, %2)").arg(under.x()).arg(under.y())), -1)
        << Window().StatusText().toStdString();

    const QPoint sideways = Scroll();
    // This wheel goes to the viewport, not the canvas, so its position is used unmapped. It has no
    // modifier and must scroll down.
    QWheelEvent wheel(QPointF(mouse), Viewport().mapToGlobal(QPointF(mouse)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Viewport(), &wheel);
    EXPECT_GT(Scroll().y(), sideways.y());
    // Neither the plain nor the Shift wheel may change the zoom from the 8 it opened with.
    EXPECT_EQ(Canvas().Zoom(), 8);
}

TEST_F(PainterNavigationTest, MiddleButtonAndSpaceDragPanWithoutDrawing) {
    m_scrollArea->horizontalScrollBar()->setValue(60);
    m_scrollArea->verticalScrollBar()->setValue(80);
    Settle();
    Drag({150, 150}, {-30, -50}, Qt::MiddleButton);
    // The content follows the mouse, so the bars move against the drag: 60 + 30 = 90 and 80 + 50 =
    // 130.
    EXPECT_EQ(Scroll(), QPoint(90, 130));

    // Press and release are sent separately so that Space stays down for the whole drag.
    QTest::keyPress(&Window(), Qt::Key_Space);
    Drag({150, 150}, {20, 40}, Qt::LeftButton);
    QTest::keyRelease(&Window(), Qt::Key_Space);
    // Dragging right and down lowers both values: 90 - 20 = 70 and 130 - 40 = 90.
    EXPECT_EQ(Scroll(), QPoint(70, 90));
    // The left button would draw without Space, so an unchanged picture shows that the drag was
    // taken as panning only.
    EXPECT_EQ(Picture(), FilledFace(1));
    EXPECT_FALSE(Canvas().Panning());

    Drag({150, 150}, {20, 0}, Qt::LeftButton);  // Space let go: the pencil draws again
    EXPECT_EQ(Scroll(), QPoint(70, 90));
    EXPECT_NE(Picture(), FilledFace(1));
}

TEST_F(PainterNavigationTest, FitFollowsTheWindowWhileOn) {
    Key(Qt::Key_0, Qt::ControlModifier);
    // Read in the small window, as the reference that the fitted zoom must exceed after enlarging.
    const int small = Canvas().Zoom();
    Window().resize(1000, 1100);
    Settle();
    EXPECT_GT(Canvas().Zoom(), small);
    // This is the viewport size as if there were no scroll bars, so the limit does not depend on
    // whether they are showing.
    const QSize room = m_scrollArea->maximumViewportSize();
    EXPECT_LE(64 * Canvas().Zoom(), room.width());
    EXPECT_LE(80 * Canvas().Zoom(), room.height());
    Key(Qt::Key_Minus, Qt::ControlModifier);  // zooming by hand ends fitting
    const int chosen = Canvas().Zoom();
    Window().resize(500, 500);
    Settle();
    // The window has shrunk, so a fit still switched on could have picked another zoom here.
    EXPECT_EQ(Canvas().Zoom(), chosen);
}

TEST_F(PainterNavigationTest, EachToolHasItsOwnCursor) {
    std::vector<std::pair<Qt::CursorShape, QImage>> cursors;
    for (QAction* tool : Window().Actions().Tools()->actions()) {
        tool->trigger();
        // Shape alone cannot tell two drawn cursors apart, since both report BitmapCursor;
        // standard shapes have a null image and must differ by shape.
        const std::pair cursor(Canvas().cursor().shape(), Canvas().cursor().pixmap().toImage());
        EXPECT_TRUE(cursor.first != Qt::BitmapCursor || !cursor.second.isNull())
            << tool->text().toStdString();
        for (const auto& other : cursors) {
            // Comparing with each earlier cursor covers every pair of tools once.
            EXPECT_NE(cursor, other) << tool->text().toStdString() << " has another's cursor";
        }
        cursors.push_back(cursor);
    }
    // This is the cursor of the last tool triggered in the loop, the one that must return when
    // Space is let go.
    const Qt::CursorShape toolCursor = Canvas().cursor().shape();
    QTest::keyPress(&Window(), Qt::Key_Space);
    EXPECT_EQ(Canvas().cursor().shape(), Qt::OpenHandCursor);
    QTest::keyRelease(&Window(), Qt::Key_Space);
    EXPECT_EQ(Canvas().cursor().shape(), toolCursor);
}

}  // namespace
