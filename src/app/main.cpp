// SPDX-License-Identifier: GPL-3.0-or-later
// MarvKaoEdit: runs the face editor window once and ends when it closes.
#include <QApplication>
#include <QtGlobal>

#include "app/face_editor_app.h"
#include "common/version.h"
#include "ui/editor_language.h"
#include "ui/korean_font_fallback.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // English or Korean as the user's language says. A translation that cannot be loaded (Qt's
    // Korean is a separate package) leaves the texts as they are; the run goes on and says so.
    if (!InstallLanguage(application, LanguageFor(QLocale::system()))) {
        qWarning("MarvKaoEdit: the translation for the user's language could not be loaded");
    }
    QApplication::setApplicationVersion(QString::fromLatin1(
        marvkao::kVersion.data(), static_cast<qsizetype>(marvkao::kVersion.size())));
    QApplication::setWindowIcon(ProgramIcon());
    InstallKoreanFontFallback();

    CFaceEditorApp faceEditorApp;
    faceEditorApp.InitInstance();
    return 0;
}
