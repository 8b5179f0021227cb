// SPDX-License-Identifier: GPL-3.0-or-later
// Drafts at the edges of a run, in the real windows: closing the editor with drafts ("모두 쓰기",
// "버리기", "취소", Esc, a write that fails), the journal a clean close leaves behind (none), and
// at the next start the drafts an ended run left ("복구", "버리기", closed), a journal of a run
// still going (left alone) and a damaged journal (refused, kept aside).

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/platform.h"
#include "editor/draft_journal_writer.h"
#include "editor/draft_store.h"
#include "editor_fixture.h"
#include "facedata/draft_journal.h"
#include "facedata/draft_journal_folder.h"
#include "facedata/face_codec.h"
#include "imageio/face_qimage.h"
#include "modal_capture.h"
#include "scribbled_face.h"
#include "ui/drafts_close_window.h"
#include "ui/drafts_recovery_window.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using marvkao::DraftKey;

// Records lie back to back in the face file and ids count from 1, so face `id` starts at (id - 1)
// * 1920: face 3 at byte 3840, face 20 at 36480.
constexpr std::size_t kRecordBytes = 1920;
// Compared word for word with the message, so a change to the editor's wording has to be made here
// too.
const QString kJournalRefused = QStringLiteral(
    "지난 실행의 초안 기록을 읽을 수 없어 복구하지 못했습니다. 기록은 지우지 않았습니다.");

// Copies without a bounds check: `id` must be at least 1 and `file` must hold at least id * 1920
// bytes.
marvkao::PlanarFaceImage RecordIn(const Bytes& file, int id) {
    marvkao::PlanarFaceImage record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecordBytes), kRecordBytes,
                record.begin());
    return record;
}

// The files of a folder by name; none when it does not exist.
std::vector<std::string> FilesIn(const std::string& folder) {
    auto names = marvkao::platform::FolderEntryNames(folder).value_or(std::vector<std::string>{});
    // Sorted because a folder's listing order is not fixed, while the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Matches on the end of the name, so lock files and journals set aside as ".journal.damaged" are
// not counted.
std::vector<std::string> JournalsIn(const std::string& folder) {
    std::vector<std::string> journals;
    for (const std::string& name : FilesIn(folder)) {
        if (name.ends_with(".journal")) journals.push_back(name);
    }
    return journals;
}

// A missing label gives a text that names it, so a failed comparison shows which label was not
// found instead of crashing on null.
QString LabelText(QWidget* window, const QString& name) {
    const auto* label = window->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// Both sides of a picture comparison are brought to RGB32, because images of different formats
// need not compare equal. A missing label gives a null image, which matches no real picture.
QImage LabelPicture(QWidget* window, const QString& name) {
    const auto* label = window->findChild<QLabel*>(name);
    return label != nullptr ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
                            : QImage();
}

QImage Shown(const marvkao::IndexedFaceImage& picture) {
    return marvkao::FaceToQImage(picture).convertToFormat(QImage::Format_RGB32);
}

// Decodes the stored form first, for faces whose bytes on disk no longer match the picture that
// `FaceImage` gives.
QImage ShownRecord(const marvkao::PlanarFaceImage& record) {
    marvkao::IndexedFaceImage picture{};
    marvkao::DecodePlanarFace(record, picture);
    return Shown(picture);
}

// The assertion returns from this helper only: a missing button fails the test, but the caller
// goes on after the call.
void Click(QWidget* window, const QString& buttonName) {
    auto* button = window->findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

class DraftsWindowTest : public EditorTest {
protected:
    // The game is set up before any editor opens, because the editor looks for its faces and
    // drafts while it starts. Face 3 is the one with a name, which the window tests look for in
    // its row.
    DraftsWindowTest() {
        m_file = WriteFaceFile("KAODATA.MV", 47);
        WriteNames("Kael=3\r\n");
        StoreGameFolder(GameFolder());
        m_prompts.realDraftWindows = true;
    }

    std::string FacePath() const { return GameFile("KAODATA.MV"); }
    DraftKey Key(int id) const { return {FacePath(), id}; }
    // Depends only on the id, so a test can work out the expected picture again instead of keeping
    // the one it put in.
    marvkao::IndexedFaceImage DraftOf(int id) const { return Scribbled(FaceImage(id), id); }

    // Face `id` gets a draft in the open editor, as drawing would leave it.
    void PutDraft(int id) {
        // The third argument is the record the draft was made from. Recovery compares such a base
        // with the disk to tell whether the face changed in the meantime.
        Editor().Session().Drafts().Put(Key(id), DraftOf(id), RecordIn(m_file, id));
    }

    // Closes the editor; `inWindow` acts in the close window while it is open.
    void CloseWith(const std::function<void(QWidget*)>& inWindow) {
        // Cleared on each call, since one test may close several editors; a flag left over from an
        // earlier round would hide a window that did not appear.
        m_sawWindow = false;
        // `close()` does not return while the modal window is open, so the work inside has to be
        // handed over beforehand. The second function finds the window and gives null as long as
        // another one, or none, is active.
        WhileOpen(
            [&] { Editor().close(); },
            [] { return qobject_cast<DraftsCloseWindow*>(QApplication::activeModalWidget()); },
            [&](QWidget* window) {
                // Set before `inWindow` runs, so that the window counts as seen even if a check in
                // there returns early.
                m_sawWindow = true;
                inWindow(window);
            });
        Settle();
    }

    // A run that ended without clearing its journal, holding `entries`.
    void LeaveEndedRun(const std::vector<marvkao::JournalEntry>& entries) {
        // `run` is local: when the function returns, the run is over but its journal stays on
        // disk, which is how an editor that ended without a clean close leaves it. Call this
        // before OpenEditor, which does the looking for such journals.
        auto run = marvkao::JournalRun::Begin(JournalFolder());
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(run.value().Write(marvkao::EncodeDraftJournal(entries)));
        m_endedJournal = run.value().JournalPath();
    }

    // The bytes of the face file as last written by the fixture. Tests measure "unchanged" against
    // them, so they must be renewed whenever the file is written anew.
    Bytes m_file;
    bool m_sawWindow = false;
    std::string m_endedJournal;
};

TEST_F(DraftsWindowTest, TheCloseWindowListsEveryDraftWithItsFileIdNameAndPicture) {
    OpenEditor();
    PutDraft(3);
    PutDraft(20);
    CloseWith([&](QWidget* window) {
        // Rows count from 0 and face 3 comes before face 20.
        EXPECT_EQ(LabelText(window, "draftRow0FaceFile"), QStringLiteral("KAODATA.MV"));
        EXPECT_EQ(LabelText(window, "draftRow0Id"), QStringLiteral("3"));
        EXPECT_EQ(LabelText(window, "draftRow0Name"), QStringLiteral("Kael"));
        EXPECT_EQ(LabelText(window, "draftRow1Id"), QStringLiteral("20"));
        // The draft at one screen pixel per face pixel.
        const QImage picture = LabelPicture(window, "draftRow0Draft");
        EXPECT_EQ(picture.size(), QSize(64, 80));
        EXPECT_EQ(picture, Shown(DraftOf(3)));
        EXPECT_EQ(LabelPicture(window, "draftRow1Draft"), Shown(DraftOf(20)));
        // Something must end the modal window, or the `close()` underneath would not return.
        // Cancelling also keeps the editor open, which is checked below.
        Click(window, "cancelButton");
    });
    EXPECT_TRUE(m_sawWindow);
    EXPECT_TRUE(Editor().isVisible());
}

// Each case runs on a new file and a new editor with the same two drafts, then compares the
// window, the whole face file and the journal folder with what the choice should leave.
TEST_F(DraftsWindowTest, ClosingWithDraftsWritesThemThrowsThemAwayOrStaysAsTheUserSays) {
    struct Case {
        const char* what;
        // `facePath`: the face file the drafts belong to.
        std::function<void(const std::string& facePath, QWidget*)> act;
        // Whether the editor is gone after the choice, and whether the drafts are in the face
        // file; "버리기" closes without writing, so the two are separate.
        bool closed;
        bool written;
    };
    const std::vector<Case> cases = {
        {"모두 쓰기", [](const std::string&, QWidget* w) { Click(w, "writeAllButton"); }, true,
         true},
        {"버리기", [](const std::string&, QWidget* w) { Click(w, "discardButton"); }, true, false},
        {"취소", [](const std::string&, QWidget* w) { Click(w, "cancelButton"); }, false, false},
        {"Esc", [](const std::string&, QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false,
         false},
        // Enter stands on "취소": a stray key neither writes nor throws anything away.
        {"Enter", [](const std::string&, QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, false,
         false},
        {"a failing write, then 취소",
         [](const std::string& facePath, QWidget* w) {
             // The face file is gone when "모두 쓰기" comes: nothing can be written.
             std::filesystem::rename(facePath, facePath + ".away");
             // With no file at that path the write fails. The window has to stay open, name the
             // file and still list the drafts, as otherwise the user would lose them.
             Click(w, "writeAllButton");
             const auto* failure = w->findChild<QLabel*>("writeFailure");
             ASSERT_NE(failure, nullptr);
             EXPECT_TRUE(failure->isVisible());
             EXPECT_TRUE(failure->text().contains(QStringLiteral("KAODATA.MV")))
                 << failure->text().toStdString();
             EXPECT_TRUE(w->isVisible());
             EXPECT_EQ(LabelText(w, "draftRow1Id"), QStringLiteral("20"));
             // Put back before leaving, because the face file is read again at its own path after
             // the window closes.
             std::filesystem::rename(facePath + ".away", facePath);
             Click(w, "cancelButton");
         },
         false, false},
        {"a failing write, then 모두 쓰기 again",
         [](const std::string& facePath, QWidget* w) {
             std::filesystem::rename(facePath, facePath + ".away");
             Click(w, "writeAllButton");
             EXPECT_TRUE(w->isVisible());
             // The second attempt takes place in the same window, so it succeeds only if the
             // failed one kept both drafts.
             std::filesystem::rename(facePath + ".away", facePath);
             Click(w, "writeAllButton");
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that writes changes the file, so the next one needs a fresh copy to compare with.
        m_file = WriteFaceFile("KAODATA.MV", 47);
        OpenEditor();
        PutDraft(3);
        PutDraft(20);
        CloseWith([&](QWidget* window) { c.act(FacePath(), window); });
        EXPECT_TRUE(m_sawWindow);
        EXPECT_EQ(!Editor().isVisible(), c.closed);
        // Whole-file compare: the drafts' faces, or the file as it was.
        Bytes expected = m_file;
        // Builds the expected file by encoding each draft and laying it over its own record, bytes
        // 3840 to 5759 for face 3. Comparing everything also shows that no neighbouring face was
        // touched.
        if (c.written) {
            for (int id : {3, 20}) {
                marvkao::PlanarFaceImage record{};
                marvkao::EncodePlanarFace(DraftOf(id), record);
                std::copy(record.begin(), record.end(),
                          expected.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecordBytes));
            }
        }
        EXPECT_EQ(marvkao::test::ReadAllBytes(FacePath()), expected);
        if (c.closed) {
            // A clean close leaves no journal and no lock.
            EXPECT_EQ(FilesIn(JournalFolder()), std::vector<std::string>{});
        } else {
            EXPECT_EQ(Editor().Session().Drafts().Count(), 2u);
            // The journal follows the drafts with a delay; flushing puts it on disk now, so the
            // count below does not depend on timing.
            ASSERT_TRUE(Editor().DraftJournal().Flush());
            EXPECT_EQ(JournalsIn(JournalFolder()).size(), 1u);
        }
        CloseEditor();
        // A journal left by a case that stayed open would otherwise be found when the next case
        // starts its editor.
        std::filesystem::remove_all(JournalFolder());
    }
}

TEST_F(DraftsWindowTest, ACleanCloseWithoutDraftsLeavesNoJournal) {
    OpenEditor();
    PutDraft(3);
    // Makes sure that a journal exists before the draft goes away; without it the empty folder at
    // the end would prove nothing.
    ASSERT_TRUE(Editor().DraftJournal().Flush());
    EXPECT_EQ(JournalsIn(JournalFolder()).size(), 1u);
    // Drawn back to the face on disk: no draft is left.
    Editor().Session().Drafts().Put(Key(3), FaceImage(3), RecordIn(m_file, 3));
    // Closed directly and not through `CloseWith`, as no window is expected; the empty `closeRows`
    // confirms that the user was not asked.
    Editor().close();
    Settle();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_TRUE(m_prompts.closeRows.empty());
    EXPECT_EQ(FilesIn(JournalFolder()), std::vector<std::string>{});
}

// Plays an ended run with drafts of faces 3 and 5, changes face 5 on disk, then starts the editor
// and makes one choice per case. Restoring takes the drafts back, discarding removes the journal,
// and closing without a choice does neither.
TEST_F(DraftsWindowTest, AtStartTheDraftsOfAnEndedRunComeBackOrGoAsTheUserSays) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> act;
        bool restored;
        bool journalKept;
    };
    const std::vector<Case> cases = {
        {"Enter: 복구", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, true, false},
        {"버리기", [](QWidget* w) { Click(w, "discardButton"); }, false, false},
        {"closed without a choice", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_file = WriteFaceFile("KAODATA.MV", 47);
        const std::vector<marvkao::JournalEntry> entries = {
            {FacePath(), 3, RecordIn(m_file, 3), DraftOf(3)},
            {FacePath(), 5, RecordIn(m_file, 5), DraftOf(5)}};
        LeaveEndedRun(entries);
        // Read before the editor starts, as the reference for showing later that the journal was
        // kept or taken over byte for byte.
        const std::string journalBytes =
            marvkao::platform::ReadWholeFile(m_endedJournal, 1 << 20).value();
        // Another program changed face 5 after the run ended.
        Bytes changed = m_file;
        // Face 5 starts at 4 * 1920 = 7680, so byte 7687 is inverted. Its record no longer equals
        // the base in the journal, while face 3 still matches: one draft with a conflict and one
        // without.
        changed[4 * kRecordBytes + 7] ^= 0xFF;
        marvkao::test::WriteAllBytes(FacePath(), changed);

        bool sawWindow = false;
        // The recovery window opens while the editor is starting, so OpenEditor itself is the call
        // that waits for the choice.
        WhileOpen(
            [&] { OpenEditor(); },
            [] { return qobject_cast<DraftsRecoveryWindow*>(QApplication::activeModalWidget()); },
            [&](QWidget* window) {
                sawWindow = true;
                EXPECT_EQ(LabelText(window, "draftRow0FaceFile"), QStringLiteral("KAODATA.MV"));
                EXPECT_EQ(LabelText(window, "draftRow0Id"), QStringLiteral("3"));
                EXPECT_EQ(LabelText(window, "draftRow0Name"), QStringLiteral("Kael"));
                // Each row shows the base, the draft and the face now on disk. For face 3 the
                // first and last are the same and the state is empty.
                EXPECT_EQ(LabelPicture(window, "draftRow0Base"), Shown(FaceImage(3)));
                EXPECT_EQ(LabelPicture(window, "draftRow0Draft"), Shown(DraftOf(3)));
                EXPECT_EQ(LabelPicture(window, "draftRow0OnDisk"), Shown(FaceImage(3)));
                EXPECT_EQ(LabelText(window, "draftRow0State"), QString());
                // The expected picture comes from the changed bytes, since `FaceImage(5)` is the
                // face before the other program's change.
                EXPECT_EQ(LabelPicture(window, "draftRow1OnDisk"),
                          ShownRecord(RecordIn(changed, 5)));
                EXPECT_FALSE(LabelText(window, "draftRow1State").isEmpty());
                // Comes last because the choice closes the window whose labels are read above.
                c.act(window);
            });
        Settle();
        EXPECT_TRUE(sawWindow);
        const marvkao::DraftStore& drafts = Editor().Session().Drafts();
        // Never written: the file is as the other program left it.
        EXPECT_EQ(marvkao::test::ReadAllBytes(FacePath()), changed);
        EXPECT_EQ(marvkao::platform::EntryExists(m_endedJournal), c.journalKept);
        if (c.journalKept) {
            EXPECT_EQ(marvkao::platform::ReadWholeFile(m_endedJournal, 1 << 20).value(),
                      journalBytes);
        }
        // Both drafts come back, the conflicting one too: it is marked and not dropped, and its
        // base stays the record from the journal, not the one on disk.
        if (c.restored) {
            ASSERT_EQ(drafts.Count(), 2u);
            EXPECT_EQ(drafts.Find(Key(3))->picture, DraftOf(3));
            EXPECT_EQ(drafts.Find(Key(3))->base, RecordIn(m_file, 3));
            EXPECT_FALSE(drafts.Find(Key(3))->conflicting);
            EXPECT_TRUE(drafts.Find(Key(5))->conflicting);
            // This run's journal holds them now: the ended run's, taken over as it was.
            EXPECT_EQ(JournalsIn(JournalFolder()).size(), 1u);
            EXPECT_EQ(
                marvkao::platform::ReadWholeFile(Editor().DraftJournal().JournalPath(), 1 << 20)
                    .value(),
                journalBytes);
        } else {
            EXPECT_TRUE(drafts.IsEmpty());
            // Without a choice the drafts are not loaded, yet their journal stays on disk; after
            // "버리기" no journal is left.
            EXPECT_EQ(JournalsIn(JournalFolder()).size(), c.journalKept ? 1u : 0u);
        }
        CloseEditor();
        std::filesystem::remove_all(JournalFolder());
    }
}

TEST_F(DraftsWindowTest, AJournalOfAnEditorStillRunningIsLeftAlone) {
    // Kept alive until the end of the test, unlike the run in `LeaveEndedRun`, so its journal
    // belongs to a run that is still going.
    auto running = marvkao::JournalRun::Begin(JournalFolder());
    ASSERT_TRUE(running.ok());
    const std::string bytes = marvkao::EncodeDraftJournal(
        std::vector<marvkao::JournalEntry>{{FacePath(), 3, RecordIn(m_file, 3), DraftOf(3)}});
    ASSERT_TRUE(running.value().Write(bytes));
    // Holds every file of the other run, not just its journal, for the check after this editor has
    // closed.
    const std::vector<std::string> before = FilesIn(JournalFolder());

    OpenEditor();
    // Neither a recovery question nor a refusal may appear: the other run's journal is not
    // offered, and not reported as damaged.
    EXPECT_TRUE(m_prompts.recoveryRows.empty());
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_TRUE(Editor().Session().Drafts().IsEmpty());
    EXPECT_EQ(marvkao::platform::ReadWholeFile(running.value().JournalPath(), 1 << 20).value(),
              bytes);
    // Two editors on one game folder: each has a journal of its own.
    PutDraft(7);
    ASSERT_TRUE(Editor().DraftJournal().Flush());
    EXPECT_EQ(JournalsIn(JournalFolder()).size(), 2u);
    EXPECT_NE(Editor().DraftJournal().JournalPath(), running.value().JournalPath());
    EXPECT_EQ(marvkao::platform::ReadWholeFile(running.value().JournalPath(), 1 << 20).value(),
              bytes);
    CloseEditor();
    // Closing this editor may clear away its own files only.
    for (const std::string& name : before) {
        EXPECT_TRUE(
            marvkao::platform::EntryExists(marvkao::platform::JoinPath(JournalFolder(), name)))
            << name;
    }
}

TEST_F(DraftsWindowTest, ADamagedJournalIsRefusedWithAMessageAndKeptAside) {
    // No run is begun here that would set up the folder, so the test creates it before placing a
    // file in it.
    ASSERT_TRUE(marvkao::platform::CreateFolders(JournalFolder()));
    std::string bytes = marvkao::EncodeDraftJournal(
        std::vector<marvkao::JournalEntry>{{FacePath(), 3, RecordIn(m_file, 3), DraftOf(3)}});
    // Flips one bit and leaves the length as it was, so the damage can be noticed only from the
    // content.
    bytes[200] ^= 0x40;
    const std::string path = marvkao::platform::JoinPath(JournalFolder(), "run-ended.journal");
    ASSERT_TRUE(marvkao::platform::ReplaceFileContents(path, bytes));
    // Nothing in this test acts in an open window, so a real recovery window would keep OpenEditor
    // waiting.
    m_prompts.realDraftWindows = false;

    OpenEditor();
    // Stops here on any other count, because the first message is read by index below.
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text, kJournalRefused);
    // The details must give the path, the reason ("손상", damage) and the new name, so that the user
    // can find the file that was set aside.
    EXPECT_TRUE(m_prompts.messages[0].details.contains(QString::fromStdString(path)));
    EXPECT_TRUE(m_prompts.messages[0].details.contains(QStringLiteral("손상")));
    EXPECT_TRUE(m_prompts.messages[0].details.contains(QString::fromStdString(path + ".damaged")));
    EXPECT_TRUE(m_prompts.recoveryRows.empty());
    EXPECT_TRUE(Editor().Session().Drafts().IsEmpty());
    // Moved and not copied: the old name is gone, and the bytes under the new one are as they
    // were, damage included.
    EXPECT_FALSE(marvkao::platform::EntryExists(path));
    EXPECT_EQ(marvkao::platform::ReadWholeFile(path + ".damaged", 1 << 20).value(), bytes);
    EXPECT_EQ(marvkao::test::ReadAllBytes(FacePath()), m_file);
}

// SIGKILL cannot be caught, so the child runs no clean-up at all, and only what it had already put
// on disk can come back. The test waits for the child's sign that the journal is written, kills
// it, and then starts an editor of its own on the same folders.
TEST_F(DraftsWindowTest, TheDraftsOfAnEditorKilledWithSigkillComeBackAtTheNextStart) {
    // The child creates this file once its journal exists, so its appearance is the signal to go
    // on.
    const std::string ready = m_folder.file("child-ready");
    const std::string program = MARVKAO_DRAFT_CHILD_EDITOR;
    const std::string programFolder = m_folder.path().string();
    // The child finds the game through this test's program folder and keeps its journal in the
    // test's state folder (XDG_STATE_HOME is inherited).
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()),
                                    const_cast<char*>(programFolder.c_str()),
                                    const_cast<char*>(ready.c_str()), nullptr};
    pid_t child = 0;
    // `posix_spawn` returns an error number, 0 on success. Passing `environ` hands the test's
    // environment to the child.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);
    // Limits the wait, so that a child that hangs fails the test instead of blocking it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(ready) && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // With WNOHANG a result of 0 means that the child is still running. Any other result means
        // that it has ended, for instance with one of its own error codes, and waiting longer
        // would be pointless.
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child editor ended by itself";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Sent whether or not the ready file appeared, and before that is asserted, so a child that
    // timed out does not go on running after the test.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waits until the process is really gone. An editor opened sooner could take the journal for
    // one of a run still going and leave it alone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the signal ended the child, and not an exit of its own that might have cleaned
    // up.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(ready)) << "the child editor never journaled its drafts";
    EXPECT_EQ(marvkao::test::ReadAllBytes(FacePath()), m_file);
    EXPECT_EQ(JournalsIn(JournalFolder()).size(), 1u);

    bool sawWindow = false;
    WhileOpen([&] { OpenEditor(); },
              [] { return qobject_cast<DraftsRecoveryWindow*>(QApplication::activeModalWidget()); },
              [&](QWidget* window) {
                  sawWindow = true;
                  // Return chooses "복구", the window's default.
                  QTest::keyClick(window, Qt::Key_Return);
              });
    Settle();
    ASSERT_TRUE(sawWindow);
    const marvkao::DraftStore& drafts = Editor().Session().Drafts();
    ASSERT_EQ(drafts.Count(), 2u);
    // The child drew into these two ids with the same `Scribbled` call, so the pictures can be
    // worked out here again. The face file has not changed since, so neither draft is in conflict.
    for (const int id : {2, 4}) {
        ASSERT_TRUE(drafts.Has(Key(id))) << id;
        EXPECT_EQ(drafts.Find(Key(id))->picture, Scribbled(FaceImage(id), id));
        EXPECT_EQ(drafts.Find(Key(id))->base, RecordIn(m_file, id));
        EXPECT_FALSE(drafts.Find(Key(id))->conflicting);
    }
    // Back as drafts, never written.
    EXPECT_EQ(marvkao::test::ReadAllBytes(FacePath()), m_file);
}

}  // namespace
