// The game folder: read from the settings file, asked for once when none is stored.

#include <QApplication>
#include <filesystem>

#include "editor_fixture.h"

namespace {

const QString kBrowserTitle = QStringLiteral("Marvolen가 설치된 디렉토리를 선택하세요");

}  // namespace

TEST_F(EditorTest, FirstStartAsksForTheFolderOnceAfterInitialisation) {
    m_editor = std::make_unique<CFaceEditorDlg>(m_prompts);
    // The question is queued, not asked while the window is being set up.
    EXPECT_TRUE(m_prompts.folderTitles.empty());
    EXPECT_FALSE(IsEnabled(IDC_OPEN_PICTURE));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("0 / 0"));

    m_editor->show();
    Settle();
    Settle();
    ASSERT_EQ(m_prompts.folderTitles.size(), 1u);
    EXPECT_EQ(m_prompts.folderTitles[0], kBrowserTitle);
    EXPECT_EQ(m_prompts.folderOwners[0], m_editor.get());
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(EditorTest, CancellingTheBrowserStoresAnEmptyValueAndTheNextStartAsksAgain) {
    WriteFaceFile("KAODATA.MV", 3);
    m_prompts.folderAnswers = {std::nullopt};
    CFaceEditorDlg& editor = OpenEditor();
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
    EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
    EXPECT_EQ(again.FaceCount(), 3);
}

TEST_F(EditorTest, StoredEmptyValueCountsAsNoFolder) {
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
    WriteNames("");
    // A folder in the way of the settings file makes every write fail, also for root.
    std::filesystem::create_directory(ProgramFile("MarvKao.ini"));
    m_prompts.folderAnswers = {QString::fromStdString(GameFolder())};
    CFaceEditorDlg& editor = OpenEditor();
    EXPECT_EQ(editor.FaceCount(), 3);
    EXPECT_TRUE(m_prompts.messages.empty());

    CloseEditor();
    OpenEditor();
    EXPECT_EQ(m_prompts.folderTitles.size(), 2u);
}
