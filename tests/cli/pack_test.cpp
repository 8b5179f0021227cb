// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao pack, apply, revert, merge and show over copies of one game folder: the receiving
// face files are compared whole with the ones expected; every refusal leaves them as they were.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixtures.h"
#include "support/temp_folder.h"
#include "zip_entries.h"

namespace marvkao::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Plays a maker and a receiver against the command-line program. A maker's folder is packed into a
// file, the file is applied to a second folder, and that folder is read back into a map and
// compared with a literal result. WithFace paints one-byte fills over single faces of m_original,
// so each expected file can be stated as which face holds which fill. The pack has to exist before
// the other commands can use it, and a revert is meaningful only after an apply; the hostile test
// feeds ready-made bytes instead. Backup files stay outside the compared maps and are looked at
// separately.
const char* const kFiles[] = {"KAODATA.MV", "KAODATAP.MV", "KAOEX.MV"};

// The face files of a game folder by name (a missing file is absent).
using Game = std::map<std::string, Bytes>;

// Ids count from 1, so face 3 starts at two records into the file. The file is taken by value and
// returned, which leaves the caller's bytes alone and lets calls be nested to change several
// faces. There is no bounds check: the file must already hold face `id`.
Bytes WithFace(Bytes file, int id, std::uint8_t fill) {
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kPlanarFaceBytes),
                kPlanarFaceBytes, fill);
    return file;
}

// GoogleTest builds a new fixture for each test, so every test has its own folder and names such
// as "maker" and "receiver" can be used again.
class CliPack : public ::testing::Test {
protected:
    std::string Folder(const std::string& name) {
        const std::string path = m_folder.file(name);
        std::filesystem::create_directories(path);
        return path;
    }
    // Writes just the files named in the map, so leaving a name out of a Game is how a test sets
    // up a missing face file.
    static void Write(const std::string& folder, const Game& game) {
        for (const auto& [name, bytes] : game) WriteAllBytes(folder + "/" + name, bytes);
    }
    // Looks for the three known names and nothing else. A file that is absent gives no entry, so
    // comparing two maps also catches a face file that was created or lost, while a .bak file goes
    // unnoticed.
    static Game Read(const std::string& folder) {
        Game game;
        for (const char* name : kFiles) {
            if (std::filesystem::exists(folder + "/" + name)) {
                game[name] = ReadAllBytes(folder + "/" + name);
            }
        }
        return game;
    }
    // A maker's folder: `changed` over the original, with the original as the backups.
    std::string MakePack(const std::string& name, const Game& changed) {
        const std::string folder = Folder(name);
        Write(folder, changed);
        // Backups are written for all three files even when `changed` names fewer. The pack is
        // meant to hold the faces that differ between file and backup, so each changed face has a
        // base to be recognised by and reverted to.
        for (const auto& [file, bytes] : m_original)
            WriteAllBytes(folder + "/" + file + ".bak", bytes);
        const std::string pack = m_folder.file(name + ".mkpack");
        const CliRun run = RunMarvkao({"pack", folder, pack, "--title", name});
        // A non-fatal check, because ASSERT_TRUE can only be used in a function that returns void.
        EXPECT_TRUE(Succeeded(run)) << run.err;
        return pack;
    }
    // Makes no backups, so a .bak file found here later was written by the program.
    std::string Receiver(const std::string& name, const Game& game) {
        const std::string folder = Folder(name);
        Write(folder, game);
        return folder;
    }

    // Member order matters: m_changed is computed from m_original, so it has to be declared after
    // it.
    TempFolder m_folder;
    const Game m_original = {{"KAODATA.MV", FaceFileBytes(20)},
                             {"KAODATAP.MV", FaceFileBytes(18)},
                             {"KAOEX.MV", FaceFileBytes(6)}};
    // Faces 3 and 12 of KAODATA.MV and 2 of KAOEX.MV redrawn.
    const Game m_changed = {
        {"KAODATA.MV", WithFace(WithFace(m_original.at("KAODATA.MV"), 3, 1), 12, 2)},
        {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
        {"KAOEX.MV", WithFace(m_original.at("KAOEX.MV"), 2, 3)}};
};

// Each case goes through dry run, apply, second apply and revert on one folder, with the files
// compared after every step. Face 7 is not in the pack, so its fill of 9 has to survive both apply
// and revert.
TEST_F(CliPack, ApplyWritesThePackFacesAndRevertTakesThemBack) {
    const std::string pack = MakePack("maker", m_changed);
    const Bytes otherFace = WithFace(m_original.at("KAODATA.MV"), 7, 9);
    struct Case {
        const char* name;
        Game before;
        Game after;     // after apply (and after applying again)
        Game reverted;  // after revert: every face that holds the pack's record gets its base
    };
    // In the last case face 12 already has the pack's fill of 2 before the apply, yet the revert
    // still returns it to the original. Revert goes by what the face holds now, not by which run
    // wrote it.
    const Case cases[] = {
        {"untouched copy", m_original, m_changed, m_original},
        {"another face changed here",
         {{"KAODATA.MV", otherFace},
          {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
          {"KAOEX.MV", m_original.at("KAOEX.MV")}},
         {{"KAODATA.MV", WithFace(WithFace(otherFace, 3, 1), 12, 2)},
          {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
          {"KAOEX.MV", m_changed.at("KAOEX.MV")}},
         {{"KAODATA.MV", otherFace},
          {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
          {"KAOEX.MV", m_original.at("KAOEX.MV")}}},
        {"one pack face already there",
         {{"KAODATA.MV", WithFace(m_original.at("KAODATA.MV"), 12, 2)},
          {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
          {"KAOEX.MV", m_original.at("KAOEX.MV")}},
         m_changed,
         m_original},
    };
    int number = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The counter gives each case a folder of its own, so files and backups from one case
        // cannot reach the next.
        const std::string game = Receiver("receiver" + std::to_string(++number), testCase.before);
        const CliRun dry = RunMarvkao({"apply", pack, game, "--dry-run"});
        EXPECT_TRUE(Succeeded(dry));
        // A dry run must succeed and still leave the face files untouched; checking before the
        // real apply is what makes this visible.
        EXPECT_EQ(Read(game), testCase.before);
        EXPECT_TRUE(Succeeded(RunMarvkao({"apply", pack, game})));
        EXPECT_EQ(Read(game), testCase.after);
        const CliRun again = RunMarvkao({"apply", pack, game});
        EXPECT_TRUE(Succeeded(again));
        // The second apply finds the pack's three faces in place, two in KAODATA.MV and one in
        // KAOEX.MV, and reports them as applied instead of as conflicts.
        EXPECT_NE(again.out.find("wrote 0 faces, 3 already applied"), std::string::npos)
            << again.out;
        EXPECT_EQ(Read(game), testCase.after);
        EXPECT_TRUE(Succeeded(RunMarvkao({"revert", pack, game})));
        EXPECT_EQ(Read(game), testCase.reverted);
    }
}

// Face 12 is filled with 7 here, which is neither its original record nor the pack's fill of 2, so
// it counts as a conflict.
TEST_F(CliPack, ConflictsWriteNothingUnlessSkipped) {
    const std::string pack = MakePack("maker", m_changed);
    const Bytes changedHere = WithFace(m_original.at("KAODATA.MV"), 12, 7);
    const Game before = {{"KAODATA.MV", changedHere},
                         {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
                         {"KAOEX.MV", m_original.at("KAOEX.MV")}};
    const std::string game = Receiver("receiver", before);
    const CliRun conflict = RunMarvkao({"apply", pack, game});
    EXPECT_EQ(conflict.exitCode, 2);
    EXPECT_NE(conflict.out.find("KAODATA.MV face 12: changed here since the pack was made"),
              std::string::npos)
        << conflict.out;
    // Faces 3 and KAOEX.MV 2 had no conflict, but they stay unwritten too: one conflict stops the
    // whole apply.
    EXPECT_EQ(Read(game), before);
    // Read does not see backups, so this separate check shows that the refusal came before a
    // backup was made.
    EXPECT_FALSE(std::filesystem::exists(game + "/KAODATA.MV.bak"));

    EXPECT_EQ(RunMarvkao({"apply", pack, game, "--skip-conflicts"}).exitCode, 0);
    // Skipping leaves out face 12 alone: it keeps its 7, while face 3 becomes 1 and KAOEX.MV takes
    // its changed face.
    const Game after = {{"KAODATA.MV", WithFace(changedHere, 3, 1)},
                        {"KAODATAP.MV", m_original.at("KAODATAP.MV")},
                        {"KAOEX.MV", m_changed.at("KAOEX.MV")}};
    EXPECT_EQ(Read(game), after);
    // The write kept the backup of the file as it was before.
    EXPECT_EQ(ReadAllBytes(game + "/KAODATA.MV.bak"), changedHere);
}

// Both cases also lack KAODATAP.MV, but the pack holds no face of it. With 10 faces in KAODATA.MV,
// face 3 would fit and face 12 would not; nothing is written even so.
TEST_F(CliPack, AMissingOrShortFaceFileIsRefusedForItsFaces) {
    const std::string pack = MakePack("maker", m_changed);
    struct Case {
        const char* name;
        Game before;
        std::string line;
    };
    const Case cases[] = {
        {"KAOEX.MV missing",
         {{"KAODATA.MV", m_original.at("KAODATA.MV")}},
         "KAOEX.MV face 2: refused: '"},
        {"KAODATA.MV too short",
         {{"KAODATA.MV", FaceFileBytes(10)}, {"KAOEX.MV", m_original.at("KAOEX.MV")}},
         "holds only 10 faces"},
    };
    int number = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::string game = Receiver("short" + std::to_string(++number), testCase.before);
        const CliRun run = RunMarvkao({"apply", pack, game});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find(testCase.line), std::string::npos) << run.out;
        EXPECT_EQ(Read(game), testCase.before);
    }
}

// `first` and `second` both change face 12 of KAODATA.MV, to 2 and to 5, which is the one overlap.
// The third pack touches KAODATAP.MV alone. Merging a pack with itself shows that equal faces are
// no conflict.
TEST_F(CliPack, MergeCombinesPacksAndRefusesDifferingFacesUnlessPreferred) {
    const std::string first = MakePack("first", m_changed);
    const Game second = {{"KAODATA.MV", WithFace(m_original.at("KAODATA.MV"), 12, 5)},
                         {"KAODATAP.MV", WithFace(m_original.at("KAODATAP.MV"), 4, 6)}};
    const std::string other = MakePack("second", second);
    const std::string disjoint = MakePack("third", {{"KAODATAP.MV", second.at("KAODATAP.MV")}});
    const std::string out = m_folder.file("merged.mkpack");

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        Bytes kaodata;  // KAODATA.MV after applying the merged pack to the original
    };
    // Faces 3 and 12 as the first pack makes them. With "--prefer last" only face 12 changes to 5;
    // face 3 keeps its 1, since the preference decides just the faces that differ.
    const Bytes both = WithFace(WithFace(m_original.at("KAODATA.MV"), 3, 1), 12, 2);
    const Case cases[] = {
        {"no overlap", {first, disjoint}, 0, both},
        {"the same pack twice", {first, first}, 0, both},
        {"overlap without a preference", {first, other}, 2, {}},
        {"--prefer first", {first, other, "--prefer", "first"}, 0, both},
        {"--prefer last", {first, other, "--prefer", "last"}, 0, WithFace(both, 12, 5)},
    };
    int number = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears the result of the case before, so that the later check for a missing output
        // cannot be misled by an old file. Removing a file that is not there is no error.
        std::filesystem::remove(out);
        std::vector<std::string> arguments{"merge"};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        arguments.insert(arguments.end(), {"-o", out});
        const CliRun run = RunMarvkao(arguments);
        ASSERT_EQ(run.exitCode, testCase.exitCode) << run.out << run.err;
        if (testCase.exitCode != 0) {
            EXPECT_NE(run.out.find("KAODATA.MV face 12: the packs make different faces"),
                      std::string::npos)
                << run.out;
            EXPECT_FALSE(std::filesystem::exists(out));
            continue;
        }
        const std::string game = Receiver("merged" + std::to_string(++number), m_original);
        EXPECT_TRUE(Succeeded(RunMarvkao({"apply", out, game})));
        EXPECT_EQ(ReadAllBytes(game + "/KAODATA.MV"), testCase.kaodata);
    }
}

// The receiver has one face in each state: face 3 untouched, face 12 already at the pack's 2, and
// KAOEX.MV face 2 at 8, which is neither base nor pack. The command succeeds despite that last
// one, where apply would exit with 2.
TEST_F(CliPack, ShowListsTheFacesAndTheirStateForAGame) {
    const std::string pack = MakePack("maker", m_changed);
    const Game before = {{"KAODATA.MV", WithFace(m_original.at("KAODATA.MV"), 12, 2)},
                         {"KAOEX.MV", WithFace(m_original.at("KAOEX.MV"), 2, 8)}};
    const std::string game = Receiver("receiver", before);
    const CliRun run = RunMarvkao({"show", pack, "--game", game, "--png", m_folder.file("s.png")});
    ASSERT_TRUE(Succeeded(run));
    const std::vector<std::string> expected = {
        "title: maker", "faces: 3", "KAODATA.MV face 3: new, would be written",
        "KAODATA.MV face 12: already applied",
        "KAOEX.MV face 2: changed here since the pack was made"};
    for (const std::string& line : expected) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("s.png")));
    EXPECT_EQ(Read(game), before);
}

TEST_F(CliPack, HostilePacksAreRefusedInOneLineAndNothingIsWritten) {
    const std::string game = Receiver("receiver", m_original);
    for (const HostilePack& hostile : HostilePacks()) {
        SCOPED_TRACE(hostile.name);
        const std::string path = m_folder.file("hostile.mkpack");
        WriteAllBytes(path, hostile.bytes);
        for (const char* command : {"apply", "revert", "show"}) {
            // The comparison goes through std::string so that the text is compared and not two
            // pointers. Here show gets the pack alone, without a game folder.
            const CliRun run = command == std::string("show") ? RunMarvkao({command, path})
                                                              : RunMarvkao({command, path, game});
            EXPECT_TRUE(FailedWithOneLine(run, hostile.expected)) << command;
        }
        // One receiver serves all the hostile packs, so it has to be equal to the original after
        // each of them.
        EXPECT_EQ(Read(game), m_original);
        EXPECT_FALSE(std::filesystem::exists(game + "/KAODATA.MV.bak"));
    }
}

}  // namespace
}  // namespace marvkao::test
