// SPDX-License-Identifier: GPL-3.0-or-later
// The painter window opened from the editor: how it opens, how it follows the working picture,
// drawing into the editor's preview, its "그림 교체", and the question on closing the editor.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include <QSlider>
#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "editor_painter_fixture.h"
#include "image_compare.h"
#include "painter_fixture.h"
#include "support/face_file_bytes.h"
#include "ui/editor_actions.h"
#include "ui/face_grid_geometry.h"
#include "ui/face_painter_link.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_blocks.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_reference_view.h"
#include "ui/window_places.h"

using marvkao::IndexedFaceImage;
using marvkao::painter::PainterWindow;

namespace {}  // namespace

TEST_F(EditorPainterTest, DoubleClickOnAFaceOpensThePainterOnThatFace) {
    OpenWithFaces(20);
    DoubleClickAt(face_grid::CellRect(3).center());
    ASSERT_NE(Painter(), nullptr);
    EXPECT_TRUE(Painter()->isVisible());
    EXPECT_EQ(Editor().SelectedSlot(), 3);
    EXPECT_EQ(PainterPicture(), FaceImage(4));
    EXPECT_EQ(Painter()->windowTitle(), QStringLiteral("얼굴 그리기 - KAOEX.MV 얼굴 4[*]"));
    EXPECT_FALSE(Painter()->isWindowModified());
}

TEST_F(EditorPainterTest, EveryWayToOpenShowsTheOneWindowAgain) {
    OpenWithFaces(20);
    struct Opener {
        const char* what;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"double click on a face", [this] { DoubleClickAt(face_grid::CellRect(0).center()); }},
        {"double click on the preview",
         [this] { DoubleClickAt(face_grid::PreviewRect().center()); }},
        {"Ctrl+E", [this] { EditorKey(Qt::Key_E, Qt::ControlModifier); }},
        {"window menu",
         [this] {
             const auto menu = Editor().BuildWindowMenu();
             menu->actions().at(3)->trigger();
         }},
        {"menu of a face",
         [this] {
             const auto menu = Editor().BuildPictureMenu(face_grid::CellRect(0).center());
             menu->actions().back()->trigger();
         }},
    };
    PainterWindow* first = nullptr;
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.what);
        if (Painter() != nullptr) Painter()->close();
        Settle();
        opener.open();
        Settle();
        ASSERT_NE(Painter(), nullptr);
        if (first == nullptr) first = Painter();
        EXPECT_EQ(Painter(), first);
        EXPECT_TRUE(Painter()->isVisible());
        EXPECT_EQ(PainterWindowCount(), 1);
        EXPECT_EQ(PainterPicture(), FaceImage(1));
    }
    // Opening while it is shown keeps the one window, and what it shows.
    Draw(RowStroke(5));
    EditorKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(PainterWindowCount(), 1);
    EXPECT_EQ(PainterPicture(), WithRowDrawn(FaceImage(1), 5));
}

TEST_F(EditorPainterTest, NoFaceFileNoPainter) {
    OpenEditor();  // no game folder stored: nothing to draw on
    EXPECT_FALSE(Editor().Actions().Action(EditorCommand::OpenPainter)->isEnabled());
    DoubleClickAt(face_grid::PreviewRect().center());
    EXPECT_EQ(Painter(), nullptr);
}

TEST_F(EditorPainterTest, PainterFollowsTheWorkingPicture) {
    OpenWithFaces(20);
    DoubleClickAt(face_grid::CellRect(0).center());
    ClickAt(face_grid::CellRect(5).center());
    EXPECT_EQ(PainterPicture(), FaceImage(6));
    EXPECT_EQ(Painter()->windowTitle(), QStringLiteral("얼굴 그리기 - KAOEX.MV 얼굴 6[*]"));
    ClickButton(IDC_NEXT_PAGE);  // page 2 holds faces 16 ... 20: slot 5 is empty, slot 0 selected
    EXPECT_EQ(PainterPicture(), FaceImage(16));

    marvkao::test::WriteAllBytes(ProgramFile("picture.bmp"),
                                 BuildBitmapFile({}, WithRowDrawn(FaceImage(16), 9)));
    m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("picture.bmp")));
    ClickButton(IDC_OPEN_PICTURE);
    EXPECT_EQ(PainterPicture(), WithRowDrawn(FaceImage(16), 9));
    EXPECT_TRUE(Painter()->isWindowModified());
    // A picture taken in is a step of the face's history.
    PainterKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), FaceImage(16));
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(16));
}

TEST_F(EditorPainterTest, DrawingShowsInThePreviewAtOnceAndStaysWhenThePainterCloses) {
    OpenWithFaces(3);
    DoubleClickAt(face_grid::CellRect(1).center());
    const QImage before = Shot();
    Draw(RowStroke(20));
    const IndexedFaceImage drawn = WithRowDrawn(FaceImage(2), 20);
    EXPECT_EQ(Editor().WorkingPicture(), drawn);
    EXPECT_TRUE(Painter()->isWindowModified());
    const QImage shot = Shot();
    EXPECT_TRUE(ImageAppearsAt(shot, face_grid::PreviewRect().topLeft(), ExpectedFaceImage(drawn)));
    // The tile still shows the face as stored, marked beside it as holding a draft.
    EXPECT_EQ(shot.copy(face_grid::TileRect(1)), before.copy(face_grid::TileRect(1)));
    EXPECT_NE(shot.copy(face_grid::DraftMarkRect(1)), before.copy(face_grid::DraftMarkRect(1)));
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(FaceFile(), m_original);

    Painter()->close();
    Settle();
    EXPECT_EQ(Editor().WorkingPicture(), drawn);
    EXPECT_TRUE(
        ImageAppearsAt(Shot(), face_grid::PreviewRect().topLeft(), ExpectedFaceImage(drawn)));
}

TEST_F(EditorPainterTest, PainterWriteReplacesTheFaceAndBacksTheFileUpOnce) {
    OpenWithFaces(20);
    ClickButton(IDC_NEXT_PAGE);
    DoubleClickAt(face_grid::CellRect(2).center());  // face 18
    Draw(RowStroke(0));
    const IndexedFaceImage first = WithRowDrawn(FaceImage(18), 0);
    ClickPainterWrite();
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(FaceFile(), marvkao::test::WithRecord(m_original, 18, marvkao::test::Encoded(first)));
    EXPECT_EQ(marvkao::test::ReadAllBytes(BackupFile()), m_original);
    EXPECT_FALSE(Painter()->isWindowModified());
    EXPECT_EQ(*Editor().FaceInSlot(2), first);
    EXPECT_TRUE(ImageAppearsAt(Shot(), face_grid::CellRect(2).topLeft(), ExpectedFaceImage(first)));

    Draw(RowStroke(79));
    const IndexedFaceImage second = WithRowDrawn(first, 79);
    EXPECT_TRUE(Painter()->isWindowModified());
    ClickPainterWrite();
    EXPECT_EQ(FaceFile(),
              marvkao::test::WithRecord(m_original, 18, marvkao::test::Encoded(second)));
    EXPECT_EQ(marvkao::test::ReadAllBytes(BackupFile()), m_original);
    EXPECT_FALSE(Painter()->isWindowModified());
}

TEST_F(EditorPainterTest, PainterWriteThatFailsSaysSoAndKeepsTheDrawingUnwritten) {
    OpenWithFaces(3);
    DoubleClickAt(face_grid::CellRect(0).center());
    Draw(RowStroke(3));
    std::filesystem::remove(GameFile("KAOEX.MV"));
    ClickPainterWrite();
    EXPECT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>{QStringLiteral("파일 저장에 실패 했습니다.")});
    EXPECT_FALSE(std::filesystem::exists(GameFile("KAOEX.MV")));
    EXPECT_TRUE(Painter()->isWindowModified());
}

TEST_F(EditorPainterTest, EachFaceKeepsItsHistoryAcrossPagingAndSelecting) {
    OpenWithFaces(20);
    DoubleClickAt(face_grid::CellRect(0).center());
    Draw(RowStroke(1));
    Draw(RowStroke(2));
    ClickButton(IDC_NEXT_PAGE);
    Draw(RowStroke(3));
    EXPECT_EQ(Editor().WorkingPicture(), WithRowDrawn(FaceImage(16), 3));

    // Back on face 1: its draft is shown, its history as it was: one undo goes back past
    // stroke 2, a redo brings it again.
    ClickButton(IDC_FIRST_PAGE);
    EXPECT_EQ(PainterPicture(), WithRowDrawn(WithRowDrawn(FaceImage(1), 1), 2));
    PainterKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), WithRowDrawn(FaceImage(1), 1));
    PainterKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), WithRowDrawn(WithRowDrawn(FaceImage(1), 1), 2));
    EXPECT_EQ(Editor().WorkingPicture(), PainterPicture());

    // Face 16 kept only its own stroke.
    ClickButton(IDC_NEXT_PAGE);
    PainterKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), FaceImage(16));
    PainterKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), WithRowDrawn(FaceImage(16), 3));

    // A click on the framed face keeps its draft.
    ClickAt(face_grid::CellRect(0).center());
    EXPECT_EQ(PainterPicture(), WithRowDrawn(FaceImage(16), 3));
    EXPECT_EQ(Editor().WorkingPicture(), PainterPicture());
}

TEST_F(EditorPainterTest, ClosingTheEditorAsksOnlyAboutUnwrittenDrawing) {
    using Answer = ScriptedPrompts::CloseAnswer;
    struct Case {
        const char* what;
        bool draw;
        bool write;
        bool undoDrawing;
        std::deque<Answer> answers;
        bool asked;
        bool closes;
    };
    const Case cases[] = {
        {"painter open, nothing drawn", false, false, false, {}, false, true},
        {"drawn, 취소", true, false, false, {Answer::Cancel}, true, false},
        {"drawn, 버리기", true, false, false, {Answer::Discard}, true, true},
        {"drawn and written", true, true, false, {}, false, true},
        {"drawn and undone", true, false, true, {}, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        OpenWithFaces(3);
        DoubleClickAt(face_grid::CellRect(1).center());
        if (test.draw) Draw(RowStroke(7));
        if (test.write) ClickPainterWrite();
        if (test.undoDrawing) PainterKey(Qt::Key_Z, Qt::ControlModifier);
        const std::vector<std::uint8_t> fileBefore = FaceFile();
        m_prompts.closeRows.clear();
        m_prompts.closeAnswers = test.answers;

        Editor().close();
        Settle();
        // The close window lists the one draft.
        EXPECT_EQ(m_prompts.closeRows.size(), test.asked ? 1u : 0u);
        if (test.asked) {
            ASSERT_EQ(m_prompts.closeRows[0].size(), 1u);
            EXPECT_EQ(m_prompts.closeRows[0][0].id, 2);
        }
        EXPECT_EQ(Editor().isVisible(), !test.closes);
        EXPECT_EQ(Painter()->isVisible(), !test.closes);
        EXPECT_EQ(FaceFile(), fileBefore);
        if (!test.closes) {
            EXPECT_EQ(Editor().WorkingPicture(), WithRowDrawn(FaceImage(2), 7));
        }
        CloseEditor();
        std::filesystem::remove(BackupFile());
    }
}

TEST_F(EditorPainterTest, PainterWriteIsAStepOfTheEditorsWriteHistory) {
    OpenWithFaces(3);
    DoubleClickAt(face_grid::CellRect(2).center());
    Draw(RowStroke(40));
    const IndexedFaceImage drawn = WithRowDrawn(FaceImage(3), 40);
    ClickPainterWrite();
    ASSERT_EQ(FaceFile(), marvkao::test::WithRecord(m_original, 3, marvkao::test::Encoded(drawn)));

    // The editor's undo writes the record back; the painter shows the face as stored again.
    EXPECT_TRUE(Editor().Actions().Action(EditorCommand::UndoWrite)->isEnabled());
    EditorKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FaceFile(), m_original);
    EXPECT_EQ(PainterPicture(), FaceImage(3));
    EXPECT_FALSE(Painter()->isWindowModified());

    // The face's history is as it was: undo goes back before the stroke (the face as the file
    // holds it again), redo brings the drawing back as a draft, unwritten now.
    PainterKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), FaceImage(3));
    EXPECT_FALSE(Painter()->isWindowModified());
    PainterKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(PainterPicture(), drawn);
    EXPECT_EQ(Editor().WorkingPicture(), drawn);
    EXPECT_TRUE(Painter()->isWindowModified());
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

// "얼굴 그리기..." in the menu of a face draws on that face, as a double click on it does: the
// painter's "그림 교체" then writes over that face and no other. The face already selected keeps
// what was drawn on it.
TEST_F(EditorPainterTest, PainterFromTheMenuOfAFaceDrawsOnThatFace) {
    OpenWithFaces(20);
    const auto openFromMenuOf = [this](int slot) {
        const auto menu = Editor().BuildPictureMenu(face_grid::CellRect(slot).center());
        ASSERT_NE(menu, nullptr);
        QAction* item = menu->actions().back();
        ASSERT_EQ(item->text(), QStringLiteral("얼굴 그리기..."));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        Settle();
    };
    openFromMenuOf(6);
    ASSERT_NE(Painter(), nullptr);
    EXPECT_EQ(Editor().SelectedSlot(), 6);
    EXPECT_EQ(PainterPicture(), FaceImage(7));
    EXPECT_EQ(Painter()->windowTitle(), QStringLiteral("얼굴 그리기 - KAOEX.MV 얼굴 7[*]"));

    Draw(RowStroke(11));
    const IndexedFaceImage drawn = WithRowDrawn(FaceImage(7), 11);
    Painter()->close();
    Settle();
    openFromMenuOf(6);
    EXPECT_EQ(PainterPicture(), drawn);
    EXPECT_EQ(Editor().WorkingPicture(), drawn);
    ClickPainterWrite();
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(FaceFile(), marvkao::test::WithRecord(m_original, 7, marvkao::test::Encoded(drawn)));
}

namespace {

// Where the painter opens beside the main window, for a screen of 1000 x 800.
TEST(PlaceBesideTest, BesideTheMainWindowWhereThereIsRoomElseHidingTheLeast) {
    const QRect screen(0, 0, 1000, 800);
    struct Case {
        const char* what;
        QRect main;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", QRect(10, 20, 300, 400), QSize(500, 600), QPoint(310, 20)},
        {"room only on the left", QRect(600, 20, 300, 400), QSize(500, 600), QPoint(100, 20)},
        {"room only below", QRect(300, 0, 500, 300), QSize(400, 450), QPoint(300, 300)},
        {"kept on the screen along the side", QRect(10, 500, 300, 250), QSize(500, 600),
         QPoint(310, 200)},
        {"no room anywhere: the least hidden", QRect(200, 100, 600, 600), QSize(500, 700),
         QPoint(500, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = marvkao::PlaceBeside(c.main, c.size, screen);
        EXPECT_EQ(place, c.expected) << place.x() << ", " << place.y();
        EXPECT_TRUE(screen.contains(QRect(place, c.size)));
    }
}

}  // namespace

// The painter opens beside the editor; both windows come back where the user left them, the
// painter with its size and zoom, at the next start.
TEST_F(EditorPainterTest, WindowsOpenWhereTheyWereLeft) {
    OpenWithFaces(20);
    Editor().move(0, 0);
    EditorKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_NE(Painter(), nullptr);
    const QRect editorFrame = Editor().frameGeometry();
    const QRect screen = Editor().screen()->availableGeometry();
    // Placed before it is shown, when its frame is not known yet: off by the frame at most.
    const QPoint expected = marvkao::PlaceBeside(editorFrame, Painter()->size(), screen);
    EXPECT_LE((Painter()->pos() - expected).manhattanLength(), 16)
        << Painter()->pos().x() << ", " << Painter()->pos().y();

    Painter()->Canvas().SetZoom(5);
    Painter()->setGeometry(40, 50, 500, 520);
    Settle();
    const QRect painterPlace = Painter()->geometry();
    Editor().move(70, 30);
    Settle();
    Editor().close();
    CloseEditor();

    OpenEditor();
    EXPECT_EQ(Editor().pos(), QPoint(70, 30));
    EditorKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_NE(Painter(), nullptr);
    EXPECT_EQ(Painter()->geometry(), painterPlace);
    EXPECT_EQ(Painter()->Canvas().Zoom(), 5);
}

// "참고 얼굴...": a face of another face file, beside the canvas at its zoom and moving with it,
// or seen through the picture at the chosen opacity.
TEST_F(EditorPainterTest, ReferenceFaceBesideAndUnder) {
    constexpr std::uint32_t kOtherSeed = 0x777u;
    WriteFaceFile("KAODATA.MV", 12, kOtherSeed);
    OpenWithFaces(20);  // KAOEX.MV: the second file in the list
    EditorKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_NE(Painter(), nullptr);
    auto& actions = Painter()->Actions();
    using marvkao::painter::PainterCommand;
    m_prompts.faceAnswers.push_back(UserPrompts::FaceChoice{0, 7});
    actions.Action(PainterCommand::ReferenceFace)->trigger();
    Settle();
    ASSERT_EQ(m_prompts.faceFileLists.size(), 1u);
    EXPECT_EQ(m_prompts.faceFileLists[0].size(), 2);
    const IndexedFaceImage reference = FaceImage(7, kOtherSeed);
    auto& view = Painter()->ReferenceView();
    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.Face(), reference);

    // Beside: the same zoom, and where the canvas goes it goes.
    auto& canvas = Painter()->Canvas();
    for (const int zoom : {3, 6, 12}) {
        canvas.SetZoom(zoom);
        Settle();
        EXPECT_EQ(view.size(), canvas.size());
        EXPECT_EQ(view.mapTo(Painter(), QPoint(0, 0)) - canvas.mapTo(Painter(), QPoint(0, 0)),
                  QPoint(canvas.width() + 8, 0));
        const QImage grab = view.grab().toImage();
        const QPoint face(20, 33);
        EXPECT_EQ(grab.pixel(face.x() * zoom + zoom / 2, face.y() * zoom + zoom / 2) | 0xFF000000u,
                  marvkao::painter::FaceColour(PixelOf(reference, face.x(), face.y())).rgb());
    }

    // Under: through the picture, as opaque as the slider says.
    canvas.SetZoom(4);
    actions.Action(PainterCommand::ReferenceUnder)->trigger();
    Settle();
    EXPECT_FALSE(view.isVisible());
    const IndexedFaceImage& picture = PainterPicture();
    QPoint differing(-1, -1);
    for (int y = 0; y < 80 && differing.x() < 0; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (PixelOf(picture, x, y) != PixelOf(reference, x, y)) {
                differing = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_GE(differing.x(), 0);
    const auto shownAt = [&] {
        const QImage grab = canvas.grab().toImage();
        return QColor(grab.pixel(differing.x() * 4 + 2, differing.y() * 4 + 2));
    };
    const QColor own = marvkao::painter::FaceColour(PixelOf(picture, differing.x(), differing.y()));
    const QColor other =
        marvkao::painter::FaceColour(PixelOf(reference, differing.x(), differing.y()));
    Painter()->ReferenceOpacity().setValue(100);
    Settle();
    EXPECT_EQ(shownAt(), other);
    Painter()->ReferenceOpacity().setValue(0);
    Settle();
    EXPECT_EQ(shownAt(), own);
    Painter()->ReferenceOpacity().setValue(50);
    Settle();
    const QColor half = shownAt();
    EXPECT_NEAR(half.red(), (own.red() + other.red()) / 2, 2);
    EXPECT_NEAR(half.green(), (own.green() + other.green()) / 2, 2);
    EXPECT_NEAR(half.blue(), (own.blue() + other.blue()) / 2, 2);

    // A face the file does not hold: said so, the reference stays.
    m_prompts.faceAnswers.push_back(UserPrompts::FaceChoice{0, 13});
    actions.Action(PainterCommand::ReferenceFace)->trigger();
    Settle();
    ASSERT_FALSE(m_prompts.messages.empty());
    EXPECT_NE(m_prompts.messages.back().text.indexOf(QStringLiteral("13")), -1);
    EXPECT_EQ(view.Face(), reference);
}
