// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include <cstdio>

#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#else
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

using namespace std::string_literals;

struct PieceCase {
    std::string piece;
    bool yields;
    std::string name;
    std::int32_t id;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.piece); }

class NamesPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(NamesPieceTest, Understood) {
    const auto& c = GetParam();
    const auto entry = ParseNamesPiece(c.piece);
    ASSERT_EQ(entry.has_value(), c.yields);
    if (entry) {
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->id, c.id);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NamesPieceTest,
    ::testing::Values(
        PieceCase{"Ryu=5\n", true, "Ryu", 5}, PieceCase{"Ryu = 5\n", true, "Ryu", 5},
        PieceCase{"  Ryu\t=\t5  \n", true, "Ryu", 5}, PieceCase{"Ryu=5abc\n", true, "Ryu", 5},
        PieceCase{"Ryu=5=6\n", true, "Ryu", 5},
        PieceCase{"Ryu Ken=5\n", false, "", 0},  // the second word is no number
        PieceCase{"=5\n", false, "", 0},         // 5 is the name, no number follows
        PieceCase{"Ryu=\n", false, "", 0}, PieceCase{"Ryu\n", false, "", 0},
        PieceCase{"\n", false, "", 0}, PieceCase{"", false, "", 0},
        PieceCase{"   \t \r\n", false, "", 0}, PieceCase{"====\n", false, "", 0},
        PieceCase{"Ryu=5\r\n", true, "Ryu", 5},        // CR LF
        PieceCase{"Ryu=5", true, "Ryu", 5},            // no line end
        PieceCase{"\v\fRyu\v=\f7\n", true, "Ryu", 7},  // all six blanks count
        PieceCase{"Ryu==5\n", true, "Ryu", 5}, PieceCase{"Ryu=+5\n", true, "Ryu", 5},
        PieceCase{"Ryu=-5\n", true, "Ryu", -5}, PieceCase{"Ryu=- 5\n", false, "", 0},
        PieceCase{"Ryu=+\n", false, "", 0}, PieceCase{"Ryu=x5\n", false, "", 0},
        PieceCase{"Ryu=007\n", true, "Ryu", 7}, PieceCase{"12=34\n", true, "12", 34},
        PieceCase{"a=2147483647\n", true, "a", 2147483647},
        PieceCase{"a=-2147483648\n", true, "a", std::numeric_limits<std::int32_t>::min()},
        PieceCase{"a=2147483648\n", false, "", 0}, PieceCase{"a=-2147483649\n", false, "", 0},
        PieceCase{"a=99999999999999999999999999\n", false, "", 0},
        // Code page 949, walked character by character: a lead byte 0x81 ... 0xFE and a valid
        // trail byte make one character, so "\xB0\xA1" and "\xC6\x52" are one character each.
        // A lead byte before anything else stands alone: "=" and blanks keep their meaning, so a
        // name never holds "=" (broken text, or a list saved as UTF-8 such as "가=3").
        PieceCase{"\xB0\xA1\xB3\xAA=3\n", true, "\xB0\xA1\xB3\xAA", 3},
        PieceCase{"\xC6\x52=8\n", true, "\xC6\x52", 8},
        PieceCase{"\xC7\x3D"
                  "5\n",
                  true, "\xC7", 5},
        PieceCase{"ab\xC7=5\n", true, "ab\xC7", 5},
        PieceCase{"\xEA\xB0\x80=3\n", true, "\xEA\xB0\x80", 3},  // UTF-8 "가=3"
        PieceCase{"a\x81==4\n", true, "a\x81", 4},
        PieceCase{"\xB9\xC0\xCC\x41=7\n", true, "\xB9\xC0\xCC\x41", 7},
        PieceCase{"\xB0 5\n", true, "\xB0", 5},  // white space stays white space byte by byte
        // A NUL ends the piece's text.
        PieceCase{"ab\0=5\n"s, false, "", 0}, PieceCase{"ab=5\0junk\n"s, true, "ab", 5},
        PieceCase{"ab=1\0"
                  "2\n"s,
                  true, "ab", 1}));

TEST(NamesPiece, LeadByteAtTheEndStandsAlone) {
    // A lead byte with nothing after it in the piece is a byte of its own.
    const auto entry = ParseNamesPiece("x=1 \xB0");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "x");
    EXPECT_EQ(entry->id, 1);
}

TEST(NamesText, SplitsIntoPiecesLikeFgets) {
    EXPECT_TRUE(ParseNamesText("").empty());
    const auto entries = ParseNamesText("a=1\nb=2\r\n\n  \nc 3\nd=7\ne=7");
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].name, "a");
    EXPECT_EQ(entries[1].name, "b");
    EXPECT_EQ(entries[2].name, "c");
    EXPECT_EQ(entries[2].id, 3);
    EXPECT_EQ(entries[3].name, "d");
    EXPECT_EQ(entries[4].name, "e");  // the last line has no line end
    EXPECT_EQ(entries[4].id, 7);
}

TEST(NamesText, HundredByteLineIsTwoPieces) {
    // 79 bytes, then 20 bytes and the line feed.
    std::string first = "alpha=3";
    first.resize(79, ' ');
    std::string second = "beta=4";
    second.resize(20, ' ');
    const std::string line = first + second + "\n";
    ASSERT_EQ(line.size(), 100u);
    const auto entries = ParseNamesText(line + "gamma=5\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "alpha");
    EXPECT_EQ(entries[0].id, 3);
    EXPECT_EQ(entries[1].name, "beta");
    EXPECT_EQ(entries[1].id, 4);
    EXPECT_EQ(entries[2].name, "gamma");
}

TEST(NamesText, NumberCutByThePieceEnd) {
    // Byte 78 is '1', byte 79 (the next piece) is '2'.
    std::string line(73, ' ');
    line += "name=1";
    ASSERT_EQ(line.size(), 79u);
    line += "2 x\n";
    const auto entries = ParseNamesText(line);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "name");
    EXPECT_EQ(entries[0].id, 1);
    // The second piece "2 x\n" names nothing: "2" is its name and "x" no number.
}

TEST(NamesText, LongLineWithoutBlanksBecomesSeveralNames) {
    std::string line(79, 'n');
    line += "=8\n";
    const auto entries = ParseNamesText(line);
    ASSERT_EQ(entries.size(), 0u);  // piece 1: name without number; piece 2: "8" alone
    const auto two = ParseNamesText(std::string(77, 'n') + "=8" + "m=9\n");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].name, std::string(77, 'n'));
    EXPECT_EQ(two[0].id, 8);
    EXPECT_EQ(two[1].name, "m");
    EXPECT_EQ(two[1].id, 9);
}

TEST(NamesText, NulKeepsThePieceLength) {
    // fgets reads past a NUL up to the line feed; the text only sees the bytes before it.
    const auto entries = ParseNamesText("a=1\0b=2\nc=3\n"s);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a");
    EXPECT_EQ(entries[1].name, "c");
}

TEST(FaceNameIndex, ANamesListNamesFacesByIdTheLastNameWinning) {
    FaceNameIndex names;
    names.Set(ParseNamesText("a=7\nb=7\nc=0\nd=-1\ne=11\nf=10\ng=1\n\xC7=2\n"), 10);
    EXPECT_EQ(names.Name(7), "b");
    EXPECT_EQ(names.Name(10), "f");
    EXPECT_EQ(names.Name(1), "g");
    EXPECT_EQ(names.Name(2), "\xC7");
    for (int id : {3, 4, 5, 6, 8, 9, 11}) EXPECT_TRUE(names.Name(id).empty()) << id;

    // The largest and smallest ids name nothing, in a file of no faces or of three.
    for (int count : {0, 3}) {
        names.Set({{"x", 1}, {"y", 2147483647}, {"z", std::numeric_limits<std::int32_t>::min()}},
                  count);
        EXPECT_EQ(names.Names().size(), count == 0 ? 0u : 1u) << count;
        EXPECT_TRUE(names.Name(2147483647).empty()) << count;
    }
}

TEST(ReadNamesFile, MissingFolderAndEmpty) {
    test::TempFolder folder;
    auto missing = ReadNamesFile(folder.file("MarvData.txt"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), NamesFileError::CannotOpen);

    std::filesystem::create_directory(folder.path() / "dir.txt");
    auto directory = ReadNamesFile(folder.file("dir.txt"));
    ASSERT_FALSE(directory.ok());
    EXPECT_EQ(directory.error(), NamesFileError::CannotOpen);

    test::WriteText(folder.file("empty.txt"), "");
    auto empty = ReadNamesFile(folder.file("empty.txt"));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().empty());
}

#ifdef _WIN32
TEST(ReadNamesFile, FileHeldByAnotherProgramCannotBeOpened) {
    test::TempFolder folder;
    const std::string path = folder.file("MarvData.txt");
    test::WriteText(path, "a=1\n");
    const test::FileHeldByAnotherProgram holder(path);
    ASSERT_TRUE(holder.held());
    auto read = ReadNamesFile(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), NamesFileError::CannotOpen);
}
#else
TEST(ReadNamesFile, UnreadableFileCannotBeOpened) {
    test::TempFolder folder;
    const std::string path = folder.file("MarvData.txt");
    test::WriteText(path, "a=1\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const int outcome = test::RunUnprivileged([&] {
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {  // the precondition
            std::fclose(file);
            return test::kChildPreconditionFailed;
        }
        auto read = ReadNamesFile(path);
        return !read.ok() && read.error() == NamesFileError::CannotOpen ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0) << test::DescribeChildExit(outcome);
}
#endif

TEST(ReadNamesFile, RawBytesInFileOrder) {
    test::TempFolder folder;
    std::string text = "\xB0\xA1=1\r\nKen = 2\nRyu=2\nlast=3";
    for (int i = 0; i < 20000; ++i) text += "\nn" + std::to_string(i) + "=" + std::to_string(i + 4);
    test::WriteText(folder.file(std::string(kNamesFileName)), text);
    auto read = ReadNamesFile(folder.file(std::string(kNamesFileName)));
    ASSERT_TRUE(read.ok());
    const auto& entries = read.value();
    ASSERT_EQ(entries.size(), 20004u);
    EXPECT_EQ(entries[0].name, "\xB0\xA1");
    EXPECT_EQ(entries[0].id, 1);
    EXPECT_EQ(entries[2].name, "Ryu");
    EXPECT_EQ(entries[3].name, "last");
    EXPECT_EQ(entries[3].id, 3);
    EXPECT_EQ(entries.back().name, "n19999");
    EXPECT_EQ(entries.back().id, 20003);

    FaceNameIndex names;
    names.Set(entries, 5);
    EXPECT_EQ(names.Name(1), "\xB0\xA1");
    EXPECT_EQ(names.Name(2), "Ryu");
    EXPECT_EQ(names.Name(4), "n0");
    EXPECT_EQ(names.Name(5), "n1");
}

TEST(FaceNameIndex, NamesAreLookedUpByIdLaterEntriesWinAndUnknownIdsNameNothing) {
    FaceNameIndex names;
    names.Set({{"Kim", 1}, {"Lee", 3}, {"Park", 1}, {"Far", 4}, {"Zero", 0}, {"Neg", -2}}, 3);
    EXPECT_EQ(names.Name(1), "Park");
    EXPECT_EQ(names.Name(2), "");
    EXPECT_EQ(names.Name(3), "Lee");
    EXPECT_EQ(names.Name(4), "");
    EXPECT_EQ(names.Name(0), "");
    EXPECT_EQ(names.Names().size(), 2u);
}

}  // namespace
}  // namespace marvkao
