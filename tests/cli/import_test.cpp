// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao import: one face in from a picture, with the backup copy kept first.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "cli_fixtures.h"
#include "facedata/face_codec.h"
#include "imageio/imagemagick_pattern.h"
#include "picture/face_backup.h"
#include "picture/face_bitmap_writer.h"
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Checks the import command by running it on a generated face file and comparing the whole file
// with bytes worked out in the test. The fixture writes the original bytes to a temporary folder
// and keeps them in memory; a test then makes or picks a picture, runs the import and looks at the
// exit, the messages, the face file and its backup. Successful imports are held against the
// original with one record replaced, refused ones against the original unchanged. The last test
// joins export and import into a round trip.
constexpr int kFaceCount = 17;
// Shorter than one 1920-byte record, so these bytes form no eighteenth face; whole-file
// comparisons also prove that an import leaves them alone.
constexpr std::size_t kTrailingBytes = 100;

class CliImport : public ::testing::Test {
protected:
    void SetUp() override { WriteAllBytes(m_faceFile, m_original); }

    bool BackupExists() const { return std::filesystem::exists(BackupPathFor(m_faceFile)); }

    // Must stay the first member: members are initialised in declaration order, and m_faceFile
    // asks this folder for its path.
    TempFolder m_folder;
    const std::string m_faceFile = m_folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> m_original = FaceFileBytes(kFaceCount, kTrailingBytes);
};

// Face 16 starts at 15 * 1920 = 28800, with a record on either side, so a write at the wrong
// offset or of the wrong length shows up in the comparison.
TEST_F(CliImport, WritesAnAcceptedBitmapOverExactlyOneRecordAfterTheBackup) {
    WriteAllBytes(m_folder.file("pattern.bmp"), EncodeFaceBitmapFile(PatternFace()));
    const CliRun run = RunMarvkao({"import", m_faceFile, "16", m_folder.file("pattern.bmp")});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_NE(run.out.find("as face 16 of"), std::string::npos) << run.out;
    EXPECT_EQ(ReadAllBytes(m_faceFile), WithRecord(m_original, 16, Encoded(PatternFace())));
    EXPECT_EQ(ReadAllBytes(BackupPathFor(m_faceFile)), m_original);
}

TEST_F(CliImport, WritesPixelValuesAboveSevenAsColourZeroAndSaysSo) {
    std::vector<std::uint8_t> bitmap = EncodeFaceBitmapFile(PatternFace());
    // Bitmap rows are stored bottom-up, so the top row comes last: 79 * 64 + 9 = 5065 bytes past
    // the start of the pixels. The decoded image runs top-down, which makes the same pixel index 9
    // below.
    bitmap[kFaceBitmapPixelOffset + 79 * 64 + 9] = 200;  // top row, x = 9 (pattern colour 1)
    WriteAllBytes(m_folder.file("odd.bmp"), bitmap);
    const CliRun run = RunMarvkao({"import", m_faceFile, "1", m_folder.file("odd.bmp")});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_NE(run.out.find("1 pixel had a value above 7 and was written as colour 0"),
              std::string::npos)
        << run.out;
    IndexedFaceImage expected = PatternFace();
    expected[9] = 0;
    EXPECT_EQ(FaceOf(ReadAllBytes(m_faceFile), 1), expected);
}

TEST_F(CliImport, RefusesWhatPictureImportRefusesAndTouchesNothing) {
    struct Case {
        std::string picture;
        std::string id;
        std::string expected;
    };
    const std::string missing = m_folder.file("missing.bmp");
    const std::string stub = m_folder.file("stub.bmp");
    WriteText(stub, "BM");  // ends inside the file header
    // The last case pairs face 18, one past the end, with a picture that is refused for its form
    // in the first case; expecting the face message pins down which refusal comes first.
    const Case cases[] = {
        {ImageMagickFixture("face-colours-4bit.bmp"), "1",
         "is refused: an image of an unsupported form"},
        {ImageMagickFixture("face-colours-24bit.bmp"), "1",
         "is refused: an image of an unsupported form"},
        {stub, "1", "is refused: an unsupported format"},
        {missing, "1", "cannot open the picture '" + missing + "'"},
        {ImageMagickFixture("face-colours-4bit.bmp"), "18", "there is no face 18"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            FailedWithOneLine(RunMarvkao({"import", m_faceFile, c.id, c.picture}), c.expected))
            << c.picture;
    }
    // Checked once after the loop, which is enough because the file is not reset between cases: a
    // write by an earlier one would still show.
    EXPECT_EQ(ReadAllBytes(m_faceFile), m_original);
    EXPECT_FALSE(BackupExists());
}

TEST_F(CliImport, MapsAnyPictureOfTheRightSizeByColourWithMap) {
    struct Case {
        const char* picture;
        IndexedFaceImage expected;
        const char* report;
    };
    // The four corners of the 64 x 80 image, at indexes 0, 63, 5056 and 5119, hold the colours
    // expected for the approximated pixels, hence the count of 4 in the report.
    IndexedFaceImage offColours = PatternFace();
    offColours[0] = 0;
    offColours[63] = 7;
    offColours[79 * 64] = 2;
    offColours[79 * 64 + 63] = 5;
    const Case cases[] = {
        {"face-colours-4bit.bmp", PatternFace(), "; 0 pixels approximated"},
        {"mirrored-foreign-palette.png", PatternFace(true), "; 0 pixels approximated"},
        {"off-colours-24bit.bmp", offColours, "; 4 pixels approximated"},
    };
    // Every case overwrites face 2 of the same file, so each expected result can start from
    // m_original.
    for (const Case& c : cases) {
        const CliRun run =
            RunMarvkao({"import", m_faceFile, "2", ImageMagickFixture(c.picture), "--map"});
        ASSERT_TRUE(Succeeded(run)) << c.picture;
        EXPECT_NE(run.out.find(c.report), std::string::npos) << run.out;
        EXPECT_EQ(ReadAllBytes(m_faceFile), WithRecord(m_original, 2, Encoded(c.expected)))
            << c.picture;
    }
    // Three imports have run by now; the backup must still hold the bytes from before the first,
    // not those left by a later one.
    EXPECT_EQ(ReadAllBytes(BackupPathFor(m_faceFile)), m_original);
}

// An 80 x 64 picture has as many pixels as a face, 5120, so comparing the pixel count alone would
// let it through.
TEST_F(CliImport, RefusesAMappedPictureOfAnotherSize) {
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"import", m_faceFile, "2",
                                              ImageMagickFixture("wrong-size-80x64.png"), "--map"}),
                                  "is 80 x 64 pixels; a face is 64 x 80"));
    EXPECT_EQ(ReadAllBytes(m_faceFile), m_original);
    EXPECT_FALSE(BackupExists());
}

// Root passes every permission test, so the program runs as "nobody": the face file is
// writable to it, the folder that would receive the backup copy is not.
TEST_F(CliImport, WritesNothingWhenTheBackupCopyCannotBeMade) {
    const std::string game = m_folder.file("game");
    const std::string faceFile = game + "/KAODATA.MV";
    std::filesystem::create_directory(game);
    WriteAllBytes(faceFile, m_original);
    WriteAllBytes(m_folder.file("pattern.bmp"), EncodeFaceBitmapFile(PatternFace()));
    // The other user needs search permission on the outer folder to reach anything inside it.
    ASSERT_EQ(::chmod(m_folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(m_folder.file("pattern.bmp").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(faceFile.c_str(), 0666), 0);
    // Set last, once the face file exists: without write permission on the folder no new entry can
    // be made in it, while an existing file can still be opened for writing.
    ASSERT_EQ(::chmod(game.c_str(), 0555), 0);
    const CliEnvironment asNobody{.unprivileged = true};

    const CliRun refused =
        RunMarvkao({"import", faceFile, "3", m_folder.file("pattern.bmp")}, asNobody);
    EXPECT_TRUE(FailedWithOneLine(refused, "cannot write the backup copy '" + faceFile +
                                               ".bak': Permission denied; nothing written"));
    EXPECT_EQ(ReadAllBytes(faceFile), m_original);

    // With the copy already there the same user may write: only the backup stood in the way.
    ASSERT_EQ(::chmod(game.c_str(), 0755), 0);
    WriteAllBytes(faceFile + ".bak", m_original);
    ASSERT_EQ(::chmod(game.c_str(), 0555), 0);
    const CliRun written =
        RunMarvkao({"import", faceFile, "3", m_folder.file("pattern.bmp")}, asNobody);
    EXPECT_TRUE(Succeeded(written));
    // The folder is still read-only here, so the import has to write into the existing face file;
    // a new file put in its place could not be created.
    EXPECT_EQ(ReadAllBytes(faceFile), WithRecord(m_original, 3, Encoded(PatternFace())));
    ::chmod(game.c_str(), 0755);
}

TEST_F(CliImport, ExportingAllAndImportingAllBackLeavesTheFileByteForByteTheSame) {
    const std::string out = m_folder.file("faces");
    ASSERT_TRUE(Succeeded(RunMarvkao({"export", m_faceFile, "all", out})));
    for (int id = 1; id <= kFaceCount; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "/%04d.bmp", id);
        // Each picture goes back to the face it came from, so any loss in encoding or decoding, or
        // a mismatch between file name and face number, changes the file.
        ASSERT_TRUE(Succeeded(RunMarvkao({"import", m_faceFile, std::to_string(id), out + name})))
            << "face " << id;
    }
    EXPECT_EQ(ReadAllBytes(m_faceFile), m_original);
    EXPECT_EQ(ReadAllBytes(BackupPathFor(m_faceFile)), m_original);
}

}  // namespace
}  // namespace marvkao::test
