// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window: arrows move the selection (across pages at a page's edge), Page
// Up/Down, Home/End change the page, Ctrl+O and Ctrl+S run the picture commands.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include "editor_fixture.h"
#include "ui/editor_actions.h"

namespace {

struct KeyCase {
    const char* what;
    int faceCount;
    int startId;  // the face selected before the key
    Qt::Key key;
    int expectedId;  // the face selected after it
    int expectedPage;
};

// 38 faces: pages 1 and 2 full, page 3 holds faces 31 ... 38 (one row of 5 and one of 3).
const KeyCase kKeyCases[] = {
    {"right within the page", 38, 1, Qt::Key_Right, 2, 1},
    {"left within the page", 38, 7, Qt::Key_Left, 6, 1},
    {"down a row", 38, 3, Qt::Key_Down, 8, 1},
    {"up a row", 38, 23, Qt::Key_Up, 18, 2},
    {"right from the last slot to the next page", 38, 15, Qt::Key_Right, 16, 2},
    {"left from slot 0 to the previous page's last face", 38, 16, Qt::Key_Left, 15, 1},
    {"down from the last row: same column on the next page", 38, 14, Qt::Key_Down, 19, 2},
    {"up from the first row: same column in the previous page's last row", 38, 17, Qt::Key_Up, 12,
     1},
    {"down with no face below: the last face", 38, 34, Qt::Key_Down, 38, 3},
    {"down from the last row onto the short last page", 38, 30, Qt::Key_Down, 35, 3},
    {"left at the first face: nothing", 38, 1, Qt::Key_Left, 1, 1},
    {"up in the first row: nothing", 38, 4, Qt::Key_Up, 4, 1},
    {"right at the last face: nothing", 38, 38, Qt::Key_Right, 38, 3},
    {"down in the last row: nothing", 38, 37, Qt::Key_Down, 37, 3},
    {"page down keeps the slot", 38, 4, Qt::Key_PageDown, 19, 2},
    {"page up keeps the slot", 38, 19, Qt::Key_PageUp, 4, 1},
    {"page down onto a page without that slot: its first face", 38, 30, Qt::Key_PageDown, 31, 3},
    {"end: the last page", 38, 2, Qt::Key_End, 32, 3},
    {"home: the first page", 38, 32, Qt::Key_Home, 2, 1},
    {"page up on page 1: nothing", 38, 5, Qt::Key_PageUp, 5, 1},
    {"one face: arrows stay", 1, 1, Qt::Key_Down, 1, 1},
};

}  // namespace

class KeysTest : public EditorTest {
protected:
    void OpenWithFaces(int count) {
        WriteFaceFile("KAOEX.MV", count);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    // Goes to face `id` by the session, as clicks on the page buttons and the face would.
    void SelectFace(int id) {
        while (Editor().Page() < (id - 1) / 15 + 1) ASSERT_TRUE(Editor().Session().GoToNextPage());
        ASSERT_TRUE(Editor().Session().Select((id - 1) % 15));
        Settle();
    }
    int SelectedId() { return (Editor().Page() - 1) * 15 + Editor().SelectedSlot() + 1; }
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
        Settle();
    }
};

TEST_F(KeysTest, KeysMoveTheSelectionAndThePage) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        OpenWithFaces(c.faceCount);
        SelectFace(c.startId);
        Press(&Editor(), c.key);
        EXPECT_EQ(Editor().Page(), c.expectedPage);
        EXPECT_EQ(SelectedId(), c.expectedId);
        // What the window shows follows: the number label and the preview's picture.
        EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. %1").arg(c.expectedId));
        EXPECT_TRUE(Editor().WorkingPicture() == FaceImage(c.expectedId));
        CloseEditor();
    }
}

// Arrows move the faces whichever control has the focus, also the face file list: its entries
// are reached through its popup (F4, Alt+Down) or the mouse, so an arrow key never opens another
// face file by accident.
TEST_F(KeysTest, ArrowsMoveTheSelectionWhicheverControlHasTheFocus) {
    WriteFaceFile("KAODATA.MV", 40);
    WriteFaceFile("KAOEX.MV", 40);
    StoreGameFolder(GameFolder());
    OpenEditor();
    const QStringList sources = SourceLabels();
    ASSERT_EQ(sources.size(), 2);
    auto* combo = qobject_cast<QComboBox*>(ControlWidget(IDC_SOURCE_COMBO));
    for (const ControlId id : {IDC_SOURCE_COMBO, IDC_NEXT_PAGE, IDC_OPEN_PICTURE}) {
        SCOPED_TRACE(ControlName(id).toStdString());
        ControlWidget(id)->setFocus();
        const int before = SelectedId();
        Press(ControlWidget(id), Qt::Key_Right);
        EXPECT_EQ(SelectedId(), before + 1);
        Press(ControlWidget(id), Qt::Key_Down);
        EXPECT_EQ(SelectedId(), before + 6);
        EXPECT_EQ(combo->currentText(), sources.front());
    }
    combo->setFocus();
    Press(combo, Qt::Key_F4);
    EXPECT_TRUE(combo->view()->isVisible()) << "F4 opens the list of face files";
    combo->hidePopup();
}

TEST_F(KeysTest, CtrlOOpensAPictureAndCtrlSSavesTheWorkingPicture) {
    OpenWithFaces(20);
    Press(&Editor(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_prompts.openFileFilters.size(), 1u) << "Ctrl+O asks for a bitmap";
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE)) << "cancelled, as after the button";
    Press(&Editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(m_prompts.saveSuggestedNames.size(), 1u) << "Ctrl+S asks where to save";
    EXPECT_EQ(m_prompts.messages.size(), 0u);
}

TEST_F(KeysTest, KeysAreShownInTheMenusAndOnTheButtons) {
    OpenWithFaces(20);
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    QAction* save = Editor().Actions().Action(EditorCommand::SaveWorkingPicture);
    ASSERT_TRUE(menu->actions().contains(save));
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    for (const auto& [id, key] : {std::pair{IDC_OPEN_PICTURE, QStringLiteral("Ctrl+O")},
                                  std::pair{IDC_FIRST_PAGE, QStringLiteral("Home")},
                                  std::pair{IDC_PREV_PAGE, QStringLiteral("PgUp")},
                                  std::pair{IDC_NEXT_PAGE, QStringLiteral("PgDown")},
                                  std::pair{IDC_LAST_PAGE, QStringLiteral("End")}}) {
        EXPECT_EQ(ControlWidget(id)->toolTip(), key) << ControlName(id).toStdString();
    }
}
