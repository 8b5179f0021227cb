// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/face_editor_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "screenshot/demo_session.h"
#include "screenshot/silent_prompts.h"
#include "settings/program_folder.h"
#include "support/temp_folder.h"
#include "ui/about_dialog.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_editor_ids.h"

namespace {

// The program folder points into a fresh temporary folder for each case.
class AppStartTest : public testing::Test {
protected:
    void SetUp() override { marvkao::SetProgramFolderForTesting(m_temp.path().string()); }

    // Points the program folder at a demo game set up inside the temporary folder.
    void UseDemoGame() {
        const auto session = marvkao::demo::PrepareDemoSession(m_temp.path().string());
        ASSERT_TRUE(session.ok());
        marvkao::SetProgramFolderForTesting(session.value().programFolder);
    }

    // Runs InitInstance; `whileRunning` is called with the main dialog once its modal run has
    // started and must close it.
    bool RunApp(const std::function<void(CFaceEditorDlg&)>& whileRunning) {
        bool sawDialog = false;
        // The first timer fires once the modal run has started; the second after the work the
        // dialog queued for itself during construction.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<CFaceEditorDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr) << "the main dialog does not run modally";
                sawDialog = true;
                whileRunning(*dialog);
            });
        });
        CFaceEditorApp app(m_prompts);
        const bool result = app.InitInstance();
        EXPECT_TRUE(sawDialog);
        return result;
    }

    static int VisibleTopLevelWidgets() {
        int visible = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            visible += widget->isVisible() ? 1 : 0;
        }
        return visible;
    }

    marvkao::test::TempFolder m_temp;
    SilentPrompts m_prompts;
};

TEST_F(AppStartTest, RunsTheEditorOnTheStoredGameFolderAndEndsWhenItCloses) {
    UseDemoGame();
    std::size_t facesLoaded = 0;
    const bool result = RunApp([&](CFaceEditorDlg& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.parentWidget(), nullptr);
        facesLoaded = dialog.FaceCount();
        dialog.close();
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(facesLoaded, 47u);  // the demo's first face file
    EXPECT_EQ(m_prompts.QuestionCount(), 0);
    EXPECT_EQ(m_prompts.MessageCount(), 0);
    EXPECT_EQ(VisibleTopLevelWidgets(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AppStartTest, WithoutAStoredFolderAsksForItAndStillEndsWhenClosed) {
    const bool result = RunApp([&](CFaceEditorDlg& dialog) {
        EXPECT_GE(m_prompts.QuestionCount(), 1) << "the folder was not asked for";
        EXPECT_TRUE(dialog.FaceCount() == 0);
        dialog.close();
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(VisibleTopLevelWidgets(), 0);
}

TEST_F(AppStartTest, AboutBoxOpensOverTheRunningEditorAndClosingTheEditorLeavesNoWindow) {
    UseDemoGame();
    bool aboutWasModalOverEditor = false;
    const bool result = RunApp([&](CFaceEditorDlg& dialog) {
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<CAboutDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr) << "no About box";
            aboutWasModalOverEditor = about->parentWidget() == &dialog;
            about->accept();
        });
        dialog.OnSysCommand(IDM_ABOUT);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        dialog.close();
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(aboutWasModalOverEditor);
    EXPECT_EQ(VisibleTopLevelWidgets(), 0);
}

}  // namespace
