// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run a real QApplication on the offscreen platform, so they need no display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's state (draft journals) never goes to the user's own folders; the editor
    // fixture gives every test a folder of its own on top of this.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
