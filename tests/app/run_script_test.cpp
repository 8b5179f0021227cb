// SPDX-License-Identifier: GPL-3.0-or-later
// run.sh's own steps, run by bash on a temporary copy of the build's tools: the demo game with
// settings written only when there are none, and the start without a display, which must leave a
// picture of the editor showing the demo faces and end successfully.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "demo/demo_faces.h"
#include "imageio/face_qimage.h"
#include "settings/settings_file.h"
#include "support/temp_folder.h"
#include "ui/face_grid_geometry.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    int exitCode = -1;
    QString output;
};

// A build folder in `root` holding copies of the tools run.sh calls after building.
fs::path CopyOfBuild(const fs::path& root) {
    const fs::path bin = root / "build" / "bin";
    fs::create_directories(bin);
    for (const char* tool : {MARVKAO_MAKE_DEMO_GAME, MARVKAO_SCREENSHOT_TOOL}) {
        fs::copy_file(tool, bin / fs::path(tool).filename());
    }
    return root / "build";
}

// Sources run.sh and runs `steps` in `folder`, as on a machine without a display.
ScriptRun RunSteps(const fs::path& folder, const QString& steps) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess bash;
    bash.setProcessEnvironment(environment);
    bash.setWorkingDirectory(QString::fromStdString(folder.string()));
    bash.setProcessChannelMode(QProcess::MergedChannels);
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("source \"$1\" && ") + steps,
                QStringLiteral("bash"), QStringLiteral(MARVKAO_RUN_SCRIPT)});
    if (!bash.waitForFinished(120000)) {
        bash.kill();
        bash.waitForFinished();
        return {};
    }
    const int exitCode = bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1;
    return {exitCode, QString::fromLocal8Bit(bash.readAll())};
}

QImage DemoFace(int id) {
    const auto& file = marvkao::demo::kDemoFaceFiles[0];
    return marvkao::FaceToQImage(marvkao::demo::DrawDemoFace(id, file.seed))
        .convertToFormat(QImage::Format_RGB32);
}

TEST(RunScript, WithoutADisplayItSavesAPictureOfTheEditorOnTheDemoFacesAndEndsWell) {
    marvkao::test::TempFolder temp;
    const fs::path build = CopyOfBuild(temp.path());

    const ScriptRun run =
        RunSteps(temp.path(), QStringLiteral("write_demo_game build && start_editor build"));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const fs::path picture = build / "editor-screenshot.png";
    EXPECT_TRUE(run.output.contains(QString::fromStdString(picture.string())))
        << "the script does not say where the picture is:\n"
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("desktop"))) << run.output.toStdString();

    const QImage shot =
        QImage(QString::fromStdString(picture.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull()) << "no picture at " << picture;
    // The picture shows page 2 of the first face file: faces 16, 17, ... in the grid.
    for (const int slot : {0, 4, 14}) {
        EXPECT_EQ(shot.copy(face_grid::CellRect(slot)), DemoFace(16 + slot)) << "slot " << slot;
    }
}

TEST(RunScript, SettingsPointAtTheDemoGameOnlyWhenThereAreNoneYet) {
    struct Case {
        const char* what;
        const char* existingSettings;  // nullptr: no settings file
    };
    const Case cases[] = {
        {"no settings file", nullptr},
        {"the user's own game folder", "; mine\r\n[GENERAL]\r\nMarvPath=/home/me/Marvolen\r\n"},
        {"an empty game folder (the first-start question comes again)", "[GENERAL]\nMarvPath=\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        marvkao::test::TempFolder temp;
        const fs::path build = CopyOfBuild(temp.path());
        const std::string settings = (build / "bin" / "MarvKao.ini").string();
        if (c.existingSettings) marvkao::test::WriteText(settings, c.existingSettings);

        const ScriptRun run = RunSteps(temp.path(), QStringLiteral("write_demo_game build"));
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QStringLiteral("MarvKao.ini"))) << run.output.toStdString();

        const std::vector<std::uint8_t> bytes = marvkao::test::ReadAllBytes(settings);
        if (c.existingSettings) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.existingSettings);
            continue;
        }
        const std::string gameFolder = marvkao::ReadSetting(
            marvkao::kGeneralSection, marvkao::kGameFolderKey, settings, std::string());
        EXPECT_TRUE(fs::equivalent(gameFolder, build / "demo-game")) << gameFolder;
        EXPECT_TRUE(fs::exists(fs::path(gameFolder) / "KAODATA.MV"));
        EXPECT_TRUE(fs::exists(build / "bin" / "MarvData.txt"));
    }
}

}  // namespace
