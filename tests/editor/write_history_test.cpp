// SPDX-License-Identifier: GPL-3.0-or-later
// The write history of the editor: undo and redo of writes to face files, each only over what
// the other left on disk, and faces written back from the backup copy as steps of it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "editor/backup_changes.h"
#include "editor/write_history.h"
#include "picture/face_backup.h"
#include "picture/record_write.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

constexpr std::size_t kRecord = kPlanarFaceBytes;
using Bytes = std::vector<std::uint8_t>;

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

Bytes WithRecord(Bytes file, int id, const PlanarFaceImage& record) {
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecord));
    return file;
}

class WriteHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteAllBytes(m_fileA, m_originalA);
        test::WriteAllBytes(m_fileB, m_originalB);
        QObject::connect(
            &m_history, &WriteHistory::recordRewritten,
            [this](const std::string& path, int id) { m_rewritten.emplace_back(path, id); });
    }

    // A write as the editor makes it: the record read first, written, then kept as a step.
    void Write(const std::string& path, int id, const PlanarFaceImage& record) {
        const auto before = WriteHistory::ReadRecordBeforeWrite(path, id);
        ASSERT_TRUE(before.has_value());
        ASSERT_TRUE(WriteFaceRecord(path, id, record).ok());
        m_history.AddWrite(path, id, *before, QStringLiteral("write"));
    }

    static std::string Describe(const Status<WriteStepError>& status) {
        if (status.ok()) return "ok";
        switch (status.error()) {
            case WriteStepError::NothingToDo:
                return "NothingToDo";
            case WriteStepError::FileChanged:
                return "FileChanged";
            case WriteStepError::CannotWrite:
                return "CannotWrite";
            case WriteStepError::WriteFailed:
                return "WriteFailed";
        }
        return "?";
    }

    test::TempFolder m_folder;
    const std::string m_fileA = m_folder.file("KAODATA.MV");
    const std::string m_fileB = m_folder.file("KAOEX.MV");
    const Bytes m_originalA = MakeFaceFile(20, 0);
    const Bytes m_originalB = MakeFaceFile(7, 99);
    WriteHistory m_history;
    std::vector<std::pair<std::string, int>> m_rewritten;
};

TEST_F(WriteHistoryTest, UndoAndRedoFollowEachWriteToItsOwnFile) {
    Write(m_fileA, 16, Filled(1));
    Write(m_fileB, 3, Filled(2));
    Write(m_fileA, 16, Filled(3));
    const Bytes afterAll = WithRecord(m_originalA, 16, Filled(3));

    EXPECT_EQ(Describe(m_history.Undo()), "ok");  // A 16 back to Filled(1)
    EXPECT_EQ(test::ReadAllBytes(m_fileA), WithRecord(m_originalA, 16, Filled(1)));
    EXPECT_EQ(Describe(m_history.Undo()), "ok");  // B 3 back to the original
    EXPECT_EQ(test::ReadAllBytes(m_fileB), m_originalB);
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(Describe(m_history.Undo()), "NothingToDo");
    EXPECT_FALSE(m_history.CanUndo());

    for (int step = 0; step < 3; ++step) EXPECT_EQ(Describe(m_history.Redo()), "ok");
    EXPECT_EQ(Describe(m_history.Redo()), "NothingToDo");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), afterAll);
    EXPECT_EQ(test::ReadAllBytes(m_fileB), WithRecord(m_originalB, 3, Filled(2)));

    const std::vector<std::pair<std::string, int>> expected = {
        {m_fileA, 16}, {m_fileB, 3}, {m_fileA, 16}, {m_fileA, 16}, {m_fileB, 3}, {m_fileA, 16}};
    EXPECT_EQ(m_rewritten, expected);
}

TEST_F(WriteHistoryTest, RefusesAStepWhenAnotherProgramChangedTheFile) {
    struct Case {
        const char* name;
        bool undo;  // refuse an undo (else: a redo after an undo)
        std::function<Bytes(Bytes)> change;
    };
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
        test::WriteAllBytes(m_fileA, m_originalA);
        WriteHistory history;
        const auto before = WriteHistory::ReadRecordBeforeWrite(m_fileA, 16);
        ASSERT_TRUE(before && WriteFaceRecord(m_fileA, 16, Filled(1)).ok());
        history.AddWrite(m_fileA, 16, *before, QStringLiteral("write"));
        if (!testCase.undo) {
            ASSERT_TRUE(history.Undo().ok());
        }

        const Bytes changed = testCase.change(test::ReadAllBytes(m_fileA));
        test::WriteAllBytes(m_fileA, changed);
        const int index = history.Stack().index();
        EXPECT_EQ(Describe(testCase.undo ? history.Undo() : history.Redo()), "FileChanged");
        EXPECT_EQ(test::ReadAllBytes(m_fileA), changed);
        EXPECT_EQ(history.Stack().index(), index) << "a refused step stays where it was";
    }
}

TEST_F(WriteHistoryTest, UndoOfAReadOnlyFileWritesNothingAndStaysPossible) {
    std::filesystem::permissions(m_folder.path(), std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::group_exec |
                                                      std::filesystem::perms::others_exec);
    Write(m_fileA, 2, Filled(4));
    const Bytes written = test::ReadAllBytes(m_fileA);
    ASSERT_EQ(::chmod(m_fileA.c_str(), 0444), 0);
    const int code = test::RunUnprivileged([&] {
        if (::access(m_fileA.c_str(), W_OK) == 0) return test::kChildPreconditionFailed;
        const auto status = m_history.Undo();
        if (m_history.Stack().index() != 1) return 98;
        return status.ok() ? 99 : static_cast<int>(status.error());
    });
    EXPECT_EQ(code, static_cast<int>(WriteStepError::CannotWrite)) << test::DescribeChildExit(code);
    EXPECT_EQ(test::ReadAllBytes(m_fileA), written);
}

TEST_F(WriteHistoryTest, WritesAFaceBackFromTheBackupAsAStep) {
    Write(m_fileA, 5, Filled(6));
    EXPECT_FALSE(m_history.CanRestoreFromBackup(m_fileA, 5)) << "no backup yet";
    EXPECT_EQ(FacesDifferingFromBackup(m_fileA, 1, 20), std::vector<bool>(20, false));
    EXPECT_EQ(Describe(m_history.RestoreFromBackup(m_fileA, 5, QStringLiteral("r"))),
              "NothingToDo");

    test::WriteAllBytes(BackupPathFor(m_fileA), m_originalA);
    const Bytes edited = test::ReadAllBytes(m_fileA);
    EXPECT_TRUE(m_history.CanRestoreFromBackup(m_fileA, 5));
    EXPECT_EQ(Describe(m_history.RestoreFromBackup(m_fileA, 5, QStringLiteral("r"))), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_FALSE(m_history.CanRestoreFromBackup(m_fileA, 5)) << "equal now";
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), edited);
    EXPECT_EQ(Describe(m_history.Redo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(Describe(m_history.Undo()), "ok");
    EXPECT_EQ(test::ReadAllBytes(m_fileA), m_originalA);
    EXPECT_EQ(test::ReadAllBytes(BackupPathFor(m_fileA)), m_originalA);
}

// Backups that do not match the file in length: only the faces both hold whole can be written
// back; a face the backup lacks counts as changed and is refused without writing anything.
TEST_F(WriteHistoryTest, BackupOfAnotherLengthGivesOnlyTheFacesItHoldsWhole) {
    struct Case {
        const char* name;
        std::size_t backupBytes;
        int restorable;  // faces 1 ... restorable are in the backup
    };
    const Case cases[] = {
        {"shorter by ten faces", 10 * kRecord, 10},
        {"longer by five faces", 25 * kRecord, 20},
        {"ten faces and part of one", 10 * kRecord + 700, 10},
        {"part of one face", 1000, 0},
        {"empty", 0, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::WriteAllBytes(m_fileA,
                            WithRecord(WithRecord(m_originalA, 5, Filled(1)), 15, Filled(2)));
        // The backup: the original faces, then whatever the longer one holds beyond them.
        Bytes backup = MakeFaceFile(25, 0);
        backup.resize(testCase.backupBytes);
        test::WriteAllBytes(BackupPathFor(m_fileA), backup);
        const Bytes current = test::ReadAllBytes(m_fileA);

        std::vector<bool> expectedMarks(20, false);
        for (int id = 1; id <= 20; ++id) {
            expectedMarks[static_cast<std::size_t>(id - 1)] =
                id > testCase.restorable || id == 5 || id == 15;
        }
        EXPECT_EQ(FacesDifferingFromBackup(m_fileA, 1, 20), expectedMarks);
        std::vector<bool> lastPage(expectedMarks.begin() + 15, expectedMarks.end());
        lastPage.resize(15, false);
        EXPECT_EQ(FacesDifferingFromBackup(m_fileA, 16, 15), lastPage)
            << "past its end the file holds no face to mark";

        WriteHistory history;
        for (const int id : {15, 16, 20}) {
            if (id <= testCase.restorable) continue;
            EXPECT_FALSE(history.CanRestoreFromBackup(m_fileA, id)) << id;
            EXPECT_EQ(Describe(history.RestoreFromBackup(m_fileA, id, QStringLiteral("r"))),
                      "NothingToDo")
                << id;
        }
        EXPECT_EQ(test::ReadAllBytes(m_fileA), current);
        EXPECT_EQ(history.CanRestoreFromBackup(m_fileA, 5), testCase.restorable >= 5);
        if (testCase.restorable >= 15) {
            ASSERT_TRUE(history.RestoreFromBackup(m_fileA, 15, QStringLiteral("r")).ok());
            EXPECT_EQ(test::ReadAllBytes(m_fileA), WithRecord(m_originalA, 5, Filled(1)));
        }
        EXPECT_EQ(test::ReadAllBytes(BackupPathFor(m_fileA)), backup);
    }
}

}  // namespace
}  // namespace marvkao
