// SPDX-License-Identifier: GPL-3.0-or-later
// Renaming a face in the editing session when the names list read is an installed one that this
// user cannot write: the changed list goes to the user's configuration folder, is read first
// from then on, and undo puts the old name back there. Run as an unprivileged user (root writes
// any file).

#include <gtest/gtest.h>

#ifndef _WIN32
#include <stdlib.h>

#include <filesystem>

#include "demo/demo_faces.h"
#include "editor/face_editor_session.h"
#include "settings/program_files.h"
#include "settings/program_folder.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

namespace fs = std::filesystem;

std::string TextOf(const std::string& path) {
    const auto bytes = test::ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(RenameFace, AnInstalledListThatCannotBeWrittenGoesToTheUserFolder) {
    test::TempFolder root;
    const auto path = [&](const std::string& relative) {
        return (root.path() / relative).string();
    };
    for (const char* folder : {"bin", "share/marvkao", "config", "game"}) {
        fs::create_directories(path(folder));
    }
    for (const char* folder : {"", "bin", "share", "config", "game"}) {
        fs::permissions(path(folder), fs::perms::all);
    }
    const std::string shared = "Orin=1\r\nKael=2\r\n";
    test::WriteText(path("share/marvkao/MarvData.txt"), shared);
    test::WriteText(path("bin/MarvKao.ini"), "[GENERAL]\r\nMarvPath=" + path("game") + "\r\n");
    test::WriteAllBytes(path("game/KAODATA.MV"), demo::BuildDemoFaceFile(3, 7));
    SetProgramFolderForTesting(path("bin"));

    const int code = test::RunUnprivileged([&] {
        ::setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
        if (::access(path("share/marvkao/MarvData.txt").c_str(), W_OK) == 0) {
            return test::kChildPreconditionFailed;
        }
        FaceEditorSession session;
        Status<EditorError> opened;
        if (!session.StartWithStoredGameFolder(opened) || !opened) return 10;
        if (session.FaceName(2) != QStringLiteral("Kael")) return 11;
        const auto renamed = session.RenameFace(2, QStringLiteral("가람"));
        if (!renamed || !renamed.value().movedToUserFolder) return 12;
        if (renamed.value().path != path("config/marvkao/MarvData.txt")) return 13;
        if (session.FaceName(2) != QStringLiteral("가람")) return 14;
        if (ProgramDataFilePath("MarvData.txt") != renamed.value().path) return 15;
        if (!session.UndoWrite()) return 16;
        if (session.FaceName(2) != QStringLiteral("Kael")) return 17;
        return 0;
    });
    ASSERT_EQ(code, 0) << test::DescribeChildExit(code);
    EXPECT_EQ(TextOf(path("share/marvkao/MarvData.txt")), shared);
    EXPECT_EQ(TextOf(path("config/marvkao/MarvData.txt")), shared);
}

// Undo and redo of a rename write the list back only over what the other left there.
TEST(RenameFace, UndoIsRefusedWhenAnotherProgramChangedTheList) {
    test::TempFolder root;
    const auto path = [&](const std::string& relative) {
        return (root.path() / relative).string();
    };
    fs::create_directories(path("game"));
    const std::string list = "Orin=1\nKael=2\n";
    test::WriteText(path("MarvData.txt"), list);
    test::WriteText(path("MarvKao.ini"), "[GENERAL]\r\nMarvPath=" + path("game") + "\r\n");
    test::WriteAllBytes(path("game/KAODATAP.MV"), demo::BuildDemoFaceFile(3, 7));
    SetProgramFolderForTesting(root.text());

    FaceEditorSession session;
    Status<EditorError> opened;
    ASSERT_TRUE(session.StartWithStoredGameFolder(opened));
    ASSERT_TRUE(session.CanRenameFace(1));
    const auto renamed = session.RenameFace(1, QStringLiteral("Nox"));
    ASSERT_TRUE(renamed);
    EXPECT_FALSE(renamed.value().movedToUserFolder);
    EXPECT_EQ(TextOf(path("MarvData.txt")), "Nox=1\nKael=2\n");

    test::WriteText(path("MarvData.txt"), "Nox=1\nKael=2\nIris=3\n");
    const auto undone = session.UndoWrite();
    ASSERT_FALSE(undone);
    EXPECT_EQ(undone.error(), EditorError::FileChangedOnDisk);
    EXPECT_EQ(TextOf(path("MarvData.txt")), "Nox=1\nKael=2\nIris=3\n");
    EXPECT_TRUE(session.CanUndoWrite());

    test::WriteText(path("MarvData.txt"), "Nox=1\nKael=2\n");
    ASSERT_TRUE(session.UndoWrite());
    EXPECT_EQ(TextOf(path("MarvData.txt")), list);
    EXPECT_EQ(session.FaceName(1), QStringLiteral("Orin"));
    ASSERT_TRUE(session.RedoWrite());
    EXPECT_EQ(session.FaceName(1), QStringLiteral("Nox"));
    // The copy holds the list as it was before the first change only.
    EXPECT_EQ(TextOf(path("MarvData.txt.bak")), list);

    // A names-list step in the history is no face file's: opening the face file again after it
    // finds its store as before.
    ASSERT_TRUE(session.OpenSource(FaceSourceId::MarvolenDx));
    EXPECT_EQ(session.FaceCount(), 3);
}

}  // namespace
}  // namespace marvkao
#endif
