// SPDX-License-Identifier: GPL-3.0-or-later
// The floating selection: lifted by dragging inside a selection or made by a paste, moved by the
// mouse and the arrow keys, placed by Enter or a click outside, put back by Esc; pictures from
// the clipboard read off the GUI thread, a huge one refused with a message.

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "editor/painter/face_painter.h"
#include "painter_fixture.h"
#include "picture/palette_mapping.h"

using marvkao::IndexedFaceImage;
using marvkao::paint::PaintTool;

namespace {

// Colour 0 with a 4 x 4 block of colour 5 whose top-left pixel is `corner`.
IndexedFaceImage BlockAt(QPoint corner, std::uint8_t ground = 0) {
    IndexedFaceImage face = FilledFace(ground);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) PixelOf(face, corner.x() + x, corner.y() + y) = 5;
    }
    return face;
}

// A moved block leaves the secondary colour (0) where it was: the same as a block on colour 0.
class FloatingTest : public PainterTest {
protected:
    void SetUp() override {
        ShowFace(BlockAt({10, 10}));
        OpenWindow();
        Key(Qt::Key_M);
        Stroke({{10, 10}, {13, 13}});
    }
    marvkao::paint::FacePainter& Painter() { return Window().Painter(); }
    int Steps() const { return m_document.ActiveStack().count(); }
};

TEST_F(FloatingTest, DragInsideLiftsAndMovesThenEnterPlaces) {
    Stroke({{11, 11}, {15, 12}, {21, 16}});
    EXPECT_TRUE(Painter().IsFloating());
    EXPECT_EQ(Picture(), BlockAt({20, 15}));  // shown while it floats
    EXPECT_EQ(Steps(), 0);                    // nothing recorded yet
    EXPECT_EQ(Painter().Selection(), QRect(20, 15, 4, 4));

    Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier);  // by 8 while floating, not a shift of the face
    EXPECT_EQ(Picture(), BlockAt({21, 23}));
    Stroke({{22, 24}, {30, 30}});  // dragging it again
    EXPECT_EQ(Picture(), BlockAt({29, 29}));

    Key(Qt::Key_Return);
    EXPECT_FALSE(Painter().IsFloating());
    EXPECT_EQ(Picture(), BlockAt({29, 29}));
    EXPECT_EQ(Steps(), 1);  // lift and moves: one step
    EXPECT_EQ(Painter().Selection(), QRect(29, 29, 4, 4));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Picture(), BlockAt({10, 10}));
}

TEST_F(FloatingTest, EscPutsItBack) {
    Stroke({{12, 12}, {40, 50}});
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    ASSERT_TRUE(Painter().IsFloating());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Painter().IsFloating());
    EXPECT_EQ(Picture(), BlockAt({10, 10}));
    EXPECT_EQ(Painter().Selection(), QRect(10, 10, 4, 4));
    EXPECT_EQ(Steps(), 0);
    // The arrows are free again: they move nothing.
    Key(Qt::Key_Right);
    EXPECT_EQ(Picture(), BlockAt({10, 10}));
}

TEST_F(FloatingTest, AClickOutsidePlacesAndAnyOtherToolToo) {
    Stroke({{10, 10}, {0, 0}});
    Click({50, 50});  // outside: placed, a new selection starts there
    EXPECT_FALSE(Painter().IsFloating());
    EXPECT_EQ(Picture(), BlockAt({0, 0}));
    EXPECT_EQ(Steps(), 1);

    Key(Qt::Key_M);
    Stroke({{0, 0}, {3, 3}});
    Stroke({{1, 1}, {31, 41}});
    Key(Qt::Key_B);  // another tool: placed
    EXPECT_FALSE(Painter().IsFloating());
    EXPECT_EQ(Picture(), BlockAt({30, 40}));
    EXPECT_EQ(Steps(), 2);
}

// A picture of colour `colour`, `size`, with its top-left pixel of colour `corner`.
QImage ColourPicture(QSize size, std::uint8_t colour, std::uint8_t corner) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(marvkao::FacePaletteArgb()[colour]));
    image.setPixel(0, 0, marvkao::FacePaletteArgb()[corner]);
    return image;
}

TEST_F(PainterTest, PasteFloatsInTheMiddleOfTheView) {
    ShowFace(FilledFace(1));
    OpenWindow();
    QGuiApplication::clipboard()->setImage(ColourPicture({4, 2}, 3, 0));
    Paste();
    ASSERT_TRUE(Window().Painter().IsFloating());
    EXPECT_EQ(Window().Painter().FloatingArea(), QRect(30, 39, 4, 2));
    EXPECT_EQ(PixelOf(Picture(), 30, 39), 0);
    EXPECT_EQ(PixelOf(Picture(), 33, 40), 3);
    // Transparent paste: the secondary colour (0) lets the face through.
    Key(Qt::Key_T);
    EXPECT_EQ(PixelOf(Picture(), 30, 39), 1);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Return);
    IndexedFaceImage expected = FilledFace(1);
    for (int y = 39; y <= 40; ++y) {
        for (int x = 22; x <= 25; ++x) PixelOf(expected, x, y) = x == 22 && y == 39 ? 1 : 3;
    }
    EXPECT_EQ(Picture(), expected);
    EXPECT_EQ(m_document.ActiveStack().count(), 1);
}

// A PNG file's first bytes with the size `size` in its header (CRC included) and no pixels.
QByteArray PngHeaderClaiming(QSize size) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    qToBigEndian<quint32>(static_cast<quint32>(size.width()), png.data() + 16);
    qToBigEndian<quint32>(static_cast<quint32>(size.height()), png.data() + 20);
    quint32 crc = 0xFFFFFFFFu;
    for (int index = 12; index < 29; ++index) {  // the chunk's type and data
        crc ^= static_cast<quint8>(png[index]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    qToBigEndian<quint32>(crc ^ 0xFFFFFFFFu, png.data() + 29);
    return png;
}

TEST_F(PainterTest, HugeClipboardPictureIsRefusedWithAMessage) {
    ShowFace(FilledFace(1));
    OpenWindow();
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), PngHeaderClaiming({11000, 10000}));
    QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it
    Paste();
    EXPECT_FALSE(Window().Painter().IsFloating());
    EXPECT_EQ(Picture(), FilledFace(1));
    const QString message = Window().StatusMessage();
    EXPECT_NE(message.indexOf(QStringLiteral("너무 큽니다")), -1) << message.toStdString();
    EXPECT_NE(message.indexOf(QStringLiteral("11000 × 10000")), -1) << message.toStdString();
    Key(Qt::Key_L);  // the window still answers
    EXPECT_EQ(Window().Painter().Tool(), PaintTool::Line);
}

// A large picture is read on its own thread: the window answers keys in the meantime.
TEST_F(PainterTest, LargeClipboardPictureIsReadWhileTheWindowAnswers) {
    ShowFace(FilledFace(1));
    OpenWindow();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ColourPicture({4000, 4000}, 6, 2).save(&buffer, "PNG");
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data.release());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Window().PasteBusy());  // the key came back before the picture was read
    Key(Qt::Key_L);
    EXPECT_EQ(Window().Painter().Tool(), PaintTool::Line);
    for (int round = 0; round < 2000 && Window().PasteBusy(); ++round) QTest::qWait(5);
    Settle();
    ASSERT_TRUE(Window().Painter().IsFloating());
    EXPECT_EQ(Window().Painter().FloatingArea(), QRect(0, 0, 64, 80));
    EXPECT_EQ(PixelOf(Picture(), 0, 0), 2);
    EXPECT_EQ(PixelOf(Picture(), 63, 79), 6);
}

}  // namespace
