// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions every command keeps: exit status, what goes to standard output and standard
// error, help, refusals of malformed arguments, "-" for the standard streams. One table of
// argument lists.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixtures.h"
#include "picture/face_bitmap_writer.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Checks whole command lines against one table of exact results, then the names that export gives
// its files. The fixture writes fresh face files before each test: one equal to its backup, one
// that differs in a single pixel, and two large ones without a backup. Expected pictures are
// computed in the test from the same bytes, so they follow the encoder instead of a stored file.
// AsText turns such bytes into a string that can be compared with captured output, zero bytes
// included.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Holds the face files both tests share. Paths are set while the object is built, and the contents
// are written in SetUp.
class CliConventions : public ::testing::Test {
protected:
    void SetUp() override {
        WriteAllBytes(m_same, m_bytes);
        WriteAllBytes(m_same + ".bak", m_bytes);
        WriteAllBytes(m_changed, m_bytes);
        std::vector<std::uint8_t> original = m_bytes;
        // The flipped bit goes into the backup, while the face file keeps m_bytes. Face 3 starts
        // after two records, at byte 3840, and XOR changes the bit whatever its value was, so diff
        // must find exactly one pixel.
        original[2 * kPlanarFaceBytes] ^= 0x80;  // one pixel of face 3
        WriteAllBytes(m_changed + ".bak", original);
        // 530 faces: more than fit on a sheet at --scale 8 (35 rows of 15).
        WriteAllBytes(m_large, FaceFileBytes(530));
        // 10 000 faces of zero bytes, a sparse file: the ids reach five digits.
        std::filesystem::resize_file(PathFromUtf8(m_tenThousand), 0);
        // Growing the file from length 0 makes all of it read as zeros: 10 000 records of 1920
        // bytes are 19 200 000 bytes, hardly any of which need disk space.
        std::filesystem::resize_file(PathFromUtf8(m_tenThousand), 10000u * kPlanarFaceBytes);
    }

    // Must stay the first member: members are initialised in the order they are declared, and the
    // paths below call it.
    TempFolder m_folder;
    const std::vector<std::uint8_t> m_bytes = FaceFileBytes(20);
    const std::string m_same = m_folder.file("SAME.MV");
    const std::string m_changed = m_folder.file("CHANGED.MV");
    const std::string m_large = m_folder.file("LARGE.MV");
    // Creates the file empty at once, because resize_file in SetUp fails on a file that does not
    // exist.
    const std::string m_tenThousand = [this] {
        const std::string path = m_folder.file("TEN.MV");
        WriteAllBytes(path, {});
        return path;
    }();
    // Never written, so that opening it fails.
    const std::string m_missing = m_folder.file("MISSING.MV");
};

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    std::string out;  // standard output exactly, or its start when outIsStart
    std::string err;  // standard error exactly
    bool outIsStart = false;
    // Without a value the program keeps the test's own standard input.
    std::optional<std::string> input = std::nullopt;
};

// Runs each row as a process of its own and compares status and both streams. Standard error is
// compared in full even for successful rows, so a stray warning fails the test.
TEST_F(CliConventions, EveryCommandLineGivesItsStatusAndOutput) {
    const std::string out = m_folder.file("out");
    // Serves as the expected output of export and as both input and output of convert, which
    // therefore has to return the picture byte for byte.
    const std::string bmpOfFace3 = AsText(EncodeFaceBitmapFile(FaceOf(m_bytes, 3)));
    // Diff answers 0 for equal faces, 1 for differences and 2 for a refusal, where other commands
    // refuse with 1. Pages hold 15 faces, so 20 faces make 2 pages and face 3 is slot 2 of page 1.
    // At scale 8 a sheet has room for 35 rows of 15, which is 525 faces; 530 would need a 36th
    // row. "-1" must reach the id check and not be taken for an unknown option. The cut PNG is
    // given with its length, 24, because its zero bytes would otherwise end the string early.
    const Case cases[] = {
        {"help", {"--help"}, 0, "usage: marvkao COMMAND", "", true},
        {"help of one command", {"help", "list"}, 0, "usage: marvkao list FACEFILE", "", true},
        {"a command's --help", {"diff", "--help"}, 0, "usage: marvkao diff FACEFILE", "", true},
        {"help of an unknown command",
         {"help", "frob"},
         1,
         "",
         "marvkao: unknown command 'frob'; see marvkao --help\n"},
        {"a negative id",
         {"export", m_same, "-1", "o.png"},
         1,
         "",
         "marvkao: '-1' is no face id; ids are decimal numbers from 1\n"},
        {"an id with an exponent",
         {"export", m_same, "1e3", "o.png"},
         1,
         "",
         "marvkao: '1e3' is no face id; ids are decimal numbers from 1\n"},
        {"a hexadecimal id",
         {"import", m_same, "0x10", "p.bmp"},
         1,
         "",
         "marvkao: '0x10' is no face id; ids are decimal numbers from 1\n"},
        {"an id with a sign",
         {"restore", m_same, "+1"},
         1,
         "",
         "marvkao: '+1' is no face id; ids are decimal numbers from 1, or all\n"},
        {"an option given twice",
         {"sheet", m_same, "s.png", "--scale", "1", "--scale=3"},
         1,
         "",
         "marvkao: --scale is given more than once\n"},
        {"an unknown format",
         {"list", m_same, "--format", "xml"},
         1,
         "",
         "marvkao: --format wants text, tsv or json, not 'xml'\n"},
        {"a missing face file",
         {"list", m_missing},
         1,
         "",
         "marvkao: cannot open the face file '" + m_missing + "': No such file or directory\n"},
        {"a folder as face file",
         {"list", m_folder.text()},
         1,
         "",
         "marvkao: cannot open the face file '" + m_folder.text() + "': Is a directory\n"},
        {"a backward range",
         {"export", m_same, "--ids", "3-1", out},
         1,
         "",
         "marvkao: --ids: the range '3-1' ends before it starts\n"},
        {"ids and a page",
         {"export", m_same, "--ids", "1", "--page", "1", out},
         1,
         "",
         "marvkao: --ids and --page cannot be given together\n"},
        {"a page past the end",
         {"export", m_same, "--page", "3", out},
         1,
         "",
         "marvkao: there is no page 3: '" + m_same + "' holds 20 faces (2 pages)\n"},
        {"an id past the end",
         {"sheet", m_same, "s.png", "--ids", "5-21"},
         1,
         "",
         "marvkao: there is no face 21: '" + m_same + "' holds 20 faces\n"},
        {"a sheet too large",
         {"sheet", m_large, m_folder.file("s.png"), "--scale", "8"},
         1,
         "",
         "marvkao: a sheet of 530 faces at --scale 8 would be larger than 32767 pixels; at most "
         "525 faces fit, such as --ids 1-525\n"},
        {"diff of equal files", {"diff", m_same}, 0, "", ""},
        {"diff of changed files",
         {"diff", m_changed},
         1,
         "face 3 (page 1, slot 2): 1 pixel differs\n",
         ""},
        {"diff as TSV",
         {"diff", m_changed, "--format", "tsv"},
         1,
         "id\tpage\tslot\tdiffering_pixels\tonly_in\n3\t1\t2\t1\t\n",
         ""},
        {"diff outside the changed faces", {"diff", m_changed, "--ids", "4-20"}, 0, "", ""},
        {"diff without a backup",
         {"diff", m_large},
         2,
         "",
         "marvkao: cannot read '" + m_large + ".bak': No such file or directory\n"},
        {"diff with an unknown option",
         {"diff", m_same, "--map"},
         2,
         "",
         "marvkao: diff takes no --map option\n"},
        {"a face to standard output", {"export", m_same, "3", "-"}, 0, bmpOfFace3, ""},
        {"a picture from standard input",
         {"convert", "-", "-"},
         0,
         bmpOfFace3,
         "",
         false,
         bmpOfFace3},
        {"a PNG cut short, without libpng's own words",
         {"import", m_same, "1", "-", "--map"},
         1,
         "",
         "marvkao: '-' is no picture that can be read (the file ends before the picture does)\n",
         false,
         std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x50\x08\x02", 24)},
        {"list as JSON",
         {"list", m_same, "--format=json"},
         0,
         "[\n  {\"id\": 1, \"page\": 1, \"slot\": 0, \"offset\": 0, \"name\": \"\"},\n",
         "",
         true},
    };
    for (const Case& c : cases) {
        // Names the row in each failure message, since the checks below are the same for all rows.
        SCOPED_TRACE(c.name);
        CliEnvironment environment;
        environment.input = c.input;
        const CliRun run = RunMarvkao(c.arguments, environment);
        // The checks in this loop do not stop the test, so one run reports all the rows that fail.
        EXPECT_EQ(run.exitCode, c.exitStatus);
        if (c.outIsStart) {
            EXPECT_TRUE(run.out.starts_with(c.out)) << run.out;
        } else {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
    }
    // Both ways of asking for a command's help must give the same text.
    EXPECT_EQ(RunMarvkao({"help", "import"}).out, RunMarvkao({"import", "-h"}).out);
}

// Exported names are as long as the file's largest id (at least four digits), so they sort as
// the ids do; no picture, not even a temporary one, stays behind beside them.
TEST_F(CliConventions, ExportNamesSortAsTheIds) {
    const std::string out = m_folder.file("faces");
    // The ids lie on both sides of a change in length, 9 to 10 and 9999 to 10000, where unpadded
    // names would sort wrongly. Face 9 gets five digits because the file goes up to 10000,
    // whichever ids are asked for.
    ASSERT_TRUE(Succeeded(RunMarvkao({"export", m_tenThousand, "--ids", "9-10,9999-10000", out})));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted before comparing.
    // Comparing the whole list also catches a file too many.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"00009.bmp", "00010.bmp", "09999.bmp", "10000.bmp"}));
    ASSERT_TRUE(Succeeded(RunMarvkao({"export", m_same, "--page", "2", m_folder.file("page")})));
    // Page 2 of 20 faces is 16 to 20. Both ends are checked, and face 15, the last of page 1, must
    // be absent. The largest id has two digits here, so the minimum of four applies.
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(m_folder.file("page/0016.bmp"))));
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(m_folder.file("page/0020.bmp"))));
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(m_folder.file("page/0015.bmp"))));
}

}  // namespace
}  // namespace marvkao::test
