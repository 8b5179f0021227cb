// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the BMP test suite through "import" (strict), "import --map" and "convert", each
// run twice with glibc filling the heap with other bytes: a refusal is one line and leaves every
// file as it was, an acceptance writes exactly face 5 after the backup copy (or the converted
// picture), and nothing the program says or writes depends on the heap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "picture/face_backup.h"
#include "support/bmp_suite.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

constexpr int kFaceCount = 7;
constexpr int kImportedFace = 5;
constexpr int kFirstFill = 0x11;
constexpr int kSecondFill = 0xEE;

// What one run said and left behind.
struct Outcome {
    CliRun run;
    std::vector<std::uint8_t> written;  // the face file, or the converted picture
    bool backupMade = false;
    bool operator==(const Outcome& other) const {
        return run.exitCode == other.run.exitCode && run.out == other.run.out &&
               run.err == other.run.err && written == other.written &&
               backupMade == other.backupMade;
    }
};

std::string Describe(const Outcome& outcome) {
    return "exit " + std::to_string(outcome.run.exitCode) + ", out: " + outcome.run.out +
           ", err: " + outcome.run.err;
}

bool OnlyRecordChanged(const std::vector<std::uint8_t>& before,
                       const std::vector<std::uint8_t>& after, int id) {
    if (before.size() != after.size()) return false;
    const std::size_t start = static_cast<std::size_t>(id - 1) * kPlanarFaceBytes;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool inRecord = i >= start && i < start + kPlanarFaceBytes;
        if (!inRecord && before[i] != after[i]) return false;
    }
    return true;
}

std::uint32_t CompressionField(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    if (bytes.size() < 34) return 0xFFFFFFFF;
    return static_cast<std::uint32_t>(bytes[30] | (bytes[31] << 8) | (bytes[32] << 16) |
                                      (static_cast<std::uint32_t>(bytes[33]) << 24));
}

class BmpSuiteCli : public ::testing::TestWithParam<std::string> {
protected:
    Outcome Import(bool map, int heapFill) {
        WriteAllBytes(m_faceFile, m_original);
        std::filesystem::remove(BackupPathFor(m_faceFile));
        std::vector<std::string> arguments = {"import", m_faceFile, std::to_string(kImportedFace),
                                              m_picture};
        if (map) arguments.push_back("--map");
        Outcome outcome{RunMarvkao(arguments, {.heapFill = heapFill}), ReadAllBytes(m_faceFile),
                        std::filesystem::exists(BackupPathFor(m_faceFile))};
        return outcome;
    }

    Outcome Convert(int heapFill) {
        std::filesystem::remove(m_converted);
        CliRun run = RunMarvkao({"convert", m_picture, m_converted}, {.heapFill = heapFill});
        std::vector<std::uint8_t> written;
        if (std::filesystem::exists(m_converted)) written = ReadAllBytes(m_converted);
        return {run, written, false};
    }

    // Refused with one line and nothing written, or face 5 alone written after the backup.
    void CheckImport(const Outcome& outcome) {
        if (outcome.run.exitCode != 0) {
            EXPECT_TRUE(FailedWithOneLine(outcome.run, m_picture)) << Describe(outcome);
            EXPECT_EQ(outcome.written, m_original) << "a refused import wrote the face file";
            EXPECT_FALSE(outcome.backupMade) << "a refused import made a backup";
            return;
        }
        EXPECT_TRUE(Succeeded(outcome.run)) << Describe(outcome);
        EXPECT_EQ(LinesOf(outcome.run.out).size(), 1u) << outcome.run.out;
        EXPECT_TRUE(OnlyRecordChanged(m_original, outcome.written, kImportedFace));
        EXPECT_TRUE(outcome.backupMade);
        EXPECT_EQ(ReadAllBytes(BackupPathFor(m_faceFile)), m_original);
    }

    TempFolder m_folder;
    const std::string m_faceFile = m_folder.file("KAODATA.MV");
    const std::string m_converted = m_folder.file("converted.bmp");
    const std::string m_picture = BmpSuitePath(GetParam());
    const std::vector<std::uint8_t> m_original = FaceFileBytes(kFaceCount);
};

TEST_P(BmpSuiteCli, ImportAndConvertRefuseOrWriteTheSameWhateverTheHeapHeld) {
    for (const bool map : {false, true}) {
        SCOPED_TRACE(map ? "import --map" : "import");
        const Outcome first = Import(map, kFirstFill);
        CheckImport(first);
        const Outcome second = Import(map, kSecondFill);
        EXPECT_EQ(first, second) << Describe(first) << "\nthen\n" << Describe(second);
        if (!map && first.run.exitCode == 0) {
            EXPECT_EQ(CompressionField(m_picture), 0u) << "compressed bytes taken as pixels";
        }
    }
    SCOPED_TRACE("convert");
    const Outcome first = Convert(kFirstFill);
    if (first.run.exitCode == 0) {
        EXPECT_TRUE(Succeeded(first.run)) << Describe(first);
        EXPECT_FALSE(first.written.empty());
    } else {
        EXPECT_TRUE(FailedWithOneLine(first.run, m_picture)) << Describe(first);
        EXPECT_TRUE(first.written.empty()) << "a refused conversion wrote a picture";
    }
    const Outcome second = Convert(kSecondFill);
    EXPECT_EQ(first, second) << Describe(first) << "\nthen\n" << Describe(second);
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BmpSuiteCli, ::testing::ValuesIn(BmpSuiteFiles()), TestName);
// Without the suite the table above is empty; the test below says why (skipped, or failed in CI).
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BmpSuiteCli);

TEST(BmpSuiteCliFiles, LieBesideTheCheckout) { MARVKAO_NEED_BMPSUITE(); }

}  // namespace
}  // namespace marvkao::test
