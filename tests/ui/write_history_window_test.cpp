// The write history in the window: "실행 취소" and "다시 실행" of the writes to face files (keys
// and window menu), refused undo after another program changed the file, steps of a face file that
// is not shown, "원래 얼굴로 되돌리기" in the menu of a face, and the marks of "바뀐 얼굴 보기".

#include <QAction>
#include <QMenu>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "facedata/face_codec.h"
#include "image_compare.h"
#include "support/child_process.h"
#include "ui/editor_actions.h"
#include "ui/face_grid_geometry.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kRecordBytes = 1920;
const QString kUndoRefused =
    QStringLiteral("파일이 다른 프로그램에서 바뀌어 실행 취소할 수 없습니다.");
const QString kRedoRefused =
    QStringLiteral("파일이 다른 프로그램에서 바뀌어 다시 실행할 수 없습니다.");
const QString kRestoreItem = QStringLiteral("원래 얼굴로 되돌리기");
const QColor kMarkColour(0, 90, 255);

marvkao::IndexedFaceImage Diagonal() {
    marvkao::IndexedFaceImage picture{};
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture[static_cast<std::size_t>(y * 64 + x)] =
                static_cast<std::uint8_t>((x + y) / 4 % 8);
        }
    }
    return picture;
}

Bytes Encoded(const marvkao::IndexedFaceImage& picture) {
    marvkao::PlanarFaceImage planar{};
    marvkao::EncodePlanarFace(picture, planar);
    return {planar.begin(), planar.end()};
}

Bytes WithRecord(Bytes file, int id, const Bytes& record) {
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecordBytes));
    return file;
}

QAction* ItemNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

}  // namespace

class WriteHistoryWindowTest : public EditorTest {
protected:
    // KAODATA.MV (shown first) with 20 faces and KAOEX.MV with 7.
    void OpenWithTwoFiles() {
        m_dataOriginal = WriteFaceFile("KAODATA.MV", 20);
        m_extraOriginal = WriteFaceFile("KAOEX.MV", 7, 0x77u);
        WriteNames("");
        StoreGameFolder(GameFolder());
        OpenEditor();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }
    Bytes DataFile() const { return marvkao::test::ReadAllBytes(GameFile("KAODATA.MV")); }
    Bytes ExtraFile() const { return marvkao::test::ReadAllBytes(GameFile("KAOEX.MV")); }

    // Selects `slot`, takes `picture` in through "그림 열기" and presses "그림 교체".
    void ReplaceFace(int slot, const marvkao::IndexedFaceImage& picture) {
        ClickAt(face_grid::CellRect(slot).center());
        marvkao::test::WriteAllBytes(ProgramFile("picture.bmp"), BuildBitmapFile({}, picture));
        m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("picture.bmp")));
        ClickButton(IDC_OPEN_PICTURE);
        ClickButton(IDC_REPLACE_PICTURE);
        ASSERT_TRUE(m_prompts.messages.empty());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&Editor(), key, modifiers);
        Settle();
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    QAction* Action(EditorCommand command) { return Editor().Actions().Action(command); }
    // The face in `slot` is painted as `face`.
    testing::AssertionResult Shows(int slot, const marvkao::IndexedFaceImage& face) {
        return ImageAppearsAt(Shot(), face_grid::CellRect(slot).topLeft(), ExpectedFaceImage(face));
    }

    // In a child process: runs `write` while the file size limit lets only the first 896 bytes
    // of face 16's record (bytes 28800 ... 30719) be written, so a write of that face fails part
    // way. False when the limit cannot be set or lifted again.
    static bool WriteUnderSizeLimit(const std::function<void()>& write) {
        if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return false;
        rlimit unlimited{};
        if (::getrlimit(RLIMIT_FSIZE, &unlimited) != 0) return false;
        rlimit limit = unlimited;
        limit.rlim_cur = 29 * 1024;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        write();
        return ::setrlimit(RLIMIT_FSIZE, &unlimited) == 0;
    }

    // Face 16 (slot 0 of page 2) selected and the diagonal taken in for it through "그림 열기";
    // the face file already has its backup copy.
    void TakeInDiagonalForFace16() {
        OpenWithTwoFiles();
        marvkao::test::WriteAllBytes(GameFile("KAODATA.MV.bak"), m_dataOriginal);
        ClickButton(IDC_NEXT_PAGE);
        marvkao::test::WriteAllBytes(ProgramFile("picture.bmp"), BuildBitmapFile({}, Diagonal()));
        m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("picture.bmp")));
        ClickButton(IDC_OPEN_PICTURE);
    }

    Bytes m_dataOriginal;
    Bytes m_extraOriginal;
};

TEST_F(WriteHistoryWindowTest, UndoAndRedoRewriteTheRecordAndShowItAtOnce) {
    OpenWithTwoFiles();
    EXPECT_FALSE(Action(EditorCommand::UndoWrite)->isEnabled());
    EXPECT_FALSE(Action(EditorCommand::RedoWrite)->isEnabled());
    ReplaceFace(3, Diagonal());
    const Bytes replaced = WithRecord(m_dataOriginal, 4, Encoded(Diagonal()));
    ASSERT_EQ(DataFile(), replaced);
    EXPECT_TRUE(Action(EditorCommand::UndoWrite)->isEnabled());

    Undo();
    EXPECT_EQ(DataFile(), m_dataOriginal);
    EXPECT_TRUE(Shows(3, FaceImage(4)));
    EXPECT_TRUE(
        ImageAppearsAt(Shot(), face_grid::PreviewRect().topLeft(), ExpectedFaceImage(FaceImage(4))))
        << "the preview shows the selected face as it is now";
    EXPECT_FALSE(Action(EditorCommand::UndoWrite)->isEnabled());
    EXPECT_TRUE(Action(EditorCommand::RedoWrite)->isEnabled());

    // Both keys of "다시 실행".
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DataFile(), replaced);
    EXPECT_TRUE(Shows(3, Diagonal()));
    Undo();
    EXPECT_EQ(DataFile(), m_dataOriginal);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(DataFile(), replaced);
    EXPECT_TRUE(Shows(3, Diagonal()));
    EXPECT_FALSE(Action(EditorCommand::RedoWrite)->isEnabled());

    // The same steps from the window menu, whose items show their keys.
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    QAction* undoItem = ItemNamed(*menu, QStringLiteral("실행 취소"));
    ASSERT_NE(undoItem, nullptr);
    EXPECT_EQ(undoItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(ItemNamed(*menu, QStringLiteral("다시 실행"))->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    undoItem->trigger();
    Settle();
    EXPECT_EQ(DataFile(), m_dataOriginal);
    EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV.bak")), m_dataOriginal);
    EXPECT_EQ(ExtraFile(), m_extraOriginal);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(WriteHistoryWindowTest, UndoAndRedoAreRefusedWhenAnotherProgramChangedTheFile) {
    struct Case {
        const char* name;
        bool redo;  // the refused step is a redo after an undo (else the undo)
        std::function<Bytes(Bytes)> change;
    };
    const auto rewriteRecord = [](Bytes b) { return WithRecord(b, 4, Bytes(kRecordBytes, 0x33)); };
    const Case cases[] = {
        {"undo, record rewritten", false, rewriteRecord},
        {"undo, face appended", false,
         [](Bytes b) {
             b.insert(b.end(), kRecordBytes, 0x44);
             return b;
         }},
        {"undo, last byte cut", false, [](Bytes b) { return Bytes(b.begin(), b.end() - 1); }},
        {"redo, record rewritten", true, rewriteRecord},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        OpenWithTwoFiles();
        ReplaceFace(3, Diagonal());
        if (testCase.redo) Undo();
        const Bytes changed = testCase.change(DataFile());
        marvkao::test::WriteAllBytes(GameFile("KAODATA.MV"), changed);

        if (testCase.redo) {
            Press(Qt::Key_Y, Qt::ControlModifier);
        } else {
            Undo();
        }
        EXPECT_EQ(m_prompts.MessageTexts(),
                  std::vector<QString>{testCase.redo ? kRedoRefused : kUndoRefused});
        EXPECT_EQ(DataFile(), changed);
        EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV.bak")), m_dataOriginal);
        // The refused step stays where it was.
        EXPECT_EQ(Action(EditorCommand::UndoWrite)->isEnabled(), !testCase.redo);
        EXPECT_EQ(Action(EditorCommand::RedoWrite)->isEnabled(), testCase.redo);

        CloseEditor();
        m_prompts.messages.clear();
        std::filesystem::remove(GameFile("KAODATA.MV.bak"));
    }
}

TEST_F(WriteHistoryWindowTest, UndoWritesToTheFileOfTheStepWhileAnotherIsShown) {
    OpenWithTwoFiles();
    ReplaceFace(1, Diagonal());
    ConfirmSource(1);  // "추가 얼굴": KAOEX.MV
    ASSERT_EQ(Editor().Session().CurrentSourcePath(), GameFile("KAOEX.MV"));
    const QImage before = Shot();

    Undo();
    EXPECT_EQ(DataFile(), m_dataOriginal);
    EXPECT_EQ(ExtraFile(), m_extraOriginal);
    EXPECT_EQ(Shot(), before) << "the faces of the other file stay as they are";
    EXPECT_FALSE(std::filesystem::exists(GameFile("KAOEX.MV.bak")));

    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(DataFile(), WithRecord(m_dataOriginal, 2, Encoded(Diagonal())));
    EXPECT_EQ(ExtraFile(), m_extraOriginal);
    ConfirmSource(0);
    EXPECT_TRUE(Shows(1, Diagonal()));
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(WriteHistoryWindowTest, RestoreFromBackupIsAStepThatUndoTakesBack) {
    OpenWithTwoFiles();
    ReplaceFace(6, Diagonal());
    const Bytes replaced = DataFile();

    const std::unique_ptr<QMenu> menu = Editor().BuildPictureMenu(face_grid::CellRect(6).center());
    ASSERT_NE(menu, nullptr);
    QAction* restore = ItemNamed(*menu, kRestoreItem);
    ASSERT_NE(restore, nullptr);
    ASSERT_TRUE(restore->isEnabled());
    restore->trigger();
    Settle();
    EXPECT_EQ(DataFile(), m_dataOriginal);
    EXPECT_TRUE(Shows(6, FaceImage(7)));

    Undo();
    EXPECT_EQ(DataFile(), replaced);
    EXPECT_TRUE(Shows(6, Diagonal()));
    Undo();
    EXPECT_EQ(DataFile(), m_dataOriginal);
    EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV.bak")), m_dataOriginal);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(WriteHistoryWindowTest, RestoreIsOfferedOnlyForAFaceTheBackupHoldsAndThatDiffersFromIt) {
    struct Case {
        const char* name;
        std::function<void(const std::string& backupPath, const Bytes& original)> makeBackup;
        int slot;
        bool enabled;
    };
    const auto writeBackup = [](const std::function<Bytes(const Bytes&)>& bytes) {
        return [bytes](const std::string& path, const Bytes& original) {
            marvkao::test::WriteAllBytes(path, bytes(original));
        };
    };
    const auto withFace5Changed = writeBackup(
        [](const Bytes& original) { return WithRecord(original, 5, Bytes(kRecordBytes, 0x21)); });
    const Case cases[] = {
        {"no backup", [](const std::string&, const Bytes&) {}, 4, false},
        {"face differs", withFace5Changed, 4, true},
        {"face equals the backup", withFace5Changed, 3, false},
        {"backup ends before the face", writeBackup([](const Bytes& original) {
             return Bytes(original.begin(), original.begin() + 4 * kRecordBytes);
         }),
         4, false},
        {"backup ends inside the face", writeBackup([](const Bytes& original) {
             return Bytes(original.begin(), original.begin() + 5 * kRecordBytes - 1);
         }),
         4, false},
        {"backup cannot be read (a folder)",
         [](const std::string& path, const Bytes&) { std::filesystem::create_directory(path); }, 4,
         false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        OpenWithTwoFiles();
        testCase.makeBackup(GameFile("KAODATA.MV.bak"), m_dataOriginal);
        {
            // The menu is the dialog's child: it goes first.
            const std::unique_ptr<QMenu> menu =
                Editor().BuildPictureMenu(face_grid::CellRect(testCase.slot).center());
            ASSERT_NE(menu, nullptr);
            QAction* restore = ItemNamed(*menu, kRestoreItem);
            ASSERT_NE(restore, nullptr);
            EXPECT_EQ(restore->isEnabled(), testCase.enabled);
            // Even when run, a refused restore writes nothing and says nothing.
            if (!testCase.enabled) {
                restore->setEnabled(true);
                restore->trigger();
                Settle();
                EXPECT_EQ(DataFile(), m_dataOriginal);
                EXPECT_TRUE(m_prompts.messages.empty());
            }
        }
        CloseEditor();
        std::filesystem::remove_all(GameFile("KAODATA.MV.bak"));
    }
}

TEST_F(WriteHistoryWindowTest, UndoOfAFileMadeReadOnlyReportsTheFailureAndWritesNothing) {
    // Root writes to any file whatever its mode: the undo runs as an unprivileged user.
    std::filesystem::permissions(m_folder.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(GameFolder(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    OpenWithTwoFiles();
    ReplaceFace(3, Diagonal());
    const Bytes replaced = DataFile();
    ASSERT_EQ(::chmod(GameFile("KAODATA.MV").c_str(), 0444), 0);
    const std::string path = GameFile("KAODATA.MV");
    const int code = marvkao::test::RunUnprivileged([&] {
        if (::access(path.c_str(), W_OK) == 0) return marvkao::test::kChildPreconditionFailed;
        Action(EditorCommand::UndoWrite)->trigger();
        Settle();
        if (m_prompts.MessageTexts() !=
            std::vector<QString>{QStringLiteral("파일 저장에 실패 했습니다.")}) {
            return 10;
        }
        return Action(EditorCommand::UndoWrite)->isEnabled() ? 0 : 11;
    });
    EXPECT_EQ(code, 0) << marvkao::test::DescribeChildExit(code);
    EXPECT_EQ(DataFile(), replaced);
}

// A write that fails part way is undone before it returns: the file is whole, no step is kept
// for it, and "그림 교체" stays armed; once the file can take it, the same picture is written
// whole and is a step undo takes back.
TEST_F(WriteHistoryWindowTest, ReplaceThatFailedPartWayKeepsNoStepAndCanBeTriedAgain) {
    TakeInDiagonalForFace16();
    const std::string path = GameFile("KAODATA.MV");
    const Bytes original = m_dataOriginal;
    const int code = marvkao::test::RunInChild([&] {
        if (!WriteUnderSizeLimit([&] {
                Action(EditorCommand::ReplacePicture)->trigger();
                Settle();
            })) {
            return marvkao::test::kChildPreconditionFailed;
        }
        if (marvkao::test::ReadAllBytes(path) != original) return 9;
        if (m_prompts.MessageTexts() !=
            std::vector<QString>{QStringLiteral("파일 저장에 실패 했습니다.")}) {
            return 10;
        }
        if (Action(EditorCommand::UndoWrite)->isEnabled()) return 11;
        if (!Action(EditorCommand::ReplacePicture)->isEnabled()) return 12;
        Action(EditorCommand::ReplacePicture)->trigger();
        Settle();
        if (m_prompts.messages.size() != 1 || !Shows(0, Diagonal())) return 13;
        Action(EditorCommand::UndoWrite)->trigger();
        Settle();
        if (marvkao::test::ReadAllBytes(path) != original) return 14;
        Action(EditorCommand::RedoWrite)->trigger();
        Settle();
        return m_prompts.messages.size() == 1 ? 0 : 15;
    });
    EXPECT_EQ(code, 0) << marvkao::test::DescribeChildExit(code);
    EXPECT_EQ(DataFile(), WithRecord(m_dataOriginal, 16, Encoded(Diagonal())));
}

// "원래 얼굴로 되돌리기" that fails part way leaves the face as it was and keeps no step.
TEST_F(WriteHistoryWindowTest, RestoreThatFailedPartWayLeavesTheFaceAsItWas) {
    OpenWithTwoFiles();
    ClickButton(IDC_NEXT_PAGE);  // face 16, bytes 28800 ... 30719, in slot 0
    ReplaceFace(0, Diagonal());
    const Bytes replaced = DataFile();
    const std::string path = GameFile("KAODATA.MV");
    const int code = marvkao::test::RunInChild([&] {
        bool offered = false;
        const bool limited = WriteUnderSizeLimit([&] {
            const std::unique_ptr<QMenu> menu =
                Editor().BuildPictureMenu(face_grid::CellRect(0).center());
            QAction* restore = menu ? ItemNamed(*menu, kRestoreItem) : nullptr;
            offered = restore != nullptr && restore->isEnabled();
            if (!offered) return;
            restore->trigger();
            Settle();
        });
        if (!limited || !offered) return marvkao::test::kChildPreconditionFailed;
        if (marvkao::test::ReadAllBytes(path) != replaced) return 9;
        if (m_prompts.messages.size() != 1) return 10;
        if (!Shows(0, Diagonal())) return 11;
        // The one step is still the replace: undo takes it back.
        Action(EditorCommand::UndoWrite)->trigger();
        Settle();
        return marvkao::test::ReadAllBytes(path) == m_dataOriginal ? 0 : 12;
    });
    EXPECT_EQ(code, 0) << marvkao::test::DescribeChildExit(code);
    EXPECT_EQ(DataFile(), m_dataOriginal) << "the child's undo wrote the face back";
}

// An undo or redo whose own write fails part way says so, leaves the file as it was and keeps
// the step; once the file can take the write again, the same step puts the whole record in
// place.
TEST_F(WriteHistoryWindowTest, StepWhoseWriteFailedPartWayCanBeTriedAgain) {
    struct Case {
        const char* name;
        bool redo;
    };
    for (const Case& testCase : {Case{"undo", false}, Case{"redo", true}}) {
        SCOPED_TRACE(testCase.name);
        OpenWithTwoFiles();
        ClickButton(IDC_NEXT_PAGE);  // face 16, bytes 28800 ... 30719, in slot 0
        ReplaceFace(0, Diagonal());
        const Bytes replaced = DataFile();
        if (testCase.redo) Undo();
        const Bytes expected = testCase.redo ? replaced : m_dataOriginal;
        const Bytes before = DataFile();
        const EditorCommand step =
            testCase.redo ? EditorCommand::RedoWrite : EditorCommand::UndoWrite;
        const std::string path = GameFile("KAODATA.MV");
        const int code = marvkao::test::RunInChild([&] {
            if (!WriteUnderSizeLimit([&] {
                    Action(step)->trigger();
                    Settle();
                })) {
                return marvkao::test::kChildPreconditionFailed;
            }
            if (marvkao::test::ReadAllBytes(path) != before) return 9;
            if (m_prompts.MessageTexts() !=
                std::vector<QString>{QStringLiteral("파일 저장에 실패 했습니다.")}) {
                return 10;
            }
            if (!Action(step)->isEnabled()) return 11;
            Action(step)->trigger();
            Settle();
            return m_prompts.messages.size() == 1 ? 0 : 12;
        });
        EXPECT_EQ(code, 0) << marvkao::test::DescribeChildExit(code);
        EXPECT_EQ(DataFile(), expected);
        CloseEditor();
        m_prompts.messages.clear();
        std::filesystem::remove(GameFile("KAODATA.MV.bak"));
        marvkao::test::WriteAllBytes(GameFile("KAODATA.MV"), m_dataOriginal);
    }
}

TEST_F(WriteHistoryWindowTest, ChangedFacesAreMarkedBesideTheirTileOnlyWhileShown) {
    OpenWithTwoFiles();
    const QImage untouched = Shot();
    ReplaceFace(2, Diagonal());
    // The backup ends inside face 15: faces 3 (replaced) and 15 (not in it) differ.
    Bytes backup = m_dataOriginal;
    backup.resize(14 * kRecordBytes + 100);
    marvkao::test::WriteAllBytes(GameFile("KAODATA.MV.bak"), backup);
    ClickAt(face_grid::CellRect(0).center());
    const QImage off = Shot();

    QAction* toggle = Action(EditorCommand::ShowChangedFaces);
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    Settle();
    const QImage on = Shot();
    const QColor background = Editor().palette().color(QPalette::Window);
    for (int slot = 0; slot < 15; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const bool marked = slot == 2 || slot == 14;
        EXPECT_TRUE(
            AreaHasColour(on, face_grid::ChangedMarkRect(slot), marked ? kMarkColour : background));
    }
    // Nothing else of the window differs: the marks lie off every tile, frame and name.
    QImage onWithoutMarks = on;
    for (const int slot : {2, 14}) {
        for (int y = face_grid::ChangedMarkRect(slot).top();
             y <= face_grid::ChangedMarkRect(slot).bottom(); ++y) {
            for (int x = face_grid::ChangedMarkRect(slot).left();
                 x <= face_grid::ChangedMarkRect(slot).right(); ++x) {
                onWithoutMarks.setPixelColor(x, y, background);
            }
        }
    }
    EXPECT_EQ(onWithoutMarks, off);

    // A backup shorter than the face file is no copy to write by (the undo would be refused):
    // the whole one comes back before the undo.
    marvkao::test::WriteAllBytes(GameFile("KAODATA.MV.bak"), m_dataOriginal);
    // Undoing the replace takes its mark away at once.
    Undo();
    EXPECT_TRUE(AreaHasColour(Shot(), face_grid::ChangedMarkRect(2), background));
    Press(Qt::Key_Y, Qt::ControlModifier);

    toggle->trigger();
    Settle();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(Shot(), off) << "with the marks off the window is as before";
    ClickButton(IDC_NEXT_PAGE);
    ClickButton(IDC_PREV_PAGE);
    Undo();
    EXPECT_EQ(Shot(), untouched);
}
