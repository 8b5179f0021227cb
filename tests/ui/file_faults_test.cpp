// Face files and the settings file that fail under the window: removed, unreadable or replaced
// by a folder after they were listed, not writable, shorter than when they were loaded, or
// filling up part way through a write. Every case compares whole files before and after.
//
// The tests run as root on CI, where permission bits stop nothing: the steps that need an
// unprivileged user run in a forked child (RunUnprivileged), which reports through its exit
// code and first checks that its precondition really holds.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <csignal>
#include <filesystem>
#include <set>

#include "bitmap_bytes.h"
#include "demo/demo_faces.h"
#include "editor_fixture.h"
#include "facedata/face_codec.h"
#include "image_compare.h"
#include "support/child_process.h"
#include "ui/editor_actions.h"
#include "ui/face_grid_geometry.h"

namespace {

namespace test = marvkao::test;

const QString kSaveFailed = QStringLiteral("파일 저장에 실패 했습니다.");
const QString kNamesMissing = QStringLiteral("파일 읽기에 실패 했습니다.");
const QString kFolderNotStored = QStringLiteral(
    "설정 파일에 게임 폴더를 저장하지 못했습니다. 이 폴더는 이번 실행에만 쓰입니다.");
constexpr std::size_t kRecordBytes = 1920;

// Exit codes of the children below: 0 when everything held, one of these otherwise.
constexpr int kChildFacesWrong = 30;
constexpr int kChildMessagesWrong = 31;
constexpr int kChildStateWrong = 32;

marvkao::IndexedFaceImage Diagonal() {
    marvkao::IndexedFaceImage picture{};
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture[static_cast<std::size_t>(y * 64 + x)] = static_cast<std::uint8_t>((x + y) % 8);
        }
    }
    return picture;
}

std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& bytes, std::size_t size) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

std::set<std::string> EntriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// True when this user may not open `path` with `flags` (the open fails with EACCES).
bool OpenIsRefused(const std::string& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags, 0666);
    if (descriptor >= 0) {
        ::close(descriptor);
        return false;
    }
    return errno == EACCES;
}

}  // namespace

// The helpers below use no GoogleTest assertions, so the children may call them too.
class FileFaultsTest : public EditorTest {
protected:
    void OpenQuietly() {
        m_editor = std::make_unique<CFaceEditorDlg>(m_prompts);
        m_editor->show();
        Settle();
    }
    void Press(ControlId id) {
        if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(id))) button->click();
        Settle();
    }
    void ChooseSource(int index) {
        auto* combo = qobject_cast<QComboBox*>(ControlWidget(IDC_SOURCE_COMBO));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        Settle();
    }
    // Takes `picture` in with "그림 열기", which also enables "그림 교체".
    void OpenPicture(const marvkao::IndexedFaceImage& picture) {
        test::WriteAllBytes(ProgramFile("picture.bmp"), BuildBitmapFile({}, picture));
        m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("picture.bmp")));
        Press(IDC_OPEN_PICTURE);
    }
    bool MessagesAre(const std::vector<QString>& texts) const {
        return m_prompts.MessageTexts() == texts;
    }
};

TEST_F(FileFaultsTest, ChosenSourceThatCannotBeReadLeavesAnEmptyListAndNoMessage) {
    const auto main = WriteFaceFile("KAODATA.MV", 20);
    const auto extra = WriteFaceFile("KAOEX.MV", 4);
    StoreGameFolder(GameFolder());
    // No names list: its one message comes with the first load and must not come again.
    OpenEditor();
    ASSERT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kNamesMissing});
    const std::string path = GameFile("KAODATA.MV");

    {
        SCOPED_TRACE("made unreadable");
        ASSERT_EQ(::chmod(path.c_str(), 0), 0);
        const int code = test::RunUnprivileged([&] {
            if (!OpenIsRefused(path, O_RDONLY)) return test::kChildPreconditionFailed;
            Press(IDC_NEXT_PAGE);
            ChooseSource(0);
            if (Editor().FaceCount() != 0) return kChildFacesWrong;
            if (!MessagesAre({kNamesMissing})) return kChildMessagesWrong;
            if (Editor().Page() != 1) return kChildStateWrong;
            return 0;
        });
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        EXPECT_EQ(test::ReadAllBytes(path), main);
    }
    {
        SCOPED_TRACE("replaced by a folder");
        ClickButton(IDC_NEXT_PAGE);
        ClickAt(face_grid::CellRect(2).center());
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        ChooseSource(0);
        EXPECT_TRUE(Editor().FaceCount() == 0);
        EXPECT_EQ(Editor().Page(), 1);
        EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kNamesMissing});
        EXPECT_TRUE(AreaHasColour(Shot(), face_grid::TileRect(0),
                                  Editor().palette().color(QPalette::Window)));
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_TRUE(std::filesystem::is_empty(path));
        // The page buttons find nothing to show.
        ClickButton(IDC_NEXT_PAGE);
        ClickButton(IDC_LAST_PAGE);
        EXPECT_EQ(Editor().Page(), 1);
    }
    EXPECT_EQ(test::ReadAllBytes(GameFile("KAOEX.MV")), extra);
}

class ReplaceFaultsTest : public FileFaultsTest {
protected:
    // A face file of 16 faces, page 2 shown (face 16 selected) and a picture taken in.
    void OpenOnFace16() {
        m_original = WriteFaceFile("KAOEX.MV", 16);
        StoreGameFolder(GameFolder());
        OpenEditor();
        ClickButton(IDC_NEXT_PAGE);
        OpenPicture(Diagonal());
        ASSERT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
        ASSERT_TRUE(m_prompts.messages.empty());
    }
    std::string FacePath() const { return GameFile("KAOEX.MV"); }
    std::string BackupPath() const { return GameFile("KAOEX.MV.bak"); }
    // The failed replace left face 16 as it was, in memory and on screen.
    testing::AssertionResult Face16Unchanged() {
        const marvkao::IndexedFaceImage* face = Editor().FaceInSlot(0);
        if (face == nullptr || *face != FaceImage(16)) {
            return testing::AssertionFailure() << "face 16 changed in memory";
        }
        return ImageAppearsAt(Shot(), face_grid::CellRect(0).topLeft(),
                              ExpectedFaceImage(FaceImage(16)));
    }

    std::vector<std::uint8_t> m_original;
};

TEST_F(ReplaceFaultsTest, FaceFileThatCannotBeWrittenIsReportedAndKeptWhole) {
    OpenOnFace16();
    ASSERT_EQ(::chmod(FacePath().c_str(), 0444), 0);
    for (const bool backupTaken : {true, false}) {
        SCOPED_TRACE(backupTaken ? "backup taken before" : "no backup yet");
        if (backupTaken) test::WriteAllBytes(BackupPath(), m_original);
        const int code = test::RunUnprivileged([&] {
            if (!OpenIsRefused(FacePath(), O_WRONLY)) return test::kChildPreconditionFailed;
            if (!backupTaken && !OpenIsRefused(BackupPath(), O_WRONLY | O_CREAT | O_EXCL)) {
                return test::kChildPreconditionFailed;
            }
            Press(IDC_REPLACE_PICTURE);
            if (!MessagesAre({kSaveFailed})) return kChildMessagesWrong;
            if (*Editor().FaceInSlot(0) != FaceImage(16)) return kChildFacesWrong;
            if (!IsEnabled(IDC_REPLACE_PICTURE)) return kChildStateWrong;
            return 0;
        });
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        EXPECT_EQ(test::ReadAllBytes(FacePath()), m_original);
        if (backupTaken) {
            EXPECT_EQ(test::ReadAllBytes(BackupPath()), m_original);
            std::filesystem::remove(BackupPath());
        }
        EXPECT_EQ(EntriesOf(GameFolder()), std::set<std::string>{"KAOEX.MV"});
    }
}

TEST_F(ReplaceFaultsTest, FaceFileReplacedByAFolderIsNeitherWrittenNorCopied) {
    OpenOnFace16();
    std::filesystem::remove(FacePath());
    std::filesystem::create_directory(FacePath());
    ClickButton(IDC_REPLACE_PICTURE);
    EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
    EXPECT_TRUE(std::filesystem::is_directory(FacePath()));
    EXPECT_TRUE(std::filesystem::is_empty(FacePath()));
    EXPECT_EQ(EntriesOf(GameFolder()), std::set<std::string>{"KAOEX.MV"});
    EXPECT_TRUE(Face16Unchanged());
}

TEST_F(ReplaceFaultsTest, FaceFileThatShrankBelowTheRecordIsNotWrittenAtAll) {
    struct Case {
        const char* what;
        std::size_t size;
    };
    const Case cases[] = {
        {"15 records and part of the 16th", 15 * kRecordBytes + 100},
        {"exactly 15 records", 15 * kRecordBytes},
        {"empty", 0},
    };
    for (const Case& shrunk : cases) {
        SCOPED_TRACE(shrunk.what);
        m_prompts.messages.clear();
        OpenOnFace16();
        const std::vector<std::uint8_t> left = Prefix(m_original, shrunk.size);
        test::WriteAllBytes(FacePath(), left);
        ClickButton(IDC_REPLACE_PICTURE);
        EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
        EXPECT_EQ(test::ReadAllBytes(FacePath()), left);
        EXPECT_TRUE(Face16Unchanged());
        CloseEditor();
        std::filesystem::remove(BackupPath());
    }
}

// Under a file size limit the write of record 16 (bytes 28800 ... 30719) stops at byte 29696:
// the part that landed is put back, so the file is exactly as it was.
TEST_F(ReplaceFaultsTest, WriteThatFailsPartWayLeavesTheFileAsItWas) {
    OpenOnFace16();
    test::WriteAllBytes(BackupPath(), m_original);
    constexpr rlim_t kLimit = 29 * 1024;
    const int code = test::RunInChild([&] {
        if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return test::kChildPreconditionFailed;
        const rlimit limit{kLimit, kLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return test::kChildPreconditionFailed;
        Press(IDC_REPLACE_PICTURE);
        if (!Face16Unchanged()) return kChildFacesWrong;
        return MessagesAre({kSaveFailed}) ? 0 : kChildMessagesWrong;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
    EXPECT_EQ(test::ReadAllBytes(FacePath()), m_original);
    EXPECT_EQ(test::ReadAllBytes(BackupPath()), m_original);
}

class SettingsFaultsTest : public FileFaultsTest {
protected:
    void SetUp() override {
        WriteFaceFile("KAOEX.MV", 3);
        m_prompts.folderAnswers = {QString::fromStdString(GameFolder())};
    }
    // Opens the editor, which asks for the game folder and is answered with "game"; 0 when the
    // folder's faces were loaded without any message.
    int OpenAndChooseTheFolder() {
        OpenQuietly();
        if (!m_prompts.folderAnswers.empty()) return kChildStateWrong;
        if (Editor().GameFolder() != GameFolder()) return kChildStateWrong;
        if (Editor().FaceCount() != 3) return kChildFacesWrong;
        if (!m_prompts.messages.empty()) return kChildMessagesWrong;
        return 0;
    }
    std::string SettingsPath() const { return ProgramFile("MarvKao.ini"); }
};

// A program folder that cannot be written (an installed program): the choice goes to the user's
// configuration folder, unless a settings file beside the program is there, which always wins;
// when neither can be written, the choice holds for this run only.
TEST_F(SettingsFaultsTest, ProgramFolderThatCannotBeWrittenKeepsTheChoiceForTheUserOrThisRunOnly) {
    const std::string existing = "; kept as it is\r\n[GENERAL]\r\nMarvPath=\r\n[OTHER]\r\nx=1\r\n";
    struct Case {
        const char* what;
        bool settingsFileExists;
        bool configFolderWritable;
        bool rememberedForTheUser;
    };
    const Case cases[] = {
        {"no settings file: stored in the user's configuration folder", false, true, true},
        {"a settings file beside the program wins", true, true, false},
        {"no folder can be written: this run only", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder config;
        std::filesystem::permissions(config.path(), c.configFolderWritable
                                                        ? std::filesystem::perms::all
                                                        : std::filesystem::perms::owner_all |
                                                              std::filesystem::perms::others_read |
                                                              std::filesystem::perms::others_exec);
        const std::string userSettings = (config.path() / "marvkao" / "MarvKao.ini").string();
        if (c.settingsFileExists) {
            test::WriteText(SettingsPath(), existing);
            // Even a settings file that everyone may write is only ever replaced whole.
            ASSERT_EQ(::chmod(SettingsPath().c_str(), 0666), 0);
        }
        const std::set<std::string> before = EntriesOf(m_folder.path().string());
        const int code = test::RunUnprivileged([&] {
            const std::string probe = ProgramFile("probe");
            if (!OpenIsRefused(probe, O_WRONLY | O_CREAT | O_EXCL)) {
                return test::kChildPreconditionFailed;
            }
            ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
            return OpenAndChooseTheFolder();
        });
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        EXPECT_EQ(EntriesOf(m_folder.path().string()), before);
        if (c.settingsFileExists) {
            const auto bytes = test::ReadAllBytes(SettingsPath());
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), existing);
            std::filesystem::remove(SettingsPath());
        }
        EXPECT_EQ(std::filesystem::exists(userSettings), c.rememberedForTheUser);
        if (c.rememberedForTheUser) {
            const auto bytes = test::ReadAllBytes(userSettings);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
                      "[GENERAL]\r\nMarvPath=" + GameFolder() + "\r\n");
        }
    }
}

// "게임 폴더 바꾸기..." in a program folder that cannot be written, its settings file beside it:
// the user is told that the folder is not remembered, and it holds for this run.
TEST_F(SettingsFaultsTest, ChangedFolderThatCannotBeStoredIsToldAndHoldsForThisRun) {
    StoreGameFolder(GameFolder());
    const std::string other = m_folder.file("other");
    std::filesystem::create_directory(other);
    test::WriteAllBytes((std::filesystem::path(other) / "KAOEX.MV").string(),
                        marvkao::demo::BuildDemoFaceFile(5, kSeed));
    const auto settingsBefore = test::ReadAllBytes(SettingsPath());
    const int code = test::RunUnprivileged([&] {
        if (!OpenIsRefused(ProgramFile("probe"), O_WRONLY | O_CREAT | O_EXCL)) {
            return test::kChildPreconditionFailed;
        }
        OpenQuietly();
        if (Editor().FaceCount() != 3) return kChildFacesWrong;
        m_prompts.folderAnswers = {QString::fromStdString(other)};
        Editor().Actions().Action(EditorCommand::ChangeGameFolder)->trigger();
        Settle();
        if (Editor().GameFolder() != other || Editor().FaceCount() != 5) return kChildFacesWrong;
        return MessagesAre({kFolderNotStored}) ? 0 : kChildMessagesWrong;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
    EXPECT_EQ(test::ReadAllBytes(SettingsPath()), settingsBefore);
}

TEST_F(SettingsFaultsTest, SettingsFileIsNeverLeftHalfWritten) {
    // Longer than the limit below, so the new text cannot be written whole.
    std::string existing = "[GENERAL]\r\nMarvPath=\r\n[NOTES]\r\n";
    for (int line = 0; line < 100; ++line) existing += "line" + std::to_string(line) + "=kept\r\n";
    ASSERT_GT(existing.size(), 1024u);
    test::WriteText(SettingsPath(), existing);
    const std::set<std::string> before = EntriesOf(m_folder.path().string());
    const int code = test::RunInChild([&] {
        if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return test::kChildPreconditionFailed;
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return test::kChildPreconditionFailed;
        return OpenAndChooseTheFolder();
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
    const auto bytes = test::ReadAllBytes(SettingsPath());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), existing);
    EXPECT_EQ(EntriesOf(m_folder.path().string()), before);
}
