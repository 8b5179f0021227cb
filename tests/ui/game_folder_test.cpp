// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder: read from the settings file, asked for once when none is stored, changed
// through "게임 폴더 바꾸기...".

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <filesystem>

#include "demo/demo_faces.h"
#include "editor_fixture.h"
#include "image_compare.h"
#include "ui/editor_actions.h"
#include "ui/face_grid_geometry.h"

namespace {

// Runs the editor window against scripted prompts and then checks three things against each other:
// what the prompts recorded, the value in the settings file, and what the window shows. Answers
// are put into m_prompts before the start or command that takes them. m_prompts outlives the
// editor, so its records add up over CloseEditor and OpenEditor: two titles after a reopening mean
// that both starts asked, one means that the second did not. Tests that need the moment between
// construction and the first turn of the event loop build the window themselves instead of calling
// OpenEditor.
const QString kBrowserTitle = QStringLiteral("Marvolen가 설치된 디렉토리를 선택하세요");

}  // namespace

TEST_F(EditorTest, FirstStartAsksForTheFolderOnceAfterInitialisation) {
    // Built without OpenEditor, so that the window can be looked at before events are handled; the
    // queued question can come up only once Settle runs below.
    m_editor = std::make_unique<CFaceEditorDlg>(m_prompts);
    // The question is queued, not asked while the window is being set up.
    EXPECT_TRUE(m_prompts.folderTitles.empty());
    EXPECT_FALSE(IsEnabled(IDC_OPEN_PICTURE));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("0 / 0"));

    m_editor->show();
    Settle();
    // A second round gives a question queued twice the chance to appear, so the count of exactly 1
    // below really means once.
    Settle();
    ASSERT_EQ(m_prompts.folderTitles.size(), 1u);
    EXPECT_EQ(m_prompts.folderTitles[0], kBrowserTitle);
    EXPECT_EQ(m_prompts.folderOwners[0], m_editor.get());
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(EditorTest, CancellingTheBrowserStoresAnEmptyValueAndTheNextStartAsksAgain) {
    // The face file is there although the browser is cancelled: the empty source list below shows
    // that nothing is loaded without a chosen folder.
    WriteFaceFile("KAODATA.MV", 3);
    m_prompts.folderAnswers = {std::nullopt};
    CFaceEditorDlg& editor = OpenEditor();
    // An optional holding "" is not equal to an empty optional, so this demands a stored value
    // that is empty, not merely the lack of one.
    EXPECT_EQ(StoredGameFolder(), std::optional<std::string>(""));
    EXPECT_EQ(editor.GameFolder(), "");
    EXPECT_TRUE(SourceLabels().isEmpty());
    EXPECT_TRUE(editor.FaceCount() == 0);
    EXPECT_FALSE(IsEnabled(IDC_OPEN_PICTURE));

    CloseEditor();
    OpenEditor();
    EXPECT_EQ(m_prompts.folderTitles.size(), 2u);
}

TEST_F(EditorTest, ChosenFolderIsStoredAndLoadedAndTheNextStartDoesNotAsk) {
    WriteFaceFile("KAODATA.MV", 3);
    WriteNames("");
    m_prompts.folderAnswers = {QString::fromStdString(GameFolder())};
    CFaceEditorDlg& editor = OpenEditor();
    EXPECT_EQ(StoredGameFolder(), std::optional<std::string>(GameFolder()));
    EXPECT_EQ(editor.GameFolder(), GameFolder());
    EXPECT_EQ(SourceLabels(), QStringList{QStringLiteral("Marvolen 얼굴")});
    EXPECT_EQ(editor.FaceCount(), 3);
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("1 / 1"));

    CloseEditor();
    CFaceEditorDlg& again = OpenEditor();
    // Still the one title from the first start; the second start added none.
    EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
    EXPECT_EQ(again.FaceCount(), 3);
}

TEST_F(EditorTest, StoredEmptyValueCountsAsNoFolder) {
    // The same state that a cancelled browser leaves, written by hand so that this case does not
    // depend on the cancel path.
    marvkao::test::WriteText(ProgramFile("MarvKao.ini"), "[GENERAL]\r\nMarvPath=\r\n");
    OpenEditor();
    EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
}

TEST_F(EditorTest, StoredFolderWithoutFaceFilesShowsNothingAndDoesNotAsk) {
    StoreGameFolder(GameFolder());
    CFaceEditorDlg& editor = OpenEditor();
    EXPECT_TRUE(m_prompts.folderTitles.empty());
    EXPECT_TRUE(SourceLabels().isEmpty());
    EXPECT_EQ(editor.SelectedSlot(), -1);
    EXPECT_FALSE(IsEnabled(IDC_OPEN_PICTURE));
}

TEST_F(EditorTest, FolderStoredWhileTheQuestionWaitsIsTakenWithoutAsking) {
    WriteFaceFile("KAODATA.MV", 3);
    m_editor = std::make_unique<CFaceEditorDlg>(m_prompts);
    // The order matters: stored before construction this would be an ordinary start, and stored
    // after Settle the question would already have been asked. Here it is still queued, so the
    // settings have to be read again when its turn comes.
    StoreGameFolder(GameFolder());
    m_editor->show();
    Settle();
    EXPECT_TRUE(m_prompts.folderTitles.empty());
    EXPECT_EQ(m_editor->GameFolder(), GameFolder());
    // Only the stored value is taken over; the sources are not listed in this run.
    EXPECT_TRUE(SourceLabels().isEmpty());
}

TEST_F(EditorTest, SettingsFileThatCannotBeWrittenStillUsesTheChosenFolderForThisRun) {
    WriteFaceFile("KAODATA.MV", 3);
    // Without a names list the load of KAODATA.MV brings a message of its own, which would break
    // the check for no messages below.
    WriteNames("");
    // A folder in the way of the settings file makes every write fail, also for root.
    std::filesystem::create_directory(ProgramFile("MarvKao.ini"));
    m_prompts.folderAnswers = {QString::fromStdString(GameFolder())};
    CFaceEditorDlg& editor = OpenEditor();
    EXPECT_EQ(editor.FaceCount(), 3);
    EXPECT_TRUE(m_prompts.messages.empty());

    CloseEditor();
    OpenEditor();
    // One question for each start: the first choice could not be stored, so the second start knows
    // no folder.
    EXPECT_EQ(m_prompts.folderTitles.size(), 2u);
}

// "게임 폴더 바꾸기..." in the window menu.
class GameFolderChangeTest : public EditorTest {
protected:
    // A seed apart from the default one of FaceImage, so that the picture check can tell face 1 of
    // the other folder from face 1 of the game folder.
    static constexpr std::uint32_t kOtherSeed = 0x9876u;

    // Gives the path only; each test creates the folder itself before using it.
    std::string OtherFolder() const { return m_folder.file("other"); }
    // Opens the editor on the stored game folder's 20 faces with face 19 (page 2, slot 3)
    // selected.
    void OpenOnPageTwo() {
        WriteFaceFile("KAODATA.MV", 20);
        WriteNames("");
        StoreGameFolder(GameFolder());
        OpenEditor();
        // A page holds 15 faces, so page 2 begins with face 16 in slot 0 and slot 3 is face 15 + 3
        // + 1 = 19. Starting away from page 1, slot 0 makes both a reset and an unwanted change
        // visible.
        ClickButton(IDC_NEXT_PAGE);
        ClickAt(face_grid::CellRect(3).center());
        ASSERT_EQ(Editor().SelectedSlot(), 3);
    }
    // Runs the command from the window menu, the browser answering `answer`.
    void ChangeFolder(std::optional<QString> answer) {
        // Queued before the trigger, since the command takes its answer while it runs. It goes
        // behind answers still waiting, so a test that also scripts the start-up question must
        // have opened the editor first.
        m_prompts.folderAnswers.push_back(std::move(answer));
        const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
        QAction* change = Editor().Actions().Action(EditorCommand::ChangeGameFolder);
        // Ties the menu to the command: the action triggered below is the very one the menu lists,
        // not another with the same text.
        ASSERT_TRUE(menu->actions().contains(change));
        EXPECT_EQ(change->text(), QStringLiteral("게임 폴더 바꾸기..."));
        change->trigger();
        Settle();
    }
};

TEST_F(GameFolderChangeTest, ChosenFolderIsStoredAndLoadedAsAtStartUp) {
    struct Case {
        const char* what;
        int otherFaces;  // faces of KAOEX.MV in the other folder, 0 for no face file
        QStringList sources;
        QString pageText;
    };
    const Case cases[] = {
        {"a folder with a face file", 4, {QStringLiteral("추가 얼굴")}, QStringLiteral("1 / 1")},
        {"a folder without face files", 0, {}, QStringLiteral("0 / 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directory(OtherFolder());
        if (c.otherFaces > 0) {
            marvkao::test::WriteAllBytes(
                (std::filesystem::path(OtherFolder()) / "KAOEX.MV").string(),
                marvkao::demo::BuildDemoFaceFile(c.otherFaces, kOtherSeed));
        }
        OpenOnPageTwo();
        ChangeFolder(QString::fromStdString(OtherFolder()));
        // The start took the stored folder without asking, so entry 0 of each record belongs to
        // the command.
        ASSERT_EQ(m_prompts.folderStarts.size(), 1u);
        EXPECT_EQ(m_prompts.folderStarts[0], QString::fromStdString(GameFolder()));
        EXPECT_EQ(m_prompts.folderTitles[0], kBrowserTitle);
        EXPECT_EQ(StoredGameFolder(), std::optional<std::string>(OtherFolder()));
        EXPECT_EQ(Editor().GameFolder(), OtherFolder());
        EXPECT_EQ(SourceLabels(), c.sources);
        EXPECT_EQ(Editor().FaceCount(), c.otherFaces);
        EXPECT_EQ(Text(IDC_PAGE_TEXT), c.pageText);
        EXPECT_EQ(IsEnabled(IDC_OPEN_PICTURE), c.otherFaces > 0);
        EXPECT_TRUE(m_prompts.messages.empty());
        const QImage shot = Shot();
        if (c.otherFaces > 0) {
            // Page 2, slot 3 was selected before; the new folder starts again at its first face
            // instead of keeping the old position.
            EXPECT_EQ(Editor().SelectedSlot(), 0);
            EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 1"));
            EXPECT_TRUE(ImageAppearsAt(shot, face_grid::CellRect(0).topLeft(),
                                       ExpectedFaceImage(FaceImage(1, kOtherSeed))));
        } else {
            // Nothing of the folder before stays on screen.
            EXPECT_EQ(Editor().SelectedSlot(), -1);
            EXPECT_EQ(Text(IDC_FACE_NUMBER), QString());
            EXPECT_EQ(Text(IDC_FACE_NAME), QString());
            EXPECT_TRUE(AreaHasColour(shot, face_grid::GridArea(),
                                      Editor().palette().color(QPalette::Window)));
        }
        // The next start takes the new folder without asking.
        CloseEditor();
        OpenEditor();
        // Still the one question of the command.
        EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
        EXPECT_EQ(Editor().FaceCount(), c.otherFaces);
        CloseEditor();
        // Makes room for the next case: a KAOEX.MV left here would spoil the case without face
        // files. The stored path needs no reset, because OpenOnPageTwo stores the game folder
        // again.
        std::filesystem::remove_all(OtherFolder());
        // Empties the records, so that the counts of 1 and the entries at index 0 hold in the next
        // case too. The editor, which was built on m_prompts, is closed by then.
        m_prompts = ScriptedPrompts();
    }
}

TEST_F(GameFolderChangeTest, CancelChangesNothing) {
    OpenOnPageTwo();
    const QImage before = Shot();
    ChangeFolder(std::nullopt);
    EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
    EXPECT_EQ(StoredGameFolder(), std::optional<std::string>(GameFolder()));
    EXPECT_EQ(Editor().GameFolder(), GameFolder());
    EXPECT_EQ(Editor().Page(), 2);
    EXPECT_EQ(Editor().SelectedSlot(), 3);
    EXPECT_TRUE(m_prompts.messages.empty());
    // Compares the whole window, so a change that the checks above do not name is caught as well.
    EXPECT_EQ(Shot(), before);
}

TEST_F(GameFolderChangeTest, BrowserOpensAtTheHomeFolderWhileNoFolderIsKnown) {
    // Answers the question at the start; cancelling it leaves the folder empty, which is the state
    // the command is to meet.
    m_prompts.folderAnswers = {std::nullopt};
    OpenEditor();
    ChangeFolder(std::nullopt);
    ASSERT_EQ(m_prompts.folderStarts.size(), 2u);
    EXPECT_EQ(m_prompts.folderStarts[0], QDir::homePath()) << "the question at the first start";
    EXPECT_EQ(m_prompts.folderStarts[1], QDir::homePath()) << "the command";
}

TEST_F(GameFolderChangeTest, SettingsFileThatCannotBeWrittenIsToldAndTheFolderHoldsForThisRun) {
    WriteFaceFile("KAODATA.MV", 20);
    WriteNames("");
    std::filesystem::create_directory(OtherFolder());
    marvkao::test::WriteAllBytes((std::filesystem::path(OtherFolder()) / "KAOEX.MV").string(),
                                 marvkao::demo::BuildDemoFaceFile(4, kOtherSeed));
    // A folder in the way of the settings file makes every write fail, also for root. The
    // question at start-up is answered; its failed store is not told (the next start asks).
    std::filesystem::create_directory(ProgramFile("MarvKao.ini"));
    m_prompts.folderAnswers = {QString::fromStdString(GameFolder())};
    OpenEditor();
    ASSERT_EQ(Editor().FaceCount(), 20);
    // Makes sure that the message found after the change comes from the command and not from the
    // start.
    ASSERT_TRUE(m_prompts.messages.empty());

    ChangeFolder(QString::fromStdString(OtherFolder()));
    EXPECT_EQ(
        m_prompts.MessageTexts(),
        std::vector<QString>{QStringLiteral(
            "설정 파일에 게임 폴더를 저장하지 못했습니다. 이 폴더는 이번 실행에만 쓰입니다.")});
    EXPECT_EQ(m_prompts.messages[0].owner, &Editor());
    EXPECT_EQ(Editor().GameFolder(), OtherFolder());
    EXPECT_EQ(Editor().FaceCount(), 4);
    // The failed store has neither removed nor replaced what stood in its way.
    EXPECT_TRUE(std::filesystem::is_directory(ProgramFile("MarvKao.ini")));
}
