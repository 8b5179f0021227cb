// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao list: where every face lies, and its name.

#include <gtest/gtest.h>

#include "cli_fixtures.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Names of faces 1, 16 and 17 in code page 949 (가람, 힣돌 with the extended Hangul C6 52) and
// the same list in UTF-8; a number beyond the faces names nothing. The list is read byte by
// byte as code page 949, where the last byte of a UTF-8 syllable can swallow an "=" right
// after it, so the UTF-8 list keeps a blank before each "=".
const std::string kCp949Names = "\xB0\xA1\xB6\xF7=1\r\n\xC6\x52\xB5\xB9 = 16\nOrin=17\nGhost=99\n";
const std::string kUtf8Names = "가람 =1\r\n힣돌 = 16\nOrin=17\nGhost=99\n";

TEST(CliList, ShowsIdPageSlotOffsetAndTheDecodedName) {
    TempFolder folder;
    WriteAllBytes(folder.file("KAODATA.MV"), FaceFileBytes(17, 100));
    for (const std::string& names : {kCp949Names, kUtf8Names}) {
        WriteText(folder.file("MarvData.txt"), names);
        const CliRun run = RunMarvkao({"list", folder.file("KAODATA.MV"), "--names",
                                       folder.file("MarvData.txt"), "--format", "tsv"});
        ASSERT_TRUE(Succeeded(run));
        const std::vector<std::string> lines = LinesOf(run.out);
        ASSERT_EQ(lines.size(), 18u);  // a header and 17 faces; the last 100 bytes make none
        EXPECT_EQ(lines[0], "id\tpage\tslot\toffset\tname");
        EXPECT_EQ(lines[1], "1\t1\t0\t0\t가람");
        EXPECT_EQ(lines[2], "2\t1\t1\t1920\t");
        EXPECT_EQ(lines[15], "15\t1\t14\t26880\t");
        EXPECT_EQ(lines[16], "16\t2\t0\t28800\t힣돌");
        EXPECT_EQ(lines[17], "17\t2\t1\t30720\tOrin");
    }
}

TEST(CliList, ListsWithoutNamesAndRefusesAMissingNamesFile) {
    TempFolder folder;
    WriteAllBytes(folder.file("KAOEX.MV"), FaceFileBytes(2));
    const CliRun plain = RunMarvkao({"list", folder.file("KAOEX.MV"), "--format", "tsv"});
    ASSERT_TRUE(Succeeded(plain));
    EXPECT_EQ(plain.out, "id\tpage\tslot\toffset\tname\n1\t1\t0\t0\t\n2\t1\t1\t1920\t\n");
    // For people: the same in aligned columns.
    const CliRun text = RunMarvkao({"list", folder.file("KAOEX.MV")});
    ASSERT_TRUE(Succeeded(text));
    EXPECT_EQ(text.out,
              "     id  page slot      offset  name\n"
              "      1     1    0           0  \n"
              "      2     1    1        1920  \n");

    EXPECT_TRUE(FailedWithOneLine(
        RunMarvkao({"list", folder.file("KAOEX.MV"), "--names", folder.file("MarvData.txt")}),
        "cannot read the names file '" + folder.file("MarvData.txt") + "'"));
}

}  // namespace
}  // namespace marvkao::test
