// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao diff and marvkao restore: a face file against its backup copy, as a table of file
// pairs; every refusal leaves both files as they were.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <filesystem>
#include <optional>

#include "cli_fixtures.h"
#include "facedata/face_codec.h"
#include "imageio/contact_sheet.h"
#include "imageio/face_change_sheet.h"
#include "imageio/face_qimage.h"
#include "picture/face_backup.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// `file` with face `id` changed in `pixels` pixels of its top row (each in one plane bit).
Bytes WithPixelsChanged(Bytes file, int id, int pixels) {
    // Face ids start at 1, so face 1 begins at byte 0 and face 17 at 16 * 1920 = 30720. An id of 0
    // would wrap around, as the arithmetic is unsigned.
    const std::size_t start = (static_cast<std::size_t>(id) - 1) * kPlanarFaceBytes;
    for (int x = 0; x < pixels; ++x) {
        // Eight pixels share a group of three plane bytes, and only the first byte of the group is
        // touched. Pixel 9 gives byte 3 and mask 0x40. Flipping the bit makes the pixel differ
        // whatever it held before. A row takes 24 bytes, so more than 64 pixels would run on into
        // the next row.
        file[start + static_cast<std::size_t>(x / 8) * 3] ^=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    return file;
}

// Takes `file` by value, so the caller's bytes stay as they were and the result can serve as an
// expected file. Both files must hold face `id` whole, as nothing checks the range.
Bytes WithRecordFrom(Bytes file, const Bytes& source, int id) {
    const auto offset = static_cast<std::ptrdiff_t>((id - 1) * kPlanarFaceBytes);
    std::copy_n(source.begin() + offset, kPlanarFaceBytes, file.begin() + offset);
    return file;
}

// Holds a face file and its backup path in a folder of its own for each test. Tests set up the
// pair with WritePair, run the command and then read both files back.
class CliBackupPair : public ::testing::Test {
protected:
    // Writes the face file and, unless absent, its backup copy.
    void WritePair(const Bytes& current, const std::optional<Bytes>& backup) {
        // A backup from the case before would otherwise survive into a case that wants none.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(m_backupFile);
        WriteAllBytes(m_faceFile, current);
        if (backup) WriteAllBytes(m_backupFile, *backup);
    }

    // The order of these members counts: the face file's path is built from the folder, and the
    // backup's path from the face file's.
    TempFolder m_folder;
    const std::string m_faceFile = m_folder.file("KAODATA.MV");
    const std::string m_backupFile = BackupPathFor(m_faceFile);
    const Bytes m_original = FaceFileBytes(20);
};

TEST_F(CliBackupPair, DiffNamesEveryDifferingFaceAndFacesInOneFileOnly) {
    struct Case {
        const char* name;
        Bytes current;
        Bytes backup;
        std::vector<std::string> lines;  // "@" stands for the face file, "%" for the backup
    };
    // A page has 15 slots: face 17 is (17 - 1) / 15 = 1 with remainder 1, hence page 2, slot 1.
    // The cases with unequal lengths rely on FaceFileBytes giving a face the same bytes whatever
    // the number of faces. In the last case 1000 bytes are left after 19 whole faces, so face 20
    // counts as missing from the backup.
    const Case cases[] = {
        {"identical", m_original, m_original, {}},
        {"two faces changed",
         WithPixelsChanged(WithPixelsChanged(m_original, 1, 1), 17, 64),
         m_original,
         {"face 1 (page 1, slot 0): 1 pixel differs",
          "face 17 (page 2, slot 1): 64 pixels differ"}},
        {"backup shorter",
         WithPixelsChanged(FaceFileBytes(22), 3, 2),
         m_original,
         {"face 3 (page 1, slot 2): 2 pixels differ", "face 21 (page 2, slot 5): only in @",
          "face 22 (page 2, slot 6): only in @"}},
        {"backup longer", m_original, FaceFileBytes(21), {"face 21 (page 2, slot 5): only in %"}},
        {"backup not a multiple of 1920 bytes",
         m_original,
         FaceFileBytes(19, 1000),
         {"face 20 (page 2, slot 4): only in @", "% ends in 1000 bytes that make no whole face"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WritePair(testCase.current, testCase.backup);
        const CliRun run = RunMarvkao({"diff", m_faceFile});
        // Differences are a result and not a failure, so standard error stays empty even when the
        // exit status is 1.
        EXPECT_TRUE(run.err.empty()) << run.err;
        // As cmp has it: 0 for the same, 1 when anything differs.
        EXPECT_EQ(run.exitCode, testCase.lines.empty() ? 0 : 1);
        std::vector<std::string> expected;
        // The loop copies each line, so filling in the quoted paths leaves the const table alone.
        for (std::string line : testCase.lines) {
            if (const auto at = line.find('@'); at != std::string::npos) {
                line.replace(at, 1, "'" + m_faceFile + "'");
            }
            if (const auto at = line.find('%'); at != std::string::npos) {
                line.replace(at, 1, "'" + m_backupFile + "'");
            }
            expected.push_back(line);
        }
        // Comparing the whole list also catches surplus lines, and for identical files it asks for
        // no output.
        EXPECT_EQ(LinesOf(run.out), expected);
        EXPECT_EQ(ReadAllBytes(m_faceFile), testCase.current) << "diff only reads";
    }
}

TEST_F(CliBackupPair, DiffAgainstAnotherFileAndFilesItCannotRead) {
    // No backup exists here, so the first run can only work if --against takes its place.
    WritePair(WithPixelsChanged(m_original, 2, 3), std::nullopt);
    const std::string other = m_folder.file("old.MV");
    WriteAllBytes(other, m_original);
    const CliRun against = RunMarvkao({"diff", m_faceFile, "--against", other});
    EXPECT_EQ(against.exitCode, 1) << against.err;
    EXPECT_EQ(LinesOf(against.out),
              std::vector<std::string>{"face 2 (page 1, slot 1): 3 pixels differ"});

    // Without --against the command goes back to the backup path, which is still empty. Trouble
    // gives status 2, which keeps it apart from the 1 for differing files.
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"diff", m_faceFile}),
                                  "cannot read '" + m_backupFile + "': No such file", 2));
    EXPECT_TRUE(FailedWithOneLine(
        RunMarvkao({"diff", m_folder.path().string(), "--against", other}), "Is a directory", 2));
    // The backup is still missing, yet the message has to be about --png: --scale is refused for
    // want of it.
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"diff", m_faceFile, "--scale", "2"}), "--png", 2));
}

TEST_F(CliBackupPair, DiffPictureShowsOriginalCurrentAndMarkedPixels) {
    const Bytes current = WithPixelsChanged(m_original, 5, 3);
    WritePair(current, m_original);
    const std::string png = m_folder.file("changes.png");
    const CliRun run = RunMarvkao({"diff", m_faceFile, "--png", png, "--scale", "2"});
    // Status 1 is the good outcome here, because the two files differ; a check for success would
    // fail.
    ASSERT_EQ(run.exitCode, 1) << run.err;
    const QImage sheet(QString::fromStdString(png));
    ASSERT_FALSE(sheet.isNull());

    // These must match what the command used for its sheet, scale 2 from the option and three
    // tiles in a row, or the rectangles computed below would miss the faces.
    ContactSheetOptions options;
    options.scale = 2;
    options.columns = 3;
    const QList<QRgb> colours = FaceColourTable();
    const IndexedFaceImage before = FaceOf(m_original, 5);
    const IndexedFaceImage after = FaceOf(current, 5);
    const auto pixelOfTile = [&](std::size_t tile, int x, int y) {
        // At scale 2 a face pixel covers a 2 x 2 block, and the + 1 picks its lower right corner.
        // Pixel x = 3 covers columns 6 and 7 of the face, and column 7 is read.
        const QRect face = ContactSheetFaceRect(tile, 3, options);
        return sheet.pixel(face.x() + 2 * x + 1, face.y() + 2 * y + 1);
    };
    // QRect::right() is the last column inside the rectangle, so + 1 turns it into a width; 8 more
    // columns follow the third tile.
    EXPECT_EQ(sheet.width(), ContactSheetFaceRect(2, 3, options).right() + 1 + 8);
    for (int x = 0; x < 5; ++x) {  // pixels 0 ... 2 of the top row differ, 3 and 4 do not
        SCOPED_TRACE(x);
        // Only row 0 is looked at, so x alone is the index into the face.
        EXPECT_EQ(pixelOfTile(0, x, 0), colours[before[x]]);
        EXPECT_EQ(pixelOfTile(1, x, 0), colours[after[x]]);
        // Compares two truth values, so a missing mark on pixels 0 to 2 fails just as a stray mark
        // on 3 or 4 does.
        EXPECT_EQ(pixelOfTile(2, x, 0) == kChangedPixelMark, x < 3);
    }
}

TEST_F(CliBackupPair, RestoreWritesFacesBackAndSaysHowMany) {
    struct Case {
        const char* name;
        Bytes current;
        Bytes backup;
        std::vector<std::string> arguments;  // after FACEFILE
        Bytes expected;
        std::string firstLine;
    };
    // Two faces differ from the original, 4 and 18. Restoring "all" therefore counts 2, while
    // restoring face 4 alone must leave the change in face 18.
    const Bytes edited = WithPixelsChanged(WithPixelsChanged(m_original, 4, 9), 18, 1);
    const Bytes longer = WithPixelsChanged(FaceFileBytes(23), 2, 5);
    // The count is of faces that really change, so an equal face gives 0 and still succeeds. A
    // backup of 25 faces must not make the face file of 20 grow, and 77 stray bytes at its end do
    // not keep its whole faces from being used.
    const Case cases[] = {
        {"one face",
         edited,
         m_original,
         {"4"},
         WithRecordFrom(edited, m_original, 4),
         "wrote 1 face"},
        {"all", edited, m_original, {"all"}, m_original, "wrote 2 faces"},
        {"a face equal already", edited, m_original, {"5"}, edited, "wrote 0 faces"},
        {"backup longer", edited, FaceFileBytes(25), {"all"}, m_original, "wrote 2 faces"},
        {"backup with a partial record",
         edited,
         FaceFileBytes(20, 77),
         {"18"},
         WithRecordFrom(edited, m_original, 18),
         "wrote 1 face"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WritePair(testCase.current, testCase.backup);
        std::vector<std::string> arguments{"restore", m_faceFile};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        const CliRun run = RunMarvkao(arguments);
        ASSERT_TRUE(Succeeded(run));
        EXPECT_TRUE(run.out.starts_with(testCase.firstLine)) << run.out;
        EXPECT_EQ(ReadAllBytes(m_faceFile), testCase.expected);
        // The existing backup keeps its bytes: a restore reads it and does not replace it with the
        // edited state.
        EXPECT_EQ(ReadAllBytes(m_backupFile), testCase.backup);
    }
    // Faces a shorter copy (--from) does not hold are named as left alone; the face file's own
    // backup is made first, as for every write.
    WritePair(longer, std::nullopt);
    const std::string shorter = m_folder.file("old.MV");
    WriteAllBytes(shorter, m_original);
    const CliRun run = RunMarvkao({"restore", m_faceFile, "all", "--from", shorter});
    // An assertion, because the lines are indexed just below.
    ASSERT_EQ(LinesOf(run.out).size(), 2u) << run.out << run.err;
    EXPECT_EQ(LinesOf(run.out)[0],
              "wrote 1 face of '" + m_faceFile + "' back from '" + shorter + "'");
    EXPECT_EQ(LinesOf(run.out)[1],
              "3 faces after the last face of '" + shorter + "' were left as they are");
    // Face 2 is back and faces 21 to 23, which the copy of 20 lacks, are kept, so the file equals
    // an unedited one of 23 faces.
    EXPECT_EQ(ReadAllBytes(m_faceFile), FaceFileBytes(23));
    // The new backup holds the state before the restore, with the edit in face 2 still there.
    EXPECT_EQ(ReadAllBytes(m_backupFile), longer);
}

TEST_F(CliBackupPair, RestoreRefusalsLeaveBothFilesAsTheyWere) {
    struct Case {
        const char* name;
        std::optional<Bytes> backup;
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Bytes edited = WithPixelsChanged(m_original, 4, 9);
    // 1919 bytes after three faces are one short of a record, so face 4 does not exist in that
    // backup. A backup that is too short refuses "all", unlike a shorter copy named with --from,
    // which restores what it has.
    const Case cases[] = {
        {"id beyond the backup",
         FaceFileBytes(10),
         {"12"},
         "there is no face 12 in '" + m_backupFile + "'"},
        {"id beyond both", m_original, {"21"}, "there is no face 21"},
        {"id in the partial tail of the backup",
         FaceFileBytes(3, 1919),
         {"4"},
         "there is no face 4"},
        {"no backup", std::nullopt, {"4"}, "cannot read '" + m_backupFile + "'"},
        // A backup shorter than the face file keeps no copy of the faces after its end.
        {"backup shorter",
         FaceFileBytes(19),
         {"all"},
         "the backup copy '" + m_backupFile + "' is shorter than the face file; nothing written"},
        {"backup from a folder",
         m_original,
         {"all", "--from", m_folder.path().string()},
         "cannot read"},
        {"no id", m_original, {"x"}, "'x' is no face id"},
        {"id 0", m_original, {"0"}, "'0' is no face id"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WritePair(edited, testCase.backup);
        std::vector<std::string> arguments{"restore", m_faceFile};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        EXPECT_TRUE(FailedWithOneLine(RunMarvkao(arguments), testCase.expected));
        EXPECT_EQ(ReadAllBytes(m_faceFile), edited);
        if (testCase.backup) {
            EXPECT_EQ(ReadAllBytes(m_backupFile), *testCase.backup);
        }
        // Where there was no backup, a refused restore must not have made one.
        EXPECT_EQ(std::filesystem::exists(m_backupFile), testCase.backup.has_value());
    }
}

TEST_F(CliBackupPair, RestoreOfAReadOnlyFileWritesNothing) {
    // Others may reach files in the folder by name but cannot create any there, so the
    // unprivileged run can read the pair and write nothing beside it.
    std::filesystem::permissions(m_folder.path(), std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::group_exec |
                                                      std::filesystem::perms::others_exec);
    const Bytes edited = WithPixelsChanged(m_original, 4, 9);
    WritePair(edited, m_original);
    ASSERT_EQ(::chmod(m_faceFile.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(m_backupFile.c_str(), 0444), 0);
    // Mode bits do not hold back root, so without the unprivileged run this test would fail when
    // root starts it.
    const CliRun run = RunMarvkao({"restore", m_faceFile, "all"}, {.unprivileged = true});
    EXPECT_TRUE(FailedWithOneLine(
        run, "cannot write '" + m_faceFile + "': Permission denied; nothing written"));
    EXPECT_EQ(ReadAllBytes(m_faceFile), edited);
    EXPECT_EQ(ReadAllBytes(m_backupFile), m_original);
}

}  // namespace
}  // namespace marvkao::test
