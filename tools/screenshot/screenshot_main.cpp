// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao-screenshot [--language LANG] OUTPUT.png: starts the editor window on a freshly written
// demo game under the offscreen platform, moves to page 2, selects a face and saves the window as
// a PNG. The window speaks Korean, its source language, or LANG ("en") when given.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <string_view>

#include "screenshot/demo_session.h"
#include "screenshot/silent_prompts.h"
#include "settings/program_folder.h"
#include "ui/editor_language.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"
#include "ui/korean_font_fallback.h"
#include "ui/program_icon.h"

namespace {

constexpr int kShownPage = 2;
constexpr int kSelectedSlot = 7;

void ClickButton(CFaceEditorDlg& dialog, const char* objectName) {
    if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(objectName))) {
        button->click();
    }
}

void ClickFace(CFaceEditorDlg& dialog, int slot) {
    const QPointF local = face_grid::CellRect(slot, dialog.GridRatio()).center();
    const QPointF global = dialog.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
}

// Painting counts the faces of a page, which the page buttons and clicks rely on: paint after
// each step as the window system would.
void PaintNow(CFaceEditorDlg& dialog) {
    QCoreApplication::processEvents();
    dialog.grab();
}

QImage ShootLivedInDialog(UserPrompts& prompts) {
    CFaceEditorDlg dialog(prompts);
    dialog.show();
    PaintNow(dialog);
    for (int page = 1; page < kShownPage; ++page) {
        ClickButton(dialog, "IDC_NEXT_PAGE");
        PaintNow(dialog);
    }
    ClickFace(dialog, kSelectedSlot);
    PaintNow(dialog);
    return dialog.grab().toImage();
}

int Fail(const char* what) {
    std::fprintf(stderr, "marvkao-screenshot: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withLanguage = argc == 4 && std::string_view(argv[1]) == "--language";
    if (argc != 2 && !withLanguage) {
        std::fprintf(stderr, "usage: marvkao-screenshot [--language LANG] OUTPUT.png\n");
        return 2;
    }
    const char* output = argv[argc - 1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    InstallKoreanFontFallback();
    if (withLanguage && !InstallLanguage(application, QString::fromLatin1(argv[2]))) {
        return Fail("cannot load the translation of that language");
    }

    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return Fail("cannot create a temporary folder");
    }
    const auto session = marvkao::demo::PrepareDemoSession(scratch.path().toStdString());
    if (!session) {
        return Fail("cannot write the demo game and its settings");
    }
    marvkao::SetProgramFolderForTesting(session.value().programFolder);
    // The user's own state (drafts left by a run of the editor) stays out of the picture.
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("state"))));

    SilentPrompts prompts;
    const QImage shot = ShootLivedInDialog(prompts);
    if (prompts.MessageCount() > 0 || prompts.QuestionCount() > 0) {
        std::fprintf(stderr, "marvkao-screenshot: the editor asked or complained: %s\n",
                     qPrintable(prompts.LastMessage()));
        return 1;
    }
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(output), "PNG")) {
        return Fail("cannot write the picture");
    }
    std::printf("%s: %d x %d\n", output, shot.width(), shot.height());
    return 0;
}
