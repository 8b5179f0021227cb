// SPDX-License-Identifier: GPL-3.0-or-later
// Drafts in the editor and the painter: every way that used to drop what was drawn keeps it;
// "초안 버리기" is a step of the face's history; "모든 초안 쓰기" is one step of the write
// history; a face another program changed is left to the user's choice; a stroke under way is
// kept when the painter closes, and no stroke starts while the original is shown.

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "editor_painter_fixture.h"
#include "image_compare.h"
#include "support/face_file_bytes.h"
#include "ui/face_grid_geometry.h"
#include "ui/painter/painter_actions.h"

using marvkao::IndexedFaceImage;
namespace test = marvkao::test;

namespace {

// Draws on faces through the painter and follows the unwritten result, the draft, through
// selection changes, discards, writes, undo and changes made on disk. Tests begin with the same
// setup: two face files, the painter open on face 2 of the first, and one stroke on row 5. They
// then compare three things with the bytes and pictures saved at that point: the files, the
// session's draft store, and what the two windows show. The main window's undo takes back writes
// to the files, while the painter's undo steps through one face's drawing, so it matters which
// window gets a key.
constexpr std::uint32_t kExSeed = 0x777u;
// The start of the main window's title, without the version after it. While a draft exists an
// asterisk stands before it, so startsWith tells the two states apart.
const QString kCaption = QStringLiteral("Marvolen 얼굴 에디터 v");

// Record `id` of a face file's bytes.
std::vector<std::uint8_t> RecordIn(const std::vector<std::uint8_t>& file, int id) {
    const auto first =
        file.begin() + static_cast<std::ptrdiff_t>((id - 1) * marvkao::kPlanarFaceBytes);
    return {first, first + static_cast<std::ptrdiff_t>(marvkao::kPlanarFaceBytes)};
}

// The smallest rectangle holding every pixel in which two pictures of one size differ.
QRect DifferingArea(const QImage& a, const QImage& b) {
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Each differing pixel widens the area by a 1 x 1 rectangle. Equal pictures leave it a
            // null QRect, which is what the tests compare with. Both pictures must have the same
            // size, since only the first one's is used for the loops.
            if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}  // namespace

// "KAODATA.MV" (20 faces, opened at start) and "KAOEX.MV" (5 faces) in the game folder; the
// painter opened on face 2 of "KAODATA.MV" with one stroke drawn on it.
class DraftsTest : public EditorPainterTest {
protected:
    void OpenAndDrawOnFace2() {
        m_data = WriteFaceFile("KAODATA.MV", 20);
        // Another seed gives this file other faces, so a picture or a write that lands in the
        // wrong file shows up.
        m_ex = WriteFaceFile("KAOEX.MV", 5, kExSeed);
        StoreGameFolder(GameFolder());
        OpenEditor();
        // Without a names list the start says so; nothing else is to be said from here on.
        m_prompts.messages.clear();
        DoubleClickAt(face_grid::CellRect(1).center());
        // Taken with face 2 selected and the painter already open, so that later shots differ from
        // it by the draft alone.
        m_before = Shot();
        Draw(RowStroke(5));
        m_drawn = WithRowDrawn(FaceImage(2), 5);
    }
    std::vector<std::uint8_t> DataFile() const {
        return test::ReadAllBytes(GameFile("KAODATA.MV"));
    }
    std::vector<std::uint8_t> ExFile() const { return test::ReadAllBytes(GameFile("KAOEX.MV")); }
    // A draft belongs to a file path and a face id together; the same id in the other file is
    // another draft.
    marvkao::DraftKey Key(int id) const { return {GameFile("KAODATA.MV"), id}; }
    const marvkao::DraftStore& Drafts() { return Editor().Session().Drafts(); }
    // A command from the menu of the face in `slot`.
    void FromFaceMenu(int slot, const QString& item) {
        const auto menu = Editor().BuildPictureMenu(face_grid::CellRect(slot).center());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() != item) continue;
            ASSERT_TRUE(action->isEnabled()) << item.toStdString();
            action->trigger();
            Settle();
            return;
        }
        FAIL() << "no item " << item.toStdString();
    }
    void ChangeGameFolder(const std::string& folder) {
        // The folder must be queued before the command runs, because the command asks for it.
        m_prompts.folderAnswers.push_back(QString::fromStdString(folder));
        Editor().Actions().Action(EditorCommand::ChangeGameFolder)->trigger();
        Settle();
    }
    // Draws on face 4 and writes it with "그림 교체": a step of the write history.
    void WriteFace4() {
        ClickAt(face_grid::CellRect(3).center());
        Draw(RowStroke(9));
        ClickPainterWrite();
        // Comparing the whole file shows that face 4 was written and that the draft of face 2 did
        // not go along with it.
        ASSERT_EQ(test::ReadAllBytes(GameFile("KAODATA.MV")),
                  test::WithRecord(m_data, 4, test::Encoded(WithRowDrawn(FaceImage(4), 9))));
    }
    // Another program writes `picture` over face `id` of "KAODATA.MV" (a second later, as a
    // file's time tells).
    void WriteBehindOurBack(int id, const IndexedFaceImage& picture) {
        const std::string path = GameFile("KAODATA.MV");
        test::WriteAllBytes(path, test::WithRecord(DataFile(), id, test::Encoded(picture)));
        // The record keeps its length, so the file size gives no hint of the change. Moving the
        // time two seconds on makes it differ even if this write falls within the same tick of the
        // file system's clock as the one before.
        std::filesystem::last_write_time(
            test::PathFromUtf8(path),
            std::filesystem::last_write_time(test::PathFromUtf8(path)) + std::chrono::seconds(2));
    }

    // The bytes of both files as first written, against which later contents are compared.
    std::vector<std::uint8_t> m_data;
    std::vector<std::uint8_t> m_ex;
    QImage m_before;
    // Face 2 with the setup's stroke on row 5: the draft each test starts with.
    IndexedFaceImage m_drawn{};
};

TEST_F(DraftsTest, EveryWayThatUsedToDropADraftKeepsIt) {
    const std::string otherFolder = m_folder.file("other");
    // The two steps are kept apart so that the draft can be checked while the user is away, before
    // face 2 is shown again.
    struct Case {
        const char* what;
        std::function<void()> away;  // the user goes elsewhere (and writes nothing of face 2)
        std::function<void()> back;  // and selects face 2 again
    };
    const Case cases[] = {
        {"click on another face", [this] { ClickAt(face_grid::CellRect(2).center()); },
         [this] { ClickAt(face_grid::CellRect(1).center()); }},
        {"page keys",
         [this] {
             // With 20 faces PageDown already reaches the last page, and End stays there. Slot 1
             // exists on both pages, as face 17 and face 2, so Home alone brings face 2 back
             // without a click.
             EditorKey(Qt::Key_PageDown);
             EditorKey(Qt::Key_End);
         },
         [this] { EditorKey(Qt::Key_Home); }},
        {"another face file", [this] { ConfirmSource(1); },
         [this] {
             ConfirmSource(0);
             ClickAt(face_grid::CellRect(1).center());
         }},
        {"another game folder", [&] { ChangeGameFolder(otherFolder); },
         [this] {
             ChangeGameFolder(GameFolder());
             ClickAt(face_grid::CellRect(1).center());
         }},
        {"the painter from another face's menu",
         [this] { FromFaceMenu(5, QStringLiteral("얼굴 그리기...")); },
         [this] { FromFaceMenu(1, QStringLiteral("얼굴 그리기...")); }},
        {"undo in the main window",
         [this] {
             // The write of face 4 gives the main window's undo something to take back. Face 2
             // must come through both the write and its undo.
             WriteFace4();
             EditorKey(Qt::Key_Z, Qt::ControlModifier);
         },
         [this] { ClickAt(face_grid::CellRect(1).center()); }},
        {"redo in the main window",
         [this] {
             WriteFace4();
             EditorKey(Qt::Key_Z, Qt::ControlModifier);
             EditorKey(Qt::Key_Y, Qt::ControlModifier);
         },
         [this] { ClickAt(face_grid::CellRect(1).center()); }},
        {"restore from the backup",
         [this] {
             // The write comes first because it makes the backup that the restore reads from.
             WriteFace4();
             FromFaceMenu(3, QStringLiteral("원래 얼굴로 되돌리기"));
         },
         [this] { ClickAt(face_grid::CellRect(1).center()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes both files anew and opens a new editor, so each case starts from the same state.
        OpenAndDrawOnFace2();
        std::filesystem::create_directories(test::PathFromUtf8(otherFolder));
        test::WriteAllBytes(otherFolder + "/KAOEX.MV", m_ex);
        c.away();
        EXPECT_TRUE(Drafts().Has(Key(2)));
        c.back();
        ASSERT_EQ(Editor().SelectedSlot(), 1);
        EXPECT_EQ(PainterPicture(), m_drawn);
        EXPECT_EQ(Editor().WorkingPicture(), m_drawn);
        EXPECT_TRUE(Painter()->isWindowModified());
        EXPECT_TRUE(
            Painter()->windowTitle().startsWith(QStringLiteral("얼굴 그리기 - KAODATA.MV ")));
        EXPECT_TRUE(Editor().windowTitle().startsWith(QLatin1Char('*') + kCaption));
        EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
        // Only record 2 is compared, because the redo case ends with face 4 written.
        EXPECT_EQ(RecordIn(DataFile(), 2), RecordIn(m_data, 2)) << "nothing written";
        EXPECT_EQ(ExFile(), m_ex);
        CloseEditor();
        // Cases that write leave a backup behind, and the next case must not find it. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(GameFile("KAODATA.MV.bak"));
    }
}

// The issue's own case: a face written, drawn on again, and the write undone in the main window.
TEST_F(DraftsTest, UndoOfAFacesWriteKeepsItsNewerDrawingAndWritesItWithoutAQuestion) {
    OpenAndDrawOnFace2();
    ClickPainterWrite();
    Draw(RowStroke(6));
    const IndexedFaceImage second = WithRowDrawn(m_drawn, 6);
    // Sent to the main window, this takes back the write and not the last stroke; the same keys in
    // the painter would undo row 6.
    EditorKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DataFile(), m_data);
    EXPECT_EQ(PainterPicture(), second);
    // The file changed under the draft, but by the editor's own undo, so it does not count as a
    // conflict and the write below asks nothing.
    EXPECT_FALSE(Drafts().Find(Key(2))->conflicting);
    ClickButton(IDC_REPLACE_PICTURE);
    EXPECT_TRUE(m_prompts.perItemLists.empty());
    EXPECT_TRUE(m_prompts.messages.empty());
    // The one write brings both rows, 5 and 6, since the undo had put the stored face back to its
    // first state.
    EXPECT_EQ(DataFile(), test::WithRecord(m_data, 2, test::Encoded(second)));
}

TEST_F(DraftsTest, DiscardIsAStepOfTheFacesHistoryAndLeavesTheWindowAsBefore) {
    OpenAndDrawOnFace2();
    const QImage withDraft = Shot();
    // With a draft: its mark beside the tile, the preview and "그림 교체" enabled; nothing else.
    EXPECT_NE(withDraft.copy(face_grid::DraftMarkRect(1)),
              m_before.copy(face_grid::DraftMarkRect(1)));
    // Covers the three areas that may change with their look from before the stroke. If the rest
    // is equal too, no differing pixel is left and the area is null.
    QImage masked = withDraft;
    for (const QRect& area : {face_grid::DraftMarkRect(1), face_grid::PreviewRect(),
                              ControlWidget(IDC_REPLACE_PICTURE)->geometry()}) {
        // The painter is a temporary that ends with the statement, so it has let go of the image
        // before the comparison.
        QPainter(&masked).drawImage(area.topLeft(), m_before.copy(area));
    }
    EXPECT_EQ(DifferingArea(masked, m_before), QRect());

    struct Case {
        const char* what;
        std::function<void()> discard;
    };
    const Case cases[] = {
        {"menu of the face", [this] { FromFaceMenu(1, QStringLiteral("초안 버리기")); }},
        {"painter",
         [this] {
             Painter()->Actions().Action(marvkao::painter::PainterCommand::DiscardDraft)->trigger();
             Settle();
         }},
    };
    // Both cases run in one editor. The undo at the end of each round brings the draft back, and
    // the next round needs it to have something to discard.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.discard();
        EXPECT_FALSE(Drafts().Has(Key(2)));
        EXPECT_EQ(PainterPicture(), FaceImage(2));
        EXPECT_FALSE(Painter()->isWindowModified());
        EXPECT_TRUE(Editor().windowTitle().startsWith(kCaption));
        EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
        EXPECT_EQ(DifferingArea(Shot(), m_before), QRect())
            << "no draft: the window as it was, pixel for pixel";
        // Goes to the painter, whose history holds the discard as a step of this face.
        PainterKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(PainterPicture(), m_drawn);
        EXPECT_EQ(Editor().WorkingPicture(), m_drawn);
        EXPECT_TRUE(Editor().windowTitle().startsWith(QLatin1Char('*')));
        EXPECT_EQ(DifferingArea(Shot(), withDraft), QRect());
    }
    EXPECT_EQ(DataFile(), m_data);
}

TEST_F(DraftsTest, WriteAllDraftsIsOneStepThatOneUndoTakesBack) {
    OpenAndDrawOnFace2();
    EditorKey(Qt::Key_End);
    // End leads to page 2, which starts at face 16, so slot 1 is face 17 there.
    ClickAt(face_grid::CellRect(1).center());  // face 17
    ASSERT_EQ(Editor().Session().SelectedFaceId(), 17);
    Draw(RowStroke(70));
    ASSERT_TRUE(Drafts().Has(Key(17)));
    ConfirmSource(1);
    ClickAt(face_grid::CellRect(2).center());  // face 3 of KAOEX.MV
    Draw(RowStroke(8));
    // Two drafts in one file and one in the other, so that the single step below has to span both
    // files.
    ASSERT_EQ(Drafts().Count(), 3u);

    EditorKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Record 17 is replaced in the result of replacing record 2, which gives the file with both
    // drawings and no other change.
    const auto dataAfter = test::WithRecord(test::WithRecord(m_data, 2, test::Encoded(m_drawn)), 17,
                                            test::Encoded(WithRowDrawn(FaceImage(17), 70)));
    const auto exAfter =
        test::WithRecord(m_ex, 3, test::Encoded(WithRowDrawn(FaceImage(3, kExSeed), 8)));
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(DataFile(), dataAfter);
    EXPECT_EQ(ExFile(), exAfter);
    EXPECT_TRUE(Drafts().IsEmpty());
    EXPECT_TRUE(Editor().windowTitle().startsWith(kCaption));
    EXPECT_FALSE(Editor().Actions().Action(EditorCommand::WriteAllDrafts)->isEnabled());

    // One undo must restore both files; a history with one step per face or per file would leave
    // some drawings written.
    EditorKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DataFile(), m_data);
    EXPECT_EQ(ExFile(), m_ex);
    EditorKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(DataFile(), dataAfter);
    EXPECT_EQ(ExFile(), exAfter);
}

TEST_F(DraftsTest, AFaceChangedByAnotherProgramIsShownAndAskedAboutBeforeAnyWrite) {
    struct Case {
        const char* what;
        // The inner list holds one choice for each face asked about. An empty optional means that
        // the question was cancelled, which must write nothing and keep the draft.
        std::optional<std::vector<int>> answer;  // 0 "내 그림 쓰기", 1 "바뀐 얼굴 두고 초안 간직"
        bool mineWritten;
    };
    const Case cases[] = {
        {"write mine", std::vector{0}, true},
        {"keep theirs and my draft", std::vector{1}, false},
        {"cancelled", std::nullopt, false},
    };
    // Differs from both the stored face 2 and the draft, so the checks can tell the three pictures
    // apart.
    const IndexedFaceImage theirs = FaceImage(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_prompts.perItemLists.clear();
        OpenAndDrawOnFace2();
        WriteBehindOurBack(2, theirs);
        // Read after the foreign write, because this and not m_data is what must remain when the
        // user does not write.
        const auto onDisk = DataFile();
        // Going to the painter first makes the return to the editor a real change of the active
        // window; activating a window that is already active would change nothing.
        Activate(*Painter());
        Activate(Editor());
        Settle();
        EXPECT_EQ(*Editor().FaceInSlot(1), theirs) << "the grid shows what is on disk";
        EXPECT_TRUE(
            ImageAppearsAt(Shot(), face_grid::CellRect(1).topLeft(), ExpectedFaceImage(theirs)));
        ASSERT_TRUE(Drafts().Has(Key(2)));
        EXPECT_TRUE(Drafts().Find(Key(2))->conflicting);
        // The grid follows the disk, but the painter goes on showing the user's drawing.
        EXPECT_EQ(PainterPicture(), m_drawn);

        m_prompts.perItemAnswers.push_back(c.answer);
        ClickButton(IDC_REPLACE_PICTURE);
        EXPECT_EQ(m_prompts.perItemLists,
                  std::vector{QStringList{QStringLiteral("KAODATA.MV 2번")}});
        // Writing replaces record 2 alone. Otherwise the file keeps the other program's face, byte
        // for byte.
        EXPECT_EQ(DataFile(),
                  c.mineWritten ? test::WithRecord(onDisk, 2, test::Encoded(m_drawn)) : onDisk);
        EXPECT_EQ(Drafts().Has(Key(2)), !c.mineWritten);
        EXPECT_TRUE(m_prompts.messages.empty());
        CloseEditor();
        test::WriteAllBytes(GameFile("KAODATA.MV"), m_data);
        std::filesystem::remove(GameFile("KAODATA.MV.bak"));
    }
}

TEST_F(DraftsTest, ClosingThePainterMidStrokeKeepsTheStrokeInTheDraft) {
    OpenAndDrawOnFace2();
    auto& canvas = Painter()->Canvas();
    // The button goes down at the left end of row 30 and is not released before the painter
    // closes.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, CanvasPointOf(canvas, {0, 30}));
    const QPointF end = CanvasPointOf(canvas, {63, 30});
    // A move carries no button of its own, only the left one as held, which is what makes it part
    // of a drag.
    QMouseEvent move(QEvent::MouseMove, end, canvas.mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
    Painter()->close();
    Settle();
    // The whole row is expected, from the press at column 0 to the move at column 63, on top of
    // the row drawn in the setup.
    EXPECT_EQ(Drafts().Find(Key(2))->picture, WithRowDrawn(m_drawn, 30));
    EXPECT_EQ(Editor().WorkingPicture(), WithRowDrawn(m_drawn, 30));
    // Balances the press so that no button stays down after the test. Closing hides the painter
    // without destroying it, so the canvas can still take the event.
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, CanvasPointOf(canvas, {63, 30}));
}

TEST_F(DraftsTest, NoStrokeStartsWhileTheOriginalIsShown) {
    OpenAndDrawOnFace2();
    auto& canvas = Painter()->Canvas();
    // The key switches the original on, and the same key below switches it off again.
    PainterKey(Qt::Key_O);
    EXPECT_EQ(canvas.cursor().shape(), Qt::ForbiddenCursor);
    // The same stroke is tried in both states: here it must leave no trace, and after the switch
    // back it must draw row 40.
    Draw(RowStroke(40));
    EXPECT_EQ(PainterPicture(), m_drawn);
    PainterKey(Qt::Key_O);
    EXPECT_NE(canvas.cursor().shape(), Qt::ForbiddenCursor);
    Draw(RowStroke(40));
    EXPECT_EQ(PainterPicture(), WithRowDrawn(m_drawn, 40));
}
