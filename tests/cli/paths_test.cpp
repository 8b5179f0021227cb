// SPDX-License-Identifier: GPL-3.0-or-later
// File names reach the system as the bytes the user typed, whatever their encoding: UTF-8,
// code page 949 (Korean names from older systems), bytes that are no text at all. Every
// command that opens or writes a file is run on such names, and the folder afterwards holds
// exactly the names given, no others (no U+FFFD stand-ins).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "cli_fixtures.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().native());
    }
    return names;
}

struct NameCase {
    const char* encoding;
    std::string stem;
};

TEST(CliPaths, EveryCommandUsesTheBytesOfTheNameAsGiven) {
    const NameCase cases[] = {
        {"UTF-8", "\xED\x95\x9C\xEA\xB8\x80"},   // 한글
        {"code page 949", "\xC7\xD1"},           // 한
        {"code page 949, another", "\xB0\xA1"},  // 가
        {"no text at all", "\xFF\xFE\x80"},
    };
    const std::vector<std::uint8_t> faceBytes = FaceFileBytes(20);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.encoding);
        TempFolder folder;
        const auto at = [&](const std::string& suffix) { return folder.file(c.stem + suffix); };
        WriteAllBytes(at(".MV"), faceBytes);
        WriteText(at(".txt"), "Orin=1\n");
        // A decoy with the name a lossy decoding would give: it must never be read.
        WriteAllBytes(folder.file("\xEF\xBF\xBD.MV"), FaceFileBytes(3));

        const std::vector<std::vector<std::string>> runs = {
            {"list", at(".MV"), "--names", at(".txt")},
            {"export", at(".MV"), "1", at(".png")},
            {"export", at(".MV"), "2", at(".bmp")},
            {"export", at(".MV"), "--page", "1", at("-faces")},
            {"convert", at(".png"), at("-converted.bmp")},
            {"import", at(".MV"), "5", at(".bmp")},
            {"import", at(".MV"), "6", at(".png"), "--map"},
            {"sheet", at(".MV"), at("-sheet.png"), "--names", at(".txt"), "--ids", "1-3"},
            {"restore", at(".MV"), "6", "--from", at(".MV.bak")},
        };
        for (const auto& arguments : runs) {
            const CliRun run = RunMarvkao(arguments);
            EXPECT_TRUE(Succeeded(run)) << arguments[0] << " " << arguments[1];
            // The messages quote the name with its bytes as given.
            if (!run.out.empty() && arguments[0] != "list") {
                EXPECT_NE(run.out.find(c.stem), std::string::npos) << run.out;
            }
        }
        const CliRun diff = RunMarvkao({"diff", at(".MV"), "--png", at("-diff.png")});
        EXPECT_EQ(diff.exitCode, 1) << diff.err;
        EXPECT_EQ(LinesOf(diff.out).size(), 2u) << diff.out;  // face 5, and the picture drawn
        EXPECT_TRUE(diff.out.starts_with("face 5 (page 1, slot 4): ")) << diff.out;
        const CliRun against = RunMarvkao({"diff", at(".MV.bak"), "--against", at(".MV.bak")});
        EXPECT_EQ(against.exitCode, 0) << against.err;

        const std::set<std::string> expected = {c.stem + ".MV",
                                                c.stem + ".MV.bak",
                                                c.stem + ".txt",
                                                c.stem + ".png",
                                                c.stem + ".bmp",
                                                c.stem + "-faces",
                                                c.stem + "-converted.bmp",
                                                c.stem + "-sheet.png",
                                                c.stem + "-diff.png",
                                                "\xEF\xBF\xBD.MV"};
        EXPECT_EQ(NamesIn(folder.path()), expected);
        EXPECT_EQ(NamesIn(folder.path() / PathFromUtf8(c.stem + "-faces")).size(), 15u);
        // Face 5 holds face 2 now (a bitmap taken by index), face 6 was restored.
        const std::vector<std::uint8_t> now = ReadAllBytes(at(".MV"));
        EXPECT_EQ(RecordOf(now, 5), RecordOf(faceBytes, 2));
        EXPECT_EQ(RecordOf(now, 6), RecordOf(faceBytes, 6));
        EXPECT_EQ(ReadAllBytes(at(".MV.bak")), faceBytes);
    }
}

// A name that cannot be opened is quoted as given in the one-line refusal, with the system's
// reason; a line end in it is written as \n so that the refusal stays one line.
TEST(CliPaths, RefusalsQuoteTheNameOnOneLine) {
    TempFolder folder;
    const std::string missing = folder.file("\xC7\xD1\nname.png");
    EXPECT_TRUE(FailedWithOneLine(RunMarvkao({"convert", missing, folder.file("o.bmp")}),
                                  "cannot open the picture '" + folder.file("\xC7\xD1") +
                                      "\\nname.png': No such file or directory"));
}

}  // namespace
}  // namespace marvkao::test
