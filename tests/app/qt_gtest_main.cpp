// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the GoogleTest cases inside a QApplication on the offscreen platform, with the Korean font
// fallback the program itself installs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/korean_font_fallback.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The editor's state (draft journals) never goes to the user's own folders.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication application(argc, argv);
    InstallKoreanFontFallback();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
