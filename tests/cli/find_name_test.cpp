// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao find and marvkao name: faces found in the lines of `list` (exit status as grep's), and
// one name of the names list changed in code page 949, every other byte kept.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>

#include "cli_fixtures.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// 김철수 = 1, Kael = 2, 박철수 = 16 (code page 949, CR LF).
const std::string kNames =
    "\xB1\xE8\xC3\xB6\xBC\xF6=1\r\nKael=2\r\n\xB9\xDA\xC3\xB6\xBC\xF6=16\r\n";

// Returns the raw bytes without decoding or changing line ends, so code page 949 names and CR LF
// can be compared exactly.
std::string TextOf(const std::string& path) {
    const auto bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Gives each test a fresh face file of 17 faces and a names list for three of them. The paths are
// member initialisers, so they are ready before the constructor body writes to them, and the
// folder has to be declared first.
class CliFindName : public ::testing::Test {
protected:
    CliFindName() {
        WriteAllBytes(m_faces, FaceFileBytes(17));
        WriteText(m_names, kNames);
    }
    // Takes UTF-8 text and asks for tab-separated lines, so an empty name still shows as an empty
    // last column.
    CliRun Find(const std::string& text) {
        return RunMarvkao({"find", m_faces, text, "--names", m_names, "--format", "tsv"});
    }

    TempFolder m_folder;
    std::string m_faces = m_folder.file("KAODATA.MV");
    std::string m_names = m_folder.file("MarvData.txt");
};

TEST_F(CliFindName, FindPrintsTheLinesOfListAndExitsAsGrep) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A number means the id itself, so "2" finds one face, and "15-16" is a range. Face 15 has no
    // name, and the offset of face 16 is 15 * 1920 = 28800. Names match in part and without regard
    // to case. The consonants ㄱㅊㅅ are the initials of 김철수; 박철수 begins with ㅂ and stays out.
    const Case cases[] = {
        {"2", {"2\t1\t1\t1920\tKael"}},
        {"15-16", {"15\t1\t14\t26880\t", "16\t2\t0\t28800\t박철수"}},
        {"철수", {"1\t1\t0\t0\t김철수", "16\t2\t0\t28800\t박철수"}},
        {"KAEL", {"2\t1\t1\t1920\tKael"}},
        {"ㄱㅊㅅ", {"1\t1\t0\t0\t김철수"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CliRun run = Find(c.text);
        ASSERT_TRUE(Succeeded(run));
        std::vector<std::string> expected = {"id\tpage\tslot\toffset\tname"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(LinesOf(run.out), expected);
    }
    // No match prints nothing, not even the header line, and gives status 1, while the errors
    // below give 2.
    const CliRun none = Find("Orin");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");

    const CliRun missing = RunMarvkao({"find", m_folder.file("NONE.MV"), "1"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot open the face file"), std::string::npos);
    EXPECT_EQ(RunMarvkao({"find", m_faces}).exitCode, 2);
}

TEST_F(CliFindName, NameChangesOnlyThatLineAndKeepsTheFirstListAsBak) {
    ASSERT_TRUE(Succeeded(RunMarvkao({"name", m_names, "2", "가람"})));
    EXPECT_EQ(
        TextOf(m_names),
        "\xB1\xE8\xC3\xB6\xBC\xF6=1\r\n\xB0\xA1\xB6\xF7=2\r\n\xB9\xDA\xC3\xB6\xBC\xF6=16\r\n");
    // Id 5 has no line yet, so one is added at the end, after 16: the list is not sorted by id.
    ASSERT_TRUE(Succeeded(RunMarvkao({"name", m_names, "5", "Iris"})));
    ASSERT_TRUE(Succeeded(RunMarvkao({"name", m_names, "--remove", "1"})));
    EXPECT_EQ(TextOf(m_names), "\xB0\xA1\xB6\xF7=2\r\n\xB9\xDA\xC3\xB6\xBC\xF6=16\r\nIris=5\r\n");
    // Three changes were made, yet the copy still holds the list from before the first one, so
    // later changes must not overwrite it.
    EXPECT_EQ(TextOf(m_names + ".bak"), kNames);
    // What list and find read back.
    const CliRun found = Find("2");
    ASSERT_TRUE(Succeeded(found));
    EXPECT_EQ(LinesOf(found.out).back(), "2\t1\t1\t1920\t가람");
}

TEST_F(CliFindName, NameRefusesWithOneLineAndWritesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // A name has to fit on a line of the form name=id, so white space and "=" are refused, as are
    // characters that code page 949 lacks. Ids start at 1.
    const Case cases[] = {
        {{"2", "Ka el"}, "white space"},
        {{"2", "가\xE3\x80\x80나"}, "white space"},  // the ideographic space
        {{"2", "Ka=el"}, "\"=\""},
        {{"2", "\xF0\x9F\x98\x80"}, "code page 949"},  // an emoji
        {{"2", "\xE0\xB8\x81"}, "code page 949"},      // Thai
        {{"2", ""}, "empty"},
        {{"2", std::string(77, 'n')}, "too long"},
        {{"0", "Nox"}, "no face id"},
        {{"x", "Nox"}, "no face id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> arguments = {"name", m_names};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_TRUE(FailedWithOneLine(RunMarvkao(arguments), c.message));
        // Checked after each case, so a write shows up under the case that made it.
        EXPECT_EQ(TextOf(m_names), kNames);
        EXPECT_FALSE(std::filesystem::exists(m_names + ".bak"));
    }
    // A missing list is an error; the command does not start a new one.
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"name", m_folder.file("none.txt"), "2", "Nox"}),
                                  "there is no names file"));
}

#ifndef _WIN32
TEST_F(CliFindName, NameRefusesAReadOnlyListRunAsAnUnprivilegedUser) {
    // The folder lets any user create and replace files, so only the mode of the list itself can
    // be the reason for the refusal.
    std::filesystem::permissions(m_folder.path(), std::filesystem::perms::all);
    ASSERT_EQ(::chmod(m_names.c_str(), 0444), 0);
    CliEnvironment environment;
    environment.unprivileged = true;
    const CliRun run = RunMarvkao({"name", m_names, "2", "Nox"}, environment);
    EXPECT_TRUE(FailedWithOneLine(run, "read-only")) << run.err;
    EXPECT_EQ(TextOf(m_names), kNames);
    EXPECT_FALSE(std::filesystem::exists(m_names + ".bak"));
}
#endif

}  // namespace
}  // namespace marvkao::test
