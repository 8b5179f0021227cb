// SPDX-License-Identifier: GPL-3.0-or-later
// The write history of the editor: undo and redo of writes to face files through their stores,
// each only over what the other left on disk, and faces written back from the backup copy as
// steps of it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "editor/write_history.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Faces lie one after another without a header and count from 1, so face id starts at (id - 1) *
// kRecord.
constexpr std::size_t kRecord = kPlanarFaceBytes;
using Bytes = std::vector<std::uint8_t>;

// The seed is added to every byte, so files made with different seeds differ even at the same
// offset. With the same seed a longer file begins with the bytes of a shorter one, which the
// backup test below uses.
Bytes MakeFaceFile(std::size_t faces, std::uint8_t seed) {
    Bytes bytes(faces * kRecord);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / kRecord * 17 + seed);
    }
    return bytes;
}

PlanarFaceImage Filled(std::uint8_t value) {
    PlanarFaceImage record{};
    record.fill(value);
    return record;
}

// The file is taken by value, so the caller's bytes stay as they were and calls can be nested. The
// id must lie within the file, as nothing is checked here: id 16 goes to offset 15 * kRecord.
Bytes WithRecord(Bytes file, int id, const PlanarFaceImage& record) {
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecord));
    return file;
}

using StorePointer = std::shared_ptr<FaceFileStore>;

// Throws because ASSERT macros work only in functions that return void. The store is shared, since
// the history keeps it with each step in order to write to the right file later.
StorePointer OpenStore(const std::string& path) {
    auto opened = FaceFileStore::Open(path);
    if (!opened) throw std::runtime_error("cannot open " + path);
    return std::make_shared<FaceFileStore>(std::move(opened).value());
}

// Turns the status into a word, so a failed comparison prints the error by name. The code is read
// only after ok() has been ruled out.
std::string Describe(const Status<EditorError>& status) {
    if (status.ok()) return "ok";
    switch (status.error().code) {
        case EditorError::NotAvailable:
            return "NotAvailable";
        case EditorError::FileChangedOnDisk:
            return "FileChangedOnDisk";
        case EditorError::SaveFailed:
            return "SaveFailed";
        default:
            return "other";
    }
}

class WriteHistoryTest : public ::testing::Test {
protected:
    // The files have to be on disk before the stores open them. The listener notes each record
    // that undo or redo rewrites, in order.
    void SetUp() override {
        test::WriteAllBytes(m_fileA, m_originalA);
        test::WriteAllBytes(m_fileB, m_originalB);
        m_storeA = OpenStore(m_fileA);
        m_storeB = OpenStore(m_fileB);
        QObject::connect(
            &m_history, &WriteHistory::recordRewritten,
            [this](const std::string& path, int id) { m_rewritten.emplace_back(path, id); });
    }

    // A write as the editor makes it: through the file's store, kept as a step once it worked.
    static void Write(WriteHistory& history, const StorePointer& store, int id,
                      const PlanarFaceImage& record) {
        // The store's current record is passed along with the new one, so the write starts from
        // what the store holds now.
        const auto step = store->Write(id, record, store->Current(id).value());
        // A failed ASSERT leaves only this helper: no step is added, and the calling test runs on.
        ASSERT_TRUE(step.ok());
        history.Add(store, step.value(), QStringLiteral("write"));
    }

    // Members are set up in the order they are declared, so the folder has to stay above the paths
    // built from it.
    test::TempFolder m_folder;
    const std::string m_fileA = m_folder.file("KAODATA.MV");
    const std::string m_fileB = m_folder.file("KAOEX.MV");
    const Bytes m_originalA = MakeFaceFile(20, 0);
    const Bytes m_originalB = MakeFaceFile(7, 99);
    StorePointer m_storeA;
    StorePointer m_storeB;
    WriteHistory m_history;
    std::vector<std::pair<std::string, int>> m_rewritten;
};

// Face 16 is written twice, with a write to the other file in between. Undoing the last write must
// bring back Filled(1) and not the original, so a step has to remember the record it replaced.
TEST_F(WriteHistoryTest, UndoAndRedoFollowEachWriteToItsOwnFile) {
    Write(m_history, m_storeA, 16, Filled(1));
    Write(m_history, m_storeB, 3, Filled(2));
    Write(m_history, m_storeA, 16, Filled(3));
    const Bytes afterAll = WithRecord(m_originalA, 16, Filled(3));

    EXPECT_EQ(Describe(m_history.Undo()), "ok");  // A 16 back to Filled(1)
    EXPECT_EQ(test::ReadAllBytes(m_fileA), WithRecord(m_originalA, 16, Filled(1)));
    EXPECT_EQ(Describe(m_history.Undo()), "ok");  // B 3 back to the original
    EXPECT_EQ(test::ReadAllBytes(m_fileB), m_originalB);
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(Describe(m_history.Undo()), "NotAvailable");
    EXPECT_FALSE(m_history.CanUndo());

    // Redo runs forward through the same three steps, so the file ends with Filled(3) in face 16,
    // as after the writes.
    for (int step = 0; step < 3; ++step) EXPECT_EQ(Describe(m_history.Redo()), "ok");
    EXPECT_EQ(Describe(m_history.Redo()), "NotAvailable");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), afterAll);
    EXPECT_EQ(test::ReadAllBytes(m_fileB), WithRecord(m_originalB, 3, Filled(2)));

    // Six entries for three undos and three redos: neither the first writes nor the refused calls
    // announce a rewritten record.
    const std::vector<std::pair<std::string, int>> expected = {
        {m_fileA, 16}, {m_fileB, 3}, {m_fileA, 16}, {m_fileA, 16}, {m_fileB, 3}, {m_fileA, 16}};
    EXPECT_EQ(m_rewritten, expected);
    // The backups were made once, before the first write of each file.
    EXPECT_EQ(test::ReadAllBytes(m_fileA + ".bak"), m_originalA);
    EXPECT_EQ(test::ReadAllBytes(m_fileB + ".bak"), m_originalB);

    // A new write after an undo drops the step undone.
    ASSERT_TRUE(m_history.Undo().ok());
    // Two steps are left after the undo and this write makes three, while the undone one can no
    // longer be redone.
    Write(m_history, m_storeB, 1, Filled(4));
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_EQ(m_history.StepCount(), 3u);
}

TEST_F(WriteHistoryTest, RefusesAStepWhenAnotherProgramChangedTheFile) {
    struct Case {
        const char* name;
        bool undo;  // refuse an undo (else: a redo after an undo)
        // Gets the bytes now on disk and returns what the other program leaves there.
        std::function<Bytes(Bytes)> change;
    };
    // An appended face or a missing last byte leaves face 16 itself intact, and the undo is
    // refused all the same: the length of the file counts too, not just the record.
    const Case cases[] = {
        {"undo, record changed", true, [](Bytes b) { return WithRecord(b, 16, Filled(9)); }},
        {"undo, face appended", true,
         [](Bytes b) {
             b.resize(b.size() + kRecord, 5);
             return b;
         }},
        {"undo, file cut", true, [](Bytes b) { return Bytes(b.begin(), b.end() - 1); }},
        {"redo, record changed", false, [](Bytes b) { return WithRecord(b, 16, Filled(9)); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case starts from the original bytes with a new store and history, so no change from
        // the case before is carried over.
        test::WriteAllBytes(m_fileA, m_originalA);
        const StorePointer store = OpenStore(m_fileA);
        WriteHistory history;
        Write(history, store, 16, Filled(1));
        // A redo needs an undone step, so the file is back at its original bytes when the other
        // program changes it.
        if (!testCase.undo) {
            ASSERT_TRUE(history.Undo().ok());
        }

        const Bytes changed = testCase.change(test::ReadAllBytes(m_fileA));
        test::WriteAllBytes(m_fileA, changed);
        // The count is 1 in the undo cases and 0 in the redo case; a refusal must not move it
        // either way.
        const std::size_t done = history.DoneCount();
        EXPECT_EQ(Describe(testCase.undo ? history.Undo() : history.Redo()), "FileChangedOnDisk");
        EXPECT_EQ(test::ReadAllBytes(m_fileA), changed);
        EXPECT_EQ(history.DoneCount(), done) << "a refused step stays where it was";
    }
}

TEST_F(WriteHistoryTest, WritesToSeveralFilesAsOneStepGoBackAndForthTogether) {
    // Three faces in two files, written as one step ("모든 초안 쓰기", a face pack).
    std::vector<FaceWrite> writes;
    // Writes through the store without telling the history and collects the steps, so that all
    // three can be added as one.
    const auto write = [&](const StorePointer& store, int id, std::uint8_t value) {
        const auto step = store->Write(id, Filled(value), store->Current(id).value());
        ASSERT_TRUE(step.ok());
        writes.push_back({store, step.value()});
    };
    write(m_storeA, 2, 1);
    write(m_storeB, 7, 2);
    write(m_storeA, 20, 3);
    // One undo now has to cover two faces in one file and one in the other.
    m_history.AddWrites(writes, QStringLiteral("all"));
    const Bytes writtenA = WithRecord(WithRecord(m_originalA, 2, Filled(1)), 20, Filled(3));
    const Bytes writtenB = WithRecord(m_originalB, 7, Filled(2));
    EXPECT_EQ(m_history.StepCount(), 1u);

    ASSERT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(test::ReadAllBytes(m_fileB), m_originalB);
    ASSERT_EQ(Describe(m_history.Redo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), writtenA);
    EXPECT_EQ(test::ReadAllBytes(m_fileB), writtenB);

    // One of the faces changed by another program: none of the three is written back.
    const Bytes changedB = WithRecord(writtenB, 7, Filled(9));
    test::WriteAllBytes(m_fileB, changedB);
    EXPECT_EQ(Describe(m_history.Undo()), "FileChangedOnDisk");
    // Both faces in the first file could still be undone on their own, but the step holds
    // together: no file is left half way.
    EXPECT_EQ(test::ReadAllBytes(m_fileA), writtenA);
    EXPECT_EQ(test::ReadAllBytes(m_fileB), changedB);
    EXPECT_EQ(m_history.DoneCount(), 1u);
}

TEST_F(WriteHistoryTest, UndoOfAReadOnlyFileWritesNothingAndStaysPossible) {
    // Others may pass through the folder but not write to it, so the child can reach the file and
    // cannot put a new one in its place.
    std::filesystem::permissions(m_folder.path(), std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::group_exec |
                                                      std::filesystem::perms::others_exec);
    Write(m_history, m_storeA, 2, Filled(4));
    const Bytes written = test::ReadAllBytes(m_fileA);
    // The mode changes only after the first write, which needs the file writable and gives the
    // history its step.
    ASSERT_EQ(::chmod(m_fileA.c_str(), 0444), 0);
    const int code = test::RunUnprivileged([&] {
        if (::access(m_fileA.c_str(), W_OK) == 0) return test::kChildPreconditionFailed;
        const auto status = m_history.Undo();
        // The history is checked first, so an undo that fails but still moves the step is told
        // apart by code 98. The codes from 95 to 99 each stand for one failed check.
        if (m_history.DoneCount() != 1 || !m_history.CanUndo()) return 98;
        if (status.ok()) return 99;
        const EditorError error = status.error();
        if (error.code != EditorError::SaveFailed || error.path != m_fileA) return 97;
        if (!error.fileError || error.fileError->what != FaceFileProblem::ReadOnly) return 96;
        // The system's own reason has to come through beside the store's ReadOnly.
        return error.systemError == EACCES ? 0 : 95;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
    // Read again by the parent, to show that the refused undo left the bytes on disk alone.
    EXPECT_EQ(test::ReadAllBytes(m_fileA), written);
}

TEST_F(WriteHistoryTest, AFaceWrittenBackFromTheBackupIsAStepLikeAnyWrite) {
    // This write also makes the backup, so the .bak holds the original face 5 for the restore
    // below.
    Write(m_history, m_storeA, 5, Filled(6));
    const Bytes edited = test::ReadAllBytes(m_fileA);
    ASSERT_TRUE(m_storeA->DiffersFromBackup(5));
    const auto restored = m_storeA->RestoreFromBackup(5);
    ASSERT_TRUE(restored.ok());
    // A restore returns a step of the same kind as a write and goes into the history the same way.
    m_history.Add(m_storeA, restored.value(), QStringLiteral("restore"));
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_FALSE(m_storeA->DiffersFromBackup(5)) << "equal now";
    // Undoing the restore brings the edited face back; the backup plays no part in what is
    // expected here.
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), edited);
    EXPECT_EQ(Describe(m_history.Redo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    // The second undo takes back the first write, so the file equals the original both after the
    // redo above and here, by different steps.
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(test::ReadAllBytes(m_fileA + ".bak"), m_originalA);
}

// Backups that do not match the file in length: the marks cover every face the file holds (a
// face the backup lacks counts as changed); only a backup at least as long as the file is one
// to write back from, and a shorter one is refused without writing anything.
TEST_F(WriteHistoryTest, BackupOfAnotherLengthMarksFacesAndIsRefusedWhenShorter) {
    struct Case {
        const char* name;
        std::size_t backupBytes;
        // Counts only whole faces that the file has too: a 25-face backup still gives 20, and a
        // partly held face does not count.
        int inBackup;  // faces 1 ... inBackup are in the backup
    };
    const Case cases[] = {
        {"shorter by ten faces", 10 * kRecord, 10},
        {"longer by five faces", 25 * kRecord, 20},
        {"ten faces and part of one", 10 * kRecord + 700, 10},
        {"part of one face", 1000, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::WriteAllBytes(m_fileA,
                            WithRecord(WithRecord(m_originalA, 5, Filled(1)), 15, Filled(2)));
        // The same seed as the file's original, so every byte the cut backup still has matches it,
        // and only faces 5 and 15 differ by content.
        Bytes backup = MakeFaceFile(25, 0);
        backup.resize(testCase.backupBytes);
        test::WriteAllBytes(m_fileA + ".bak", backup);
        const Bytes current = test::ReadAllBytes(m_fileA);
        const StorePointer store = OpenStore(m_fileA);

        std::vector<int> expectedMarks;
        // With ten faces in the backup the marks are 5 and 11 to 20; with the longer backup they
        // are just 5 and 15.
        for (int id = 1; id <= 20; ++id) {
            if (id > testCase.inBackup || id == 5 || id == 15) expectedMarks.push_back(id);
        }
        EXPECT_EQ(store->ChangedAgainstBackup(1, 20).value(), expectedMarks);
        std::vector<int> lastPage;
        for (int id : expectedMarks) {
            if (id >= 16) lastPage.push_back(id);
        }
        // The arguments are the first face and how many to look at: 16 to 30 is asked for, but the
        // file ends at 20. With the longer backup nothing is marked here.
        EXPECT_EQ(store->ChangedAgainstBackup(16, 15).value(), lastPage)
            << "past its end the file holds no face to mark";

        // Even face 5, which a ten-face backup holds in full, does not make that backup usable: it
        // has to cover all 20 faces.
        const bool usable = testCase.inBackup == 20;
        EXPECT_EQ(store->ProveBackup().ok(), usable);
        const auto restored = store->RestoreFromBackup(15);
        EXPECT_EQ(restored.ok(), usable);
        if (usable) {
            // Only face 15 is written back; the edit to face 5 stays, although the backup holds
            // that face too.
            EXPECT_EQ(test::ReadAllBytes(m_fileA), WithRecord(m_originalA, 5, Filled(1)));
        } else {
            EXPECT_EQ(test::ReadAllBytes(m_fileA), current);
        }
        // Whether the restore worked or was refused, the backup keeps its bytes and its odd
        // length.
        EXPECT_EQ(test::ReadAllBytes(m_fileA + ".bak"), backup);
    }
}

}  // namespace
}  // namespace marvkao
