// SPDX-License-Identifier: GPL-3.0-or-later
// What the painter window shows and how it is steered: zoom, grid, the repainted area, the
// comparison with the face before this run, the status bar, the palette, the tool keys.

#include <QAction>
#include <QApplication>
#include <QRegion>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>
#include <array>

#include "editor/painter/face_painter.h"
#include "painter_fixture.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_blocks.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_palette.h"

using marvkao::IndexedFaceImage;
using marvkao::paint::ColourSlot;
using marvkao::paint::PaintTool;
using marvkao::painter::FaceColour;
using marvkao::painter::PainterCanvas;

namespace {

// Renders the widget at once, without waiting for a paint event. RGB32 gives each test the same
// pixel format, so colours can be compared as plain QRgb values.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour of device pixel (x, y) of face pixel `face` at `zoom` in a grab of the canvas.
QRgb BlockPixel(const QImage& grab, int zoom, QPoint face, int dx = 0, int dy = 0) {
    // The offsets dx and dy count from the block's top left: at zoom 8, face pixel (5, 5) starts
    // at (40, 40), and offsets of 4 read (44, 44). The alpha byte is forced to opaque so that the
    // value compares equal to what QColor::rgb() returns for an opaque colour.
    return grab.pixel(face.x() * zoom + dx, face.y() * zoom + dy) | 0xFF000000u;
}

TEST_F(PainterTest, ZoomFollowsKeysWheelAndFit) {
    ShowFace(FilledFace(0));
    OpenWindow();
    PainterCanvas& canvas = Window().Canvas();
    ASSERT_EQ(canvas.Zoom(), 8);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(canvas.Zoom(), 9);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas.Zoom(), 7);

    const QPointF middle(canvas.width() / 2.0, canvas.height() / 2.0);
    // The angle delta is in eighths of a degree and a usual wheel notch is 120, so 240 is two
    // notches: the zoom goes from 7 to 9.
    QWheelEvent wheel(middle, canvas.mapToGlobal(middle), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    EXPECT_EQ(canvas.Zoom(), 9);
    EXPECT_EQ(canvas.size(), QSize(64 * 9, 80 * 9));  // offscreen: one device pixel a pixel

    // From 9, twenty single steps down would pass zero, so the zoom has to stop at its lower
    // limit. The twenty steps back up must likewise end at the upper one.
    for (int step = 0; step < 20; ++step) Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas.Zoom(), PainterCanvas::kMinZoom);
    for (int step = 0; step < 20; ++step) Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(canvas.Zoom(), PainterCanvas::kMaxZoom);

    // The layout has to take in the new window size before Ctrl+0 fits the face to it, hence the
    // Settle() in between.
    Window().resize(500, 500);
    Settle();
    Key(Qt::Key_0, Qt::ControlModifier);
    auto* scrollArea = Window().findChild<QScrollArea*>();
    ASSERT_NE(scrollArea, nullptr);
    // The viewport's size as if no scroll bars were shown. Bars left over from the large zoom
    // would otherwise make the room look smaller than what the fitted face can use.
    const QSize room = scrollArea->maximumViewportSize();
    const int zoom = canvas.Zoom();
    EXPECT_LE(64 * zoom, room.width());
    EXPECT_LE(80 * zoom, room.height());
    // The fit is the largest whole zoom: one step more must overflow in at least one direction. In
    // a room of 400 x 420, zoom 5 needs 320 x 400 and fits, while 6 needs 384 x 480 and is too
    // tall.
    EXPECT_TRUE(64 * (zoom + 1) > room.width() || 80 * (zoom + 1) > room.height());
}

TEST_F(PainterTest, GridIsShownFromFourTimes) {
    ShowFace(FilledFace(3));
    OpenWindow();
    PainterCanvas& canvas = Window().Canvas();
    // The switch is set once and stays on for all three zooms below; at 3 the grid is on but not
    // drawn.
    Key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(canvas.GridShown());
    const QRgb faceColour = FaceColour(3).rgb();
    for (const int zoom : {3, 4, 8}) {
        canvas.SetZoom(zoom);
        const QImage grab = Grab(canvas);
        // Grid lines run along the top left edge of a block, so its first device pixel shows the
        // line and its middle keeps the face colour. At zoom 4 these are (20, 20) and (22, 22).
        const QRgb corner = BlockPixel(grab, zoom, {5, 5});
        const QRgb inside = BlockPixel(grab, zoom, {5, 5}, zoom / 2, zoom / 2);
        EXPECT_EQ(inside, faceColour) << "zoom " << zoom;
        if (zoom < PainterCanvas::kGridMinZoom) {
            EXPECT_EQ(corner, faceColour) << "zoom " << zoom;
        } else {
            EXPECT_NE(corner, faceColour) << "zoom " << zoom;
        }
    }
}

TEST_F(PainterTest, OnePixelChangeRepaintsOnlyItsBlock) {
    ShowFace(FilledFace(0));
    OpenWindow();
    PainterCanvas& canvas = Window().Canvas();
    PaintRecorder recorder(canvas);
    // The window's first paints must be over before the recorder is cleared, or they would be
    // counted as part of the click's repaint.
    Settle();
    recorder.Clear();
    Click({10, 12});
    ASSERT_EQ(PixelOf(Picture(), 10, 12), 7);
    // At zoom 8 this is the 8 x 8 square at (80, 96). The bounding rectangle of everything painted
    // must equal it, so a repaint anywhere else fails the test.
    const QRect block(10 * canvas.Zoom(), 12 * canvas.Zoom(), canvas.Zoom(), canvas.Zoom());
    EXPECT_EQ(recorder.Painted().boundingRect(), block);
}

TEST_F(PainterTest, StrokeRepaintsOnlyThePixelsItChanges) {
    // Each move of a stroke names the pixel it came from too, and pixels 13 ... 15 already have
    // the stroke's colour: none of those is repainted.
    marvkao::IndexedFaceImage face = FilledFace(0);
    for (int x = 13; x <= 15; ++x) PixelOf(face, x, 20) = 7;
    ShowFace(face);
    OpenWindow();
    PainterCanvas& canvas = Window().Canvas();
    PaintRecorder recorder(canvas);
    Settle();
    recorder.Clear();
    std::vector<QPoint> points;
    for (int x = 10; x <= 18; ++x) points.emplace_back(x, 20);
    Stroke(points);
    Settle();
    for (int x = 10; x <= 18; ++x) ASSERT_EQ(PixelOf(Picture(), x, 20), 7) << x;
    // Pixels 10 to 12 and 16 to 18, with a gap at 13 to 15. The regions are compared whole,
    // because a bounding rectangle would cover the gap and hide a needless repaint there.
    const QRegion changed = QRegion(canvas.WidgetRectOf(QRect(10, 20, 3, 1))) +
                            QRegion(canvas.WidgetRectOf(QRect(16, 20, 3, 1)));
    EXPECT_EQ(recorder.Painted(), changed);
    // Grabbing renders the whole canvas, so it has to come after the check of the recorded region.
    const QImage grab = Grab(canvas);
    for (int x = 10; x <= 18; ++x) {
        EXPECT_EQ(BlockPixel(grab, canvas.Zoom(), {x, 20}), FaceColour(7).rgb()) << x;
    }
}

TEST_F(PainterTest, CompareShowsTheBackupAndMarksWhatDiffers) {
    // Backup 2, stored 0 and drawn 7 are three different colours, so a single pixel tells which
    // picture is on show.
    const IndexedFaceImage backup = FilledFace(2);
    const IndexedFaceImage stored = FilledFace(0);
    m_document.ShowFace({"faces.mv", 1}, stored, backup);
    OpenWindow();
    Click({4, 4});
    const int zoom = Window().Canvas().Zoom();

    // O switches the canvas to the backup, where the drawn pixel shows the backup's colour too.
    // The second O switches back to the working picture.
    Key(Qt::Key_O);
    QImage grab = Grab(Window().Canvas());
    EXPECT_EQ(BlockPixel(grab, zoom, {4, 4}), FaceColour(2).rgb());
    EXPECT_EQ(BlockPixel(grab, zoom, {30, 30}), FaceColour(2).rgb());
    Key(Qt::Key_O);
    grab = Grab(Window().Canvas());
    EXPECT_EQ(BlockPixel(grab, zoom, {4, 4}), FaceColour(7).rgb());
    EXPECT_EQ(BlockPixel(grab, zoom, {30, 30}), FaceColour(0).rgb());

    // Against the backup every pixel differs; the mark sits inside each block, its edge keeps
    // the pixel's colour.
    Key(Qt::Key_D);
    grab = Grab(Window().Canvas());
    EXPECT_EQ(BlockPixel(grab, zoom, {30, 30}), FaceColour(0).rgb());
    EXPECT_NE(BlockPixel(grab, zoom, {30, 30}, zoom / 2, zoom / 2), FaceColour(0).rgb());
}

TEST_F(PainterTest, WithoutABackupTheReferenceIsTheFaceAsFirstShown) {
    const IndexedFaceImage first = FilledFace(1);
    ShowFace(first, 1);
    OpenWindow();
    Click({4, 4});
    // Written and shown again: the reference stays the face as it was at the start of the run.
    const IndexedFaceImage drawn = Picture();
    // Stands in for writing the face: the draft goes first, then the drawn picture becomes the
    // stored one, and the face is shown again without a backup.
    m_drafts.Drop({"faces.mv", 1});
    m_document.SetStored(drawn);
    m_document.ShowFace({"faces.mv", 1}, drawn);
    EXPECT_EQ(m_document.Reference(), first);
    Key(Qt::Key_D);
    const QImage grab = Grab(Window().Canvas());
    const int zoom = Window().Canvas().Zoom();
    // Pixel (4, 4) went from 1 to 7 and differs from the reference, so the middle of its block
    // carries the mark. Its neighbour (5, 4) is unchanged and stays plain.
    EXPECT_NE(BlockPixel(grab, zoom, {4, 4}, zoom / 2, zoom / 2), FaceColour(7).rgb());
    EXPECT_EQ(BlockPixel(grab, zoom, {5, 4}, zoom / 2, zoom / 2), FaceColour(1).rgb());
}

TEST_F(PainterTest, StatusShowsColourAndPositionUnderTheMouse) {
    IndexedFaceImage face = FilledFace(0);
    PixelOf(face, 5, 6) = 3;
    ShowFace(face);
    OpenWindow();
    MoveTo({5, 6});
    EXPECT_TRUE(Window().StatusText().contains(QStringLiteral("색 3")))
        << Window().StatusText().toStdString();
    EXPECT_TRUE(Window().StatusText().contains(QStringLiteral("(5, 6)")));
    // The last pixel of the 64 x 80 face, to catch a position that is off by one at the far edge.
    MoveTo({63, 79});
    EXPECT_TRUE(Window().StatusText().contains(QStringLiteral("(63, 79)")));
}

// The palette counts the pixels a change touched again, not the whole face: after strokes,
// undo, redo and another face its counts are those of the picture, and a stroke repaints only
// the counts it changed.
TEST_F(PainterTest, PaletteCountsFollowEveryChange) {
    IndexedFaceImage face = FilledFace(0);
    // Row 30 repeats colours 0 to 7 eight times. That leaves 8 pixels each of colours 1 to 7 and
    // 5064 of colour 0.
    for (int x = 0; x < 64; ++x) PixelOf(face, x, 30) = static_cast<std::uint8_t>(x % 8);
    ShowFace(face);
    OpenWindow();
    auto& palette = Window().Palette();
    // Recounts the whole picture independently of the palette, so an error in the palette's
    // running counts shows up after the step that caused it.
    const auto countsMatch = [&](const char* after) {
        std::array<int, 8> counts{};
        for (const std::uint8_t pixel : Picture()) ++counts.at(pixel);
        for (int index = 0; index < 8; ++index) {
            EXPECT_EQ(palette.PixelCount(index), counts.at(static_cast<std::size_t>(index)))
                << "colour " << index << " after " << after;
        }
    };
    Settle();
    PaintRecorder paints(palette);
    // Four pixels turn to 7: two of colour 0, one of 2 and one of 3. The counts become 5062, 7 and
    // 7, and colour 7 rises from 8 to 12. Colour 5 is not involved, so its swatch must not be
    // repainted.
    Stroke({{2, 29}, {2, 30}, {3, 30}, {3, 31}});  // over colours 0, 2 and 3
    Settle();
    countsMatch("a stroke");
    EXPECT_FALSE(paints.Painted().intersects(palette.SwatchRect(5)));
    // With the mirror on, a stroke also changes pixels the pointer never touched, and these have
    // to be counted as well.
    Window().Painter().SetMirror(true);
    Stroke({{10, 30}, {12, 30}});
    countsMatch("a mirrored stroke");
    Key(Qt::Key_Z, Qt::ControlModifier);
    countsMatch("undo");
    Key(Qt::Key_Y, Qt::ControlModifier);
    countsMatch("redo");
    // Here the whole picture is replaced, not a few pixels: all 5120 are now colour 4 and the
    // other counts must fall to zero.
    ShowFace(FilledFace(4), 2);
    countsMatch("another face");
    ShowFace(face, 1);
    countsMatch("the first face again");
}

TEST_F(PainterTest, PaletteAndNumberKeysPickColours) {
    ShowFace(FilledFace(0));
    OpenWindow();
    auto& palette = Window().Palette();
    auto& painter = Window().Painter();
    QTest::mouseClick(&palette, Qt::LeftButton, {}, palette.SwatchRect(4).center());
    QTest::mouseClick(&palette, Qt::RightButton, {}, palette.SwatchRect(2).center());
    EXPECT_EQ(painter.Colour(ColourSlot::Primary), 4);
    EXPECT_EQ(painter.Colour(ColourSlot::Secondary), 2);
    // Number keys count from 1 and colours from 0, so key 7 picks colour 6. It replaces the
    // primary colour 4 set by the left click.
    Key(Qt::Key_7);
    EXPECT_EQ(painter.Colour(ColourSlot::Primary), 6);
    const QImage grab = Grab(palette);
    EXPECT_EQ(grab.pixel(palette.SwatchRect(5).center()) | 0xFF000000u, FaceColour(5).rgb());
}

TEST_F(PainterTest, EachToolHasItsKey) {
    ShowFace(FilledFace(0));
    OpenWindow();
    // The pencil comes last, after other tools, so its key has to make a real switch. R and
    // Shift+R differ just in the modifier, which is why key and modifiers are sent separately.
    const std::vector<std::pair<QKeyCombination, PaintTool>> keys = {
        {Qt::Key_L, PaintTool::Line},
        {Qt::Key_R, PaintTool::Rectangle},
        {Qt::SHIFT | Qt::Key_R, PaintTool::FilledRectangle},
        {Qt::Key_G, PaintTool::Fill},
        {Qt::Key_I, PaintTool::Eyedropper},
        {Qt::Key_C, PaintTool::ReplaceColour},
        {Qt::Key_M, PaintTool::Select},
        {Qt::Key_B, PaintTool::Pencil},
    };
    for (const auto& [key, tool] : keys) {
        Key(key.key(), key.keyboardModifiers());
        EXPECT_EQ(Window().Painter().Tool(), tool) << QKeySequence(key).toString().toStdString();
        // The painter's tool and the checked action are separate states that must agree after a
        // key press.
        EXPECT_TRUE(Window().Actions().ActionOf(tool)->isChecked());
    }
}

TEST_F(PainterTest, TitleNamesTheFaceAndMarksChanges) {
    ShowFace(FilledFace(0), 12);
    OpenWindow();
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as set, whether
    // or not the window is modified.
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("얼굴 그리기 - faces.mv 얼굴 12[*]"));
    EXPECT_FALSE(Window().isWindowModified());
    Click({1, 1});
    EXPECT_TRUE(Window().isWindowModified());
    Window().SetFaceName(QStringLiteral("유비"));
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("얼굴 그리기 - faces.mv 유비 얼굴 12[*]"));
    // Written: the draft ends and the file holds the picture.
    const IndexedFaceImage drawn = Picture();
    // With the draft dropped and the drawn picture set as stored, nothing differs any more: the
    // mark goes and the picture stays as drawn.
    m_drafts.Drop({"faces.mv", 12});
    m_document.SetStored(drawn);
    EXPECT_FALSE(Window().isWindowModified());
    EXPECT_EQ(Picture(), drawn);
}

// Closing the window keeps the drawing in the document, with its history.
TEST_F(PainterTest, ClosingKeepsTheDrawing) {
    ShowFace(FilledFace(0));
    OpenWindow();
    Click({1, 1});
    Window().close();
    // The window object is destroyed, so the pixel checked next can come only from the document.
    m_window.reset();
    EXPECT_EQ(PixelOf(Picture(), 1, 1), 7);
    OpenWindow();
    // Undo in the new window takes back a stroke drawn in the old one, so the history cannot
    // belong to the window.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Picture(), FilledFace(0));
}

}  // namespace
