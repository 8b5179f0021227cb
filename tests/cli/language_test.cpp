// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a run: everything a command prints (results, help, refusals, the system's
// reasons) comes in one language, English under an English, C or POSIX locale and Korean under
// any other, as the locale variables choose it (LC_ALL before LC_MESSAGES before LANG).

#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <regex>
#include <sstream>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// The text without what stands in quotes (file names, the editor's Korean button texts,
// "marvkao help COMMAND"): those are the same in every language.
std::string WithoutQuoted(const std::string& text) {
    static const std::regex quoted("'[^'\\n]*'|\"[^\"\\n]*\"");
    return std::regex_replace(text, quoted, "''");
}

bool HasHangul(const std::string& text) {
    // U+AC00 ... U+D7A3 in UTF-8: EA B0 80 ... ED 9E A3; jamo (U+3131 ...) start with E3 84/E3 85.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xEA && lead <= 0xED) return true;
    }
    return false;
}

// English prose: two words of lower-case Latin letters in a row ("cannot open", "is no"), not
// counting the program and command names of a synopsis ("marvkao diff").
std::optional<std::string> EnglishProse(const std::string& text) {
    static const std::regex synopsis("marvkao [a-z]+");
    static const std::regex prose("(^|[^-A-Za-z.])([a-z]{2,} [a-z]{2,})");
    std::smatch found;
    const std::string plain = std::regex_replace(WithoutQuoted(text), synopsis, "marvkao");
    if (std::regex_search(plain, found, prose)) return found[2].str();
    return std::nullopt;
}

class CliLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFaceFiles();
        QImage wide(65, 80, QImage::Format_RGB32);
        wide.fill(Qt::white);
        ASSERT_TRUE(wide.save(QString::fromStdString(m_widePicture), "PNG"));
    }

    // A face file whose face 3 differs from its backup.
    void WriteFaceFiles() {
        WriteAllBytes(m_faces, FaceFileBytes(20));
        std::vector<std::uint8_t> original = FaceFileBytes(20);
        original[2 * kPlanarFaceBytes] ^= 0x80;
        WriteAllBytes(m_faces + ".bak", original);
    }

    TempFolder m_folder;
    const std::string m_faces = m_folder.file("KAODATA.MV");
    const std::string m_widePicture = m_folder.file("wide.png");
};

struct Locale {
    const char* variables;  // as the shell would set them
    bool english;
};

TEST_F(CliLanguage, EveryCommandSpeaksTheLocaleLanguageThroughout) {
    const Locale locales[] = {
        {"LANG=C.UTF-8", true},
        {"LANG=en_US.UTF-8", true},
        {"LANG=POSIX", true},
        {"LANG=ko_KR.UTF-8", false},
        {"LANG=fr_FR.UTF-8", false},  // no French: Korean
        {"LANG=en_US.UTF-8 LC_MESSAGES=ko_KR.UTF-8", false},
        {"LANG=ko_KR.UTF-8 LC_ALL=en_GB.UTF-8", true},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"help", "diff"},
        {"frob"},
        {"list", m_faces},
        {"list", m_faces, "--format", "xml"},
        {"export", m_faces, "21", m_folder.file("o.png")},
        {"export", m_faces, "--ids", "1-3", m_folder.file("out")},
        {"import", m_folder.file("MISSING.MV"), "1", m_widePicture},
        {"import", m_faces, "1", m_widePicture, "--map"},
        {"diff", m_faces},
        {"sheet", m_faces, m_folder.file("s.png"), "--scale", "8", "--ids", "1-20000"},
        {"restore", m_faces, "all"},
        {"name", m_folder.file("MarvData.txt"), "1", "A B"},
        {"show", m_faces},
    };
    for (const Locale& locale : locales) {
        std::vector<std::string> variables;
        std::istringstream words(locale.variables);
        for (std::string word; words >> word;) variables.push_back(word);
        for (const auto& arguments : commands) {
            SCOPED_TRACE(std::string(locale.variables) + " marvkao " + arguments.front() + " " +
                         arguments.back());
            WriteFaceFiles();  // restore writes them
            const CliRun run = RunMarvkao(arguments, WithVariables(variables));
            const std::string said = run.out + run.err;
            ASSERT_FALSE(said.empty());
            if (locale.english) {
                EXPECT_FALSE(HasHangul(WithoutQuoted(said))) << said;
            } else {
                EXPECT_TRUE(HasHangul(said)) << said;
                EXPECT_EQ(EnglishProse(said), std::nullopt) << said;
            }
        }
    }
}

TEST_F(CliLanguage, KoreanRunsKeepTheirStatusAndTheFacts) {
    const std::vector<std::string> korean = {"LANG=ko_KR.UTF-8"};
    const CliRun diff = RunMarvkao({"diff", m_faces}, WithVariables(korean));
    EXPECT_EQ(diff.exitCode, 1);
    EXPECT_EQ(diff.out, "얼굴 3(1 페이지, 2번 칸): 픽셀 1개가 다릅니다\n");

    const CliRun missing =
        RunMarvkao({"export", m_faces, "21", m_folder.file("o.bmp")}, WithVariables(korean));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err,
              "marvkao: '" + m_faces + "'에 얼굴 21이(가) 없습니다: 얼굴이 20개 있습니다\n");

    // The system's reason in Korean too, also where no Korean C library messages are installed.
    const CliRun unreadable =
        RunMarvkao({"list", m_folder.file("MISSING.MV")}, WithVariables(korean));
    // (in the C library's own Korean where its messages are installed, else in marvkao's).
    const std::string opening =
        "marvkao: 얼굴 파일 '" + m_folder.file("MISSING.MV") + "'을(를) 열 수 없습니다: ";
    ASSERT_TRUE(unreadable.err.starts_with(opening)) << unreadable.err;
    const std::string reason = unreadable.err.substr(opening.size());
    EXPECT_TRUE(HasHangul(reason)) << reason;
    EXPECT_TRUE(reason.ends_with("\n") && reason.find('\n') + 1 == reason.size()) << reason;
}

TEST_F(CliLanguage, EnglishRunsGiveCountsTheirPluralForms) {
    std::vector<std::uint8_t> twoChanged = FaceFileBytes(20);
    twoChanged[4 * kPlanarFaceBytes] ^= 0xC0;  // two pixels of face 5
    WriteAllBytes(m_faces, twoChanged);
    const CliRun diff = RunMarvkao({"diff", m_faces, "--ids", "3-5"});
    EXPECT_EQ(diff.out,
              "face 3 (page 1, slot 2): 1 pixel differs\n"
              "face 5 (page 1, slot 4): 2 pixels differ\n");
    const CliRun one = RunMarvkao({"export", m_faces, "--ids", "7", m_folder.file("one")});
    EXPECT_EQ(one.out, "exported 1 face to '" + m_folder.file("one") + "'\n");
}

}  // namespace
}  // namespace marvkao::test
