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

}  // namespace
