// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints: white tiles with the faces in their colours, the names under them,
// the red selection frame on the tile margin, and the working picture in the preview box.

#include <QEvent>

#include "editor_fixture.h"
#include "image_compare.h"
#include "ui/face_grid_geometry.h"
#include "ui/program_icon.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kFrameRed(255, 10, 10);

// The four 2-pixel strips of a tile around its face.
std::vector<QRect> MarginStrips(int slot) {
    const QRect tile = face_grid::TileRect(slot);
    return {QRect(tile.left(), tile.top(), tile.width(), 2),
            QRect(tile.left(), tile.bottom() - 1, tile.width(), 2),
            QRect(tile.left(), tile.top(), 2, tile.height()),
            QRect(tile.right() - 1, tile.top(), 2, tile.height())};
}

testing::AssertionResult MarginHasColour(const QImage& shot, int slot, QColor colour) {
    for (const QRect& strip : MarginStrips(slot)) {
        testing::AssertionResult result = AreaHasColour(shot, strip, colour);
        if (!result) return result << " (margin of slot " << slot << ")";
    }
    return testing::AssertionSuccess();
}

// The band of pixels just outside a tile, 1 pixel wide all round.
std::vector<QRect> RingOutside(int slot) {
    const QRect around = face_grid::TileRect(slot).adjusted(-1, -1, 1, 1);
    return {QRect(around.left(), around.top(), around.width(), 1),
            QRect(around.left(), around.top(), 1, around.height()),
            QRect(around.right(), around.top(), 1, around.height())};
}

}  // namespace

class GridPaintTest : public EditorTest {
protected:
    void OpenWithFaces(int count) {
        WriteFaceFile("KAOEX.MV", count);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    QColor Background() { return Editor().palette().color(QPalette::Window); }
};

TEST_F(GridPaintTest, FullPageShowsFifteenFacesOnWhiteTilesWithTheFrameAndThePreview) {
    OpenWithFaces(20);
    const QImage shot = Shot();
    for (int slot = 0; slot < 15; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_TRUE(ImageAppearsAt(shot, face_grid::CellRect(slot).topLeft(),
                                   ExpectedFaceImage(FaceImage(slot + 1))));
        EXPECT_TRUE(MarginHasColour(shot, slot, slot == 0 ? kFrameRed : kWhite));
    }
    EXPECT_TRUE(ImageAppearsAt(shot, QPoint(488, 48), ExpectedFaceImage(FaceImage(1))));
    EXPECT_EQ(Editor().FacesOnPage(), 15);
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 1"));
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("1 / 2"));
}

TEST_F(GridPaintTest, FrameStaysOnTheTileMarginAndMovesWithTheSelection) {
    OpenWithFaces(15);
    ClickAt(face_grid::CellRect(7).center());
    const QImage shot = Shot();
    EXPECT_TRUE(MarginHasColour(shot, 7, kFrameRed));
    // The old frame is gone with the repainted tile, and the frame never reaches a face pixel
    // nor the dialog around the tile.
    EXPECT_TRUE(MarginHasColour(shot, 0, kWhite));
    EXPECT_TRUE(
        ImageAppearsAt(shot, face_grid::CellRect(7).topLeft(), ExpectedFaceImage(FaceImage(8))));
    for (const QRect& band : RingOutside(7)) {
        EXPECT_TRUE(AreaHasColour(shot, band, Background()));
    }
    EXPECT_TRUE(ImageAppearsAt(shot, QPoint(488, 48), ExpectedFaceImage(FaceImage(8))));
}

TEST_F(GridPaintTest, ShortLastPageDrawsOnlyTheRemainingFaces) {
    OpenWithFaces(20);
    ClickButton(IDC_NEXT_PAGE);
    const QImage shot = Shot();
    EXPECT_EQ(Editor().FacesOnPage(), 5);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(ImageAppearsAt(shot, face_grid::CellRect(slot).topLeft(),
                                   ExpectedFaceImage(FaceImage(16 + slot))))
            << "slot " << slot;
    }
    for (int slot = 5; slot < 15; ++slot) {
        EXPECT_TRUE(AreaHasColour(shot, face_grid::TileRect(slot), Background())) << slot;
        EXPECT_TRUE(AreaHasColour(shot, face_grid::NameRect(slot), Background())) << slot;
    }
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("2 / 2"));
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 16"));
}

TEST_F(GridPaintTest, NamesAreCentredUnderTheirTileAndCutAtTheNameRectangle) {
    WriteFaceFile("KAODATA.MV", 3);
    WriteNames(std::string(40, 'W') + "=1\r\nII=2\r\n");
    StoreGameFolder(GameFolder());
    OpenEditor();
    const QImage shot = Shot();
    const QColor background = Background();

    // The long name reaches both edges of its rectangle but not the gaps beside it.
    const QRect longName = face_grid::NameRect(0);
    EXPECT_GT(
        CountPixelsNotOfColour(shot, QRect(longName.left(), longName.top(), 3, 18), background), 0);
    EXPECT_GT(CountPixelsNotOfColour(shot, QRect(longName.right() - 2, longName.top(), 3, 18),
                                     background),
              0);
    const QRect gap(longName.right() + 1, longName.top(),
                    face_grid::NameRect(1).left() - longName.right() - 1, longName.height());
    EXPECT_TRUE(AreaHasColour(shot, gap, background));
    // Left of the rectangle, inside the grid frame.
    const int insideFrame = face_grid::GridArea().left();
    EXPECT_TRUE(AreaHasColour(
        shot, QRect(insideFrame, longName.top(), longName.left() - insideFrame, 18), background));

    // The short name is centred: as much room on its left as on its right.
    const QRect shortName = face_grid::NameRect(1);
    int left = shortName.right();
    int right = shortName.left();
    for (int y = shortName.top(); y <= shortName.bottom(); ++y) {
        for (int x = shortName.left(); x <= shortName.right(); ++x) {
            if (QColor(shot.pixel(x, y)) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LE(left, right) << "the name is not drawn";
    EXPECT_NEAR(left - shortName.left(), shortName.right() - right, 2);
    // A face without a name shows no text.
    EXPECT_TRUE(AreaHasColour(shot, face_grid::NameRect(2), background));
}

TEST_F(GridPaintTest, PreviewShowsTheWorkingPictureEvenOnAnEmptySource) {
    // 1919 bytes: not one whole record.
    marvkao::test::WriteAllBytes(GameFile("KAOEX.MV"), std::vector<std::uint8_t>(1919, 0xFF));
    StoreGameFolder(GameFolder());
    CFaceEditorDlg& editor = OpenEditor();
    const QImage shot = Shot();
    EXPECT_EQ(editor.FacesOnPage(), 0);
    EXPECT_EQ(editor.SelectedSlot(), 0);
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("1 / 0"));
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QString());
    EXPECT_TRUE(AreaHasColour(shot, face_grid::TileRect(0), Background()));
    EXPECT_TRUE(AreaHasColour(shot, face_grid::PreviewRect(), QColor(0, 0, 0)));
}

// Counts the paint events of the widget it watches, for as long as it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST_F(GridPaintTest, WindowComesToRestAfterPaintingAPageWithoutFaces) {
    marvkao::test::WriteAllBytes(GameFile("KAOEX.MV"), {});
    StoreGameFolder(GameFolder());
    OpenEditor();
    Editor().update();
    Settle();
    const PaintCounter paints(Editor());
    // Painting the empty page must not keep requesting more painting.
    for (int round = 0; round < 5; ++round) Settle();
    EXPECT_EQ(paints.count, 0) << "painting keeps asking for more painting";
}

TEST_F(GridPaintTest, MinimisedWindowPaintsOnlyTheIconInTheMiddle) {
    OpenWithFaces(15);
    Editor().setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(Editor().isMinimized());
    const QImage shot = Shot();
    for (int slot : {0, 4, 10, 14}) {
        EXPECT_TRUE(AreaHasColour(shot, face_grid::TileRect(slot), Background())) << slot;
    }
    EXPECT_TRUE(AreaHasColour(shot, face_grid::PreviewRect(), Background()));
    const QImage icon = ProgramIconImage().convertToFormat(QImage::Format_RGB32);
    const QPoint iconAt((600 - 32 + 1) / 2, (496 - 32 + 1) / 2);
    // Opaque icon pixels appear as they are.
    int compared = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(ProgramIconImage().pixel(x, y)) != 255) continue;
            ++compared;
            ASSERT_EQ(ColourName(shot.pixel(iconAt.x() + x, iconAt.y() + y)),
                      ColourName(icon.pixel(x, y)))
                << "icon pixel (" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(compared, 0);
}
