// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor starts: a folder, face file or picture given on the command line, and the first
// start of an installed program, which offers its demo game beside the folder browser.

#include <cstdlib>
#include <filesystem>

#include "bitmap_bytes.h"
#include "demo/demo_faces.h"
#include "editor_fixture.h"
#include "settings/program_files.h"
#include "settings/program_folder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object and puts the old value back after.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

class StartArgumentTest : public EditorTest {
protected:
    StartArgumentTest() {
        WriteFaceFile("KAODATA.MV", 20);
        WriteFaceFile("KAOEX.MV", 7);
        WriteNames("");
        // Another game folder is stored: an argument must not replace it.
        fs::create_directory(ProgramFile("stored"));
        StoreGameFolder(ProgramFile("stored"));
    }
};

TEST_F(StartArgumentTest, AFolderIsTheGameFolderForThisRunOnly) {
    OpenEditor(GameFolder());
    EXPECT_EQ(Editor().GameFolder(), GameFolder());
    EXPECT_EQ(Editor().FaceCount(), 20);
    EXPECT_EQ(StoredGameFolder(), ProgramFile("stored"));
    EXPECT_TRUE(m_prompts.folderTitles.empty());
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(StartArgumentTest, AFaceFileOpensItsFolderOnThatFile) {
    // The game's names in any case, as copied from an old disk.
    fs::rename(GameFile("KAOEX.MV"), GameFile("kaoex.mv"));
    OpenEditor(GameFile("kaoex.mv"));
    EXPECT_EQ(Editor().GameFolder(), GameFolder());
    EXPECT_EQ(Editor().Session().CurrentSource(), marvkao::FaceSourceId::Extra);
    EXPECT_EQ(Editor().FaceCount(), 7);
    EXPECT_EQ(StoredGameFolder(), ProgramFile("stored"));
}

TEST_F(StartArgumentTest, APictureGoesIntoTheWorkingPictureOfTheStoredGame) {
    StoreGameFolder(GameFolder());
    marvkao::IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i % 8);
    marvkao::test::WriteAllBytes(ProgramFile("drawing.bmp"), BuildBitmapFile({}, picture));
    OpenEditor(ProgramFile("drawing.bmp"));
    Settle();
    EXPECT_EQ(Editor().GameFolder(), GameFolder());
    EXPECT_EQ(Editor().WorkingPicture(), picture);
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

TEST_F(StartArgumentTest, AMissingPathIsToldAndTheStoredGameOpens) {
    StoreGameFolder(GameFolder());
    OpenEditor(ProgramFile("gone"));
    Settle();
    EXPECT_EQ(Editor().GameFolder(), GameFolder());
    EXPECT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>{QString::fromStdString(ProgramFile("gone")) +
                                   QStringLiteral("을(를) 찾을 수 없습니다.")});
}

// An installed program (its folder under the install prefix) in a temporary installation: bin/
// the program, share/marvkao/demo-game the demo game, the user's folders in data/ and config/.
class FirstRunTest : public EditorTest {
protected:
    FirstRunTest()
        : m_data("XDG_DATA_HOME", m_root.file("data")),
          m_config("XDG_CONFIG_HOME", m_root.file("config")) {
        fs::create_directories(m_root.path() / "bin");
        marvkao::SetProgramFolderForTesting(m_root.file("bin"));
        marvkao::SetInstallPrefixForTesting(m_root.path().string());
        EXPECT_TRUE(marvkao::demo::WriteDemoGame(m_root.file("share/marvkao/demo-game")).ok());
    }
    ~FirstRunTest() override {
        CloseEditor();
        marvkao::SetInstallPrefixForTesting(std::string());
    }
    std::string Copy() const { return m_root.file("data/marvkao/demo-game"); }

    marvkao::test::TempFolder m_root;
    ScopedEnvironment m_data;
    ScopedEnvironment m_config;
};

TEST_F(FirstRunTest, OffersTheDemoGameWhichIsCopiedOpenedAndRemembered) {
    m_prompts.choiceAnswers.push_back(0);
    OpenEditor();
    Settle();
    ASSERT_EQ(m_prompts.choiceButtons.size(), 1u);
    EXPECT_EQ(m_prompts.choiceButtons.front(),
              (QStringList{QStringLiteral("데모 게임 열기"), QStringLiteral("게임 폴더 선택...")}));
    EXPECT_TRUE(m_prompts.folderTitles.empty()) << "no folder browser after the demo game";
    EXPECT_EQ(Editor().GameFolder(), Copy());
    EXPECT_GT(Editor().FaceCount(), 0);
    // A copy the user may write, with every file of the installed one.
    for (const char* file : {"KAODATA.MV", "KAODATAP.MV", "KAOEX.MV", "MarvData.txt"}) {
        EXPECT_EQ(marvkao::test::ReadAllBytes(Copy() + "/" + file),
                  marvkao::test::ReadAllBytes(m_root.file("share/marvkao/demo-game/") + file))
            << file;
    }
    // Remembered in the user's settings, not beside the installed program.
    const auto settings = marvkao::test::ReadAllBytes(m_root.file("config/marvkao/MarvKao.ini"));
    EXPECT_NE(std::string(settings.begin(), settings.end()).find("MarvPath=" + Copy()),
              std::string::npos);
    EXPECT_FALSE(fs::exists(m_root.path() / "bin" / "MarvKao.ini"));
}

TEST_F(FirstRunTest, AFaceChangedInTheCopyStaysWhenTheDemoGameIsOpenedAgain) {
    fs::create_directories(Copy());
    marvkao::test::WriteText(Copy() + "/KAOEX.MV", std::string(1920, '\0'));
    m_prompts.choiceAnswers.push_back(0);
    OpenEditor();
    Settle();
    EXPECT_EQ(marvkao::test::ReadAllBytes(Copy() + "/KAOEX.MV"),
              std::vector<std::uint8_t>(1920, 0));
}

TEST_F(FirstRunTest, ChoosingAFolderOpensTheFolderBrowser) {
    for (const std::optional<int> answer : {std::optional<int>(1), std::optional<int>()}) {
        m_prompts.choiceAnswers.push_back(answer);
        m_prompts.folderAnswers.push_back(QString::fromStdString(GameFolder()));
        WriteFaceFile("KAODATA.MV", 3);
        OpenEditor();
        Settle();
        EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
        EXPECT_EQ(Editor().GameFolder(), GameFolder());
        EXPECT_FALSE(fs::exists(Copy()));
        CloseEditor();
        fs::remove_all(m_root.path() / "config");
        m_prompts.folderTitles.clear();
    }
}

TEST_F(FirstRunTest, ACopyRunFromItsOwnFolderAsksForTheFolderAtOnce) {
    marvkao::SetInstallPrefixForTesting(std::string());
    m_prompts.folderAnswers.push_back(std::nullopt);
    OpenEditor();
    Settle();
    EXPECT_TRUE(m_prompts.choiceButtons.empty());
    EXPECT_EQ(m_prompts.folderTitles.size(), 1u);
}
