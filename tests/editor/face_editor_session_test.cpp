// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session without a window: "그림 교체" through the face file's store (one open of
// the file for the write, one step kept), and a stored game folder that cannot be used is said
// so at start with its path and the system's reason.

#include "editor/face_editor_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "common/platform.h"
#include "settings/program_folder.h"
#include "support/child_process.h"
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A byte's value depends on its offset and its face's index, cut to 8 bits: in the first face
// offset 1 gives 131 and offset 2 gives 262 - 256 = 6. The content is the same on each run, so
// tests can compare whole files and catch a stray write anywhere.
Bytes MakeFaceFile(std::size_t faces) {
    Bytes bytes(faces * kPlanarFaceBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / kPlanarFaceBytes * 17);
    }
    return bytes;
}

// Pixels run from 0 to 7 and start again, so the first one is 0. The draft test relies on this
// when it sets theirs[0] to 1 to get a picture that differs.
IndexedFaceImage Stripes() {
    IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i % 8);
    return picture;
}

class SessionTest : public ::testing::Test {
protected:
    // The program folder is redirected before a test body builds its session, so MarvKao.ini is
    // looked for in m_program. The game folder sits one level down, which leaves room beside it
    // for paths that are not usable folders.
    void SetUp() override {
        SetProgramFolderForTesting(m_program.text());
        std::filesystem::create_directory(m_game.path() / "game");
    }
    // Runs before the fixture's members are destroyed, so the setting no longer names m_program
    // when that folder object goes.
    void TearDown() override { SetProgramFolderForTesting(std::string()); }
    std::string GameFolder() const { return m_game.file("game"); }
    std::string GameFile(const std::string& name) const {
        return platform::JoinPath(GameFolder(), name);
    }
    // Writes the settings file by hand, so a test can store a path that is missing or no folder at
    // all. Call it before StartWithStoredGameFolder, which takes the path from there.
    void StoreGameFolder(const std::string& folder) {
        test::WriteText(m_program.file("MarvKao.ini"), "[GENERAL]\r\nMarvPath=" + folder + "\r\n");
    }

    test::TempFolder m_program;
    test::TempFolder m_game;
};

// Slots count from 0 and faces from 1: slot 2 on the first page is face 3, the record compared on
// disk and asked for in the backup.
TEST_F(SessionTest, ReplaceOpensTheFaceFileOnceForTheWriteAndKeepsTheStep) {
    const Bytes original = MakeFaceFile(20);
    test::WriteAllBytes(GameFile("KAODATA.MV"), original);
    // With a backup equal to the file, face 3 can be restored only while its record differs from
    // the original.
    test::WriteAllBytes(GameFile("KAODATA.MV.bak"), original);
    FaceEditorSession session;
    // No names list here: that is reported, and the faces are shown all the same.
    session.ChooseGameFolder(GameFolder());
    ASSERT_NE(session.OpenFile(), nullptr);
    ASSERT_TRUE(session.Select(2).ok());
    ASSERT_TRUE(session.SetDrawnPicture(Stripes()).ok());
    int facesChanged = 0;
    QObject::connect(&session, &FaceEditorSession::facesChanged, [&] { ++facesChanged; });

    // Opening the folder has already opened files, so only the difference from this point on
    // belongs to the write.
    const std::uint64_t opened = platform::FilesOpenedSoFar();
    ASSERT_TRUE(session.ReplaceSelectedFace().ok());
    EXPECT_EQ(platform::FilesOpenedSoFar() - opened, 1u)
        << "the face file is opened once for the write, the folder not searched again";
    // The whole file is compared, so a write that also touched a neighbouring face would fail
    // here.
    EXPECT_EQ(test::ReadAllBytes(GameFile("KAODATA.MV")),
              test::WithRecord(original, 3, test::Encoded(Stripes())));
    EXPECT_EQ(*session.FaceInSlot(2), Stripes());
    EXPECT_EQ(facesChanged, 1);
    EXPECT_TRUE(session.CanUndoWrite());
    EXPECT_TRUE(session.CanRestoreFromBackup(3));

    ASSERT_TRUE(session.UndoWrite().ok());
    EXPECT_EQ(test::ReadAllBytes(GameFile("KAODATA.MV")), original);
    // Undo made face 3 equal to its backup again, so there is nothing left to restore.
    EXPECT_FALSE(session.CanRestoreFromBackup(3));
}

TEST_F(SessionTest, ReplaceRefusedByAFakeBackupNamesTheFileAndWritesNothing) {
    const Bytes original = MakeFaceFile(20);
    test::WriteAllBytes(GameFile("KAODATA.MV"), original);
    // The backup exists but holds no bytes. Taking it as a real one would let the only good copy
    // of the faces be overwritten.
    test::WriteAllBytes(GameFile("KAODATA.MV.bak"), {});
    FaceEditorSession session;
    session.ChooseGameFolder(GameFolder());
    // No Select call is needed: a face is already selected once the folder's file is open.
    ASSERT_TRUE(session.SetDrawnPicture(Stripes()).ok());
    const auto replaced = session.ReplaceSelectedFace();
    ASSERT_FALSE(replaced.ok());
    const EditorError error = replaced.error();
    EXPECT_EQ(error.code, EditorError::SaveFailed);
    // The path names the face file that was to be written, although the trouble lies in the .bak
    // beside it; fileError tells the two apart.
    EXPECT_EQ(error.path, GameFile("KAODATA.MV"));
    ASSERT_TRUE(error.fileError.has_value());
    EXPECT_EQ(error.fileError->what, FaceFileProblem::BackupEmpty);
    EXPECT_EQ(test::ReadAllBytes(GameFile("KAODATA.MV")), original);
    // The empty backup is not filled in from the face file either; it stays as it was found.
    EXPECT_TRUE(test::ReadAllBytes(GameFile("KAODATA.MV.bak")).empty());
    EXPECT_FALSE(session.CanUndoWrite());
    EXPECT_TRUE(session.CanReplace()) << "the picture can be written once the backup is fixed";
}

TEST_F(SessionTest, StoredGameFolderThatCannotBeUsedIsSaidSoAtStart) {
    test::WriteAllBytes(m_game.file("a-file"), {1, 2, 3});
    struct Case {
        const char* name;
        std::string folder;
        int systemError;
    };
    // A path that leads to a file gives ENOTDIR and one that leads nowhere gives ENOENT, so the
    // two reasons must reach the error separately.
    const Case cases[] = {
        {"a file", m_game.file("a-file"), ENOTDIR},
        {"missing", m_game.file("gone"), ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreGameFolder(c.folder);
        FaceEditorSession session;
        Status<EditorError> opened;
        // The call returns true even though the folder cannot be used. The failure comes only
        // through opened, so a caller has to look at both.
        ASSERT_TRUE(session.StartWithStoredGameFolder(opened));
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().code, EditorError::GameFolderUnusable);
        EXPECT_EQ(opened.error().path, c.folder);
        EXPECT_EQ(opened.error().systemError, c.systemError);
        EXPECT_EQ(session.OpenFile(), nullptr);
    }
}

// The working picture is the selected face's draft; a face file another program changed (in
// place, grown by a page) is read again when asked, and the drafts of changed faces are marked.
TEST_F(SessionTest, DraftsFollowTheSelectionAndFilesChangedOnDiskAreReadAgain) {
    const Bytes original = MakeFaceFile(20);
    test::WriteAllBytes(GameFile("KAODATA.MV"), original);
    FaceEditorSession session;
    session.ChooseGameFolder(GameFolder());
    ASSERT_TRUE(session.Select(2).ok());
    // The same picture is drafted for faces 3 and 4, so later differences between them come from
    // the file and not from the drafts.
    ASSERT_TRUE(session.SetDrawnPicture(Stripes()).ok());
    ASSERT_TRUE(session.Select(3).ok());
    ASSERT_TRUE(session.SetDrawnPicture(Stripes()).ok());
    ASSERT_TRUE(session.Select(2).ok());
    EXPECT_EQ(session.WorkingPicture(), Stripes());
    EXPECT_TRUE(session.CanReplace());
    EXPECT_EQ(session.Drafts().Count(), 2u);
    // 20 faces at 15 to a page make 2 pages; the 35 faces below make 3.
    EXPECT_EQ(session.PageCount(), 2);

    // Another program writes face 3 and adds 15 faces; face 4 stays as it was.
    IndexedFaceImage theirs = Stripes();
    theirs[0] = 1;
    Bytes changed = test::WithRecord(original, 3, test::Encoded(theirs));
    changed.resize(35 * kPlanarFaceBytes, 0x11);
    test::WriteAllBytes(GameFile("KAODATA.MV"), changed);
    // The file time is pushed on by two seconds, so the rewrite counts as newer even where file
    // times are coarse.
    std::filesystem::last_write_time(
        m_game.path() / "game" / "KAODATA.MV",
        std::filesystem::last_write_time(m_game.path() / "game" / "KAODATA.MV") +
            std::chrono::seconds(2));
    int pages = 0;
    QObject::connect(&session, &FaceEditorSession::pageChanged, [&] { ++pages; });
    session.CheckFilesOnDisk();
    EXPECT_EQ(session.FaceCount(), 35);
    EXPECT_EQ(session.PageCount(), 3);
    // New bytes, more faces and one more page are still announced by a single signal.
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(*session.FaceInSlot(2), theirs);
    // Face 3 changed on disk beneath its draft, while the record of face 4 is the one its draft
    // started from.
    EXPECT_TRUE(session.Drafts().Find(session.KeyOf(3))->conflicting);
    EXPECT_FALSE(session.Drafts().Find(session.KeyOf(4))->conflicting);
    EXPECT_EQ(session.WorkingPicture(), Stripes()) << "the draft stays what is shown";
    session.CheckFilesOnDisk();  // nothing changed since
    EXPECT_EQ(pages, 1);

    // Without a choice, the changed face is not written; the unchanged one is.
    const auto written = session.WriteAllDrafts({});
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value().kept, std::vector{session.KeyOf(3)});
    // The expected bytes build on changed, not on original: the other program's face 3 and its 15
    // added faces must survive the write.
    EXPECT_EQ(test::ReadAllBytes(GameFile("KAODATA.MV")),
              test::WithRecord(changed, 4, test::Encoded(Stripes())));
    EXPECT_EQ(*session.FaceInSlot(3), Stripes());
}

TEST_F(SessionTest, StoredGameFolderThatCannotBeReadIsSaidSoAtStart) {
    // Root reads any folder: the start runs as an unprivileged user.
    std::filesystem::permissions(m_program.path(), std::filesystem::perms::all);
    // Both temporary folders are opened to everyone, so that the unprivileged child can reach the
    // settings file and the game folder; only the mode set below should stand in its way.
    std::filesystem::permissions(m_game.path(), std::filesystem::perms::all);
    test::WriteAllBytes(GameFile("KAODATA.MV"), MakeFaceFile(3));
    StoreGameFolder(GameFolder());
    // 0300 keeps write and search for the owner but takes away reading, so the folder exists and
    // yet cannot be listed. The face file has to be written before this.
    ASSERT_EQ(::chmod(GameFolder().c_str(), 0300), 0);
    // The checks run in the child and come back as its exit code: 10, 11 and 12 each stand for one
    // failed check, 0 for success.
    const int code = test::RunUnprivileged([&] {
        // If the child can still read the folder, the case cannot be tried at all, and a code of
        // its own says so.
        if (::access(GameFolder().c_str(), R_OK) == 0) return test::kChildPreconditionFailed;
        FaceEditorSession session;
        Status<EditorError> opened;
        if (!session.StartWithStoredGameFolder(opened)) return 10;
        if (opened.ok() || opened.error().code != EditorError::GameFolderUnusable) return 11;
        return opened.error().systemError == EACCES ? 0 : 12;
    });
    ::chmod(GameFolder().c_str(), 0755);
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
}

}  // namespace
}  // namespace marvkao
