// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot tool still runs: it writes a PNG of the editor window at the window's size,
// showing the face it selects.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "screenshot/silent_prompts.h"
#include "support/temp_folder.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace {

TEST(ScreenshotToolTest, WritesTheEditorWindowWithItsSelectionAsPng) {
    marvkao::test::TempFolder temp;
    const QString output = QString::fromStdString(temp.file("editor.png"));

    QProcess tool;
    tool.start(QStringLiteral(MARVKAO_SCREENSHOT_TOOL), {output});
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the tool did not end";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QImage shot(output);
    ASSERT_FALSE(shot.isNull()) << "no PNG at " << output.toStdString();
    SilentPrompts prompts;
    const CFaceEditorDlg dialog(prompts);
    EXPECT_EQ(shot.size(), dialog.size());

    // The tool selects slot 7: its frame runs on the tile's left margin.
    const QRect cell = face_grid::CellRect(7);
    // The exact colour also shows that nothing was painted over the grid.
    EXPECT_EQ(shot.pixelColor(cell.left() - 2, cell.center().y()), QColor(255, 10, 10));
}

// --language en: the same window in English (the README's second picture); the grid is the same,
// the buttons' texts differ; a language without a translation is refused.
TEST(ScreenshotToolTest, ShootsTheWindowInAnotherLanguage) {
    marvkao::test::TempFolder temp;
    const auto shoot = [&](const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(MARVKAO_SCREENSHOT_TOOL), arguments);
        EXPECT_TRUE(tool.waitForFinished(60000)) << "the tool did not end";
        return tool.exitCode();
    };
    const QString korean = QString::fromStdString(temp.file("ko.png"));
    const QString english = QString::fromStdString(temp.file("en.png"));
    ASSERT_EQ(shoot({korean}), 0);
    ASSERT_EQ(shoot({QStringLiteral("--language"), QStringLiteral("en"), english}), 0);
    const QImage koreanShot(korean);
    const QImage englishShot(english);
    ASSERT_EQ(koreanShot.size(), englishShot.size());
    EXPECT_EQ(koreanShot.copy(face_grid::CellRect(0)), englishShot.copy(face_grid::CellRect(0)));
    EXPECT_NE(koreanShot, englishShot);
    EXPECT_NE(shoot({QStringLiteral("--language"), QStringLiteral("xx"),
                     QString::fromStdString(temp.file("xx.png"))}),
              0);
}

}  // namespace
