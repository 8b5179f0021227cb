// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's identity as desktops see it and what its command line asks for.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/application_identity.h"

namespace {

// One name (the window class, as the desktop entry's StartupWMClass says), the desktop entry's
// id and one version.
TEST(ApplicationIdentity, MatchesTheDesktopEntry) {
    SetApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("MarvKaoEdit"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.marvkao.MarvKaoEdit"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
}

TEST(EditorArguments, AtMostOnePathAndTheUsualOptions) {
    struct Case {
        std::vector<std::string> arguments;
        const char* path;        // StartPath expected, or nullptr
        bool failed;             // PrintAndExit expected: as a failure
        const char* textStarts;  // PrintAndExit expected: how its text starts
    };
    const Case cases[] = {
        {{}, "", false, nullptr},
        {{"/games/marv"}, "/games/marv", false, nullptr},
        {{"KAODATA.MV"}, "KAODATA.MV", false, nullptr},
        {{"--", "--odd-name.png"}, "--odd-name.png", false, nullptr},
        {{"-"}, "-", false, nullptr},
        {{"\xC1\xFE"}, "\xC1\xFE", false, nullptr},  // bytes that are no UTF-8 stay as they are
        {{"--version"}, nullptr, false, "MarvKaoEdit 1.0.0.1"},
        {{"--help"}, nullptr, false, "사용법: MarvKaoEdit [게임 폴더 | 얼굴 파일 | 그림 파일]"},
        {{"a", "b"}, "a", false, nullptr},  // several files from a desktop: the first
        {{"--frobnicate"}, nullptr, true, "알 수 없는 옵션: --frobnicate"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseEditorArguments(c.arguments);
        if (c.path != nullptr) {
            ASSERT_TRUE(std::holds_alternative<StartPath>(parsed)) << c.path;
            EXPECT_EQ(std::get<StartPath>(parsed).path, c.path);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<PrintAndExit>(parsed)) << c.textStarts;
        const PrintAndExit& exit = std::get<PrintAndExit>(parsed);
        EXPECT_EQ(exit.failed, c.failed) << c.textStarts;
        EXPECT_TRUE(exit.text.startsWith(QString::fromUtf8(c.textStarts)))
            << exit.text.toStdString();
    }
}

}  // namespace
