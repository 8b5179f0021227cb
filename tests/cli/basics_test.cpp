// SPDX-License-Identifier: GPL-3.0-or-later
// The command line itself: help, version and the refusals that need no file.

#include <gtest/gtest.h>

#include "cli_fixtures.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Starts the program as a child process through RunMarvkao and checks the captured exit status,
// standard output and standard error. Succeeded and FailedWithOneLine judge the run as a whole,
// then the tests look at particular text. Where a face file is needed, a test writes one into its
// own temporary folder first, so no test depends on what another left behind.
TEST(CliBasics, HelpNamesEveryCommandAndVersionIsTheProgramVersion) {
    const CliRun help = RunMarvkao({"--help"});
    ASSERT_TRUE(Succeeded(help));
    EXPECT_TRUE(help.out.starts_with("usage: marvkao COMMAND"));
    for (const char* command : {"list", "export", "import", "sheet", "convert", "--map"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    EXPECT_TRUE(RunMarvkao({"import", "-h"}).out.starts_with("usage: marvkao import FACEFILE"));

    const CliRun version = RunMarvkao({"--version"});
    ASSERT_TRUE(Succeeded(version));
    // The comparison is exact, so a second line or a missing line end fails as much as a wrong
    // number does.
    EXPECT_EQ(version.out, "marvkao 1.0.0.1\n");
}

TEST(CliBasics, RefusesWhatItCannotUnderstandWithOneLine) {
    TempFolder folder;
    // This path is named but never created. Rows that use it and still expect a complaint about
    // arguments prove that arguments are checked before the face file is opened.
    const std::string missing = folder.file("KAODATA.MV");
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Each expected text need only occur somewhere in the error line. The scale rows sit just
    // outside the range 1 to 8, with 9 and 0, and also cover both spellings, "--scale 9" and
    // "--scale=0".
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"list"}, "usage: marvkao list FACEFILE"},
        {{"export", missing, "1"}, "export wants an ID, all, --ids or --page"},
        {{"export", missing}, "usage: marvkao export FACEFILE [ID|all] OUT"},
        {{"list", missing, "--bogus"}, "unknown option '--bogus'"},
        {{"export", missing, "1", "out.bmp", "--map"}, "export takes no --map option"},
        {{"import", missing, "1", "in.bmp", "--scale", "2"}, "import takes no --scale option"},
        {{"sheet", missing, "out.png", "--scale", "9"}, "--scale wants a whole number from 1 to 8"},
        {{"sheet", missing, "out.png", "--scale=0"}, "--scale wants a whole number from 1 to 8"},
        {{"sheet", missing, "out.png", "--scale"}, "--scale needs a value"},
        {{"import", missing, "1", "in.bmp", "--map=yes"}, "--map takes no value"},
        {{"list", missing}, "cannot open the face file '" + missing + "': No such file"},
        {{"list", folder.path().string()}, "cannot open the face file"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(FailedWithOneLine(RunMarvkao(c.arguments), c.expected)) << c.expected;
    }
}

TEST(CliBasics, TakesOptionsBeforeTheCommandAndOperandsAfterDoubleDash) {
    TempFolder folder;
    WriteAllBytes(folder.file("KAOEX.MV"), FaceFileBytes(1));
    WriteText(folder.file("names.txt"), "Orin=1\n");
    // Both options stand before the command, and "--" ends the options, so the path after it is an
    // operand.
    const CliRun run = RunMarvkao({"--names=" + folder.file("names.txt"), "--format=tsv", "list",
                                   "--", folder.file("KAOEX.MV")});
    ASSERT_TRUE(Succeeded(run));
    // With one face in the file the last line is its row: id 1, page 1, slot 0, offset 0, then the
    // name from the list.
    EXPECT_EQ(LinesOf(run.out).back(), "1\t1\t0\t0\tOrin");
}

// A file name in code page 949 is no UTF-8: the command gets the bytes as typed all the same.
TEST(CliBasics, TakesFileNamesByteForByteInAnyEncoding) {
    TempFolder folder;
    const std::string faceFile = folder.file("\xBE\xF3\xB1\xBC.MV");  // "얼굴" in code page 949
    WriteAllBytes(faceFile, FaceFileBytes(2));
    WriteText(folder.file("\xC0\xCC\xB8\xA7.txt"), "Orin=2\n");
    const CliRun run = RunMarvkao(
        {"list", faceFile, "--names", folder.file("\xC0\xCC\xB8\xA7.txt"), "--format", "tsv"});
    ASSERT_TRUE(Succeeded(run));
    // Face 2 starts one record into the file, hence offset 1920.
    EXPECT_EQ(LinesOf(run.out).back(), "2\t1\t1\t1920\tOrin");
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"list", faceFile + "\xFF"}),
                                  "cannot open the face file '" + faceFile + "\xFF'"));
}

}  // namespace
}  // namespace marvkao::test
