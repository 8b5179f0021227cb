// SPDX-License-Identifier: GPL-3.0-or-later
// MarvKaoEdit [GAMEDIR | FACEFILE | PICTURE]: runs the face editor window once and ends when it
// closes.
#include <QApplication>
#include <QtGlobal>
#include <cstdio>

#include "app/application_identity.h"
#include "app/face_editor_app.h"
#include "common/platform.h"
#include "ui/editor_language.h"
#include "ui/korean_font_fallback.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetApplicationIdentity();
    // Korean, or a translation, as the user's language says (editor_language.h). A translation
    // that cannot be loaded (Qt's Korean is a separate package) leaves the texts as they are; the
    // run goes on and says so.
    if (!InstallLanguage(application, LanguageFor(QLocale::system()))) {
        qWarning("MarvKaoEdit: the translation for the user's language could not be loaded");
    }
    InstallKoreanFontFallback();

    // Qt has taken its own options out of argv; a path stays the bytes the user gave.
    const auto parsed = ParseEditorArguments(marvkao::platform::CommandLineArguments(argc, argv));
    if (const auto* exit = std::get_if<PrintAndExit>(&parsed)) {
        std::fputs(exit->text.toLocal8Bit().constData(), exit->failed ? stderr : stdout);
        return exit->failed ? 2 : 0;
    }

    CFaceEditorApp faceEditorApp;
    faceEditorApp.SetStartPath(std::get<StartPath>(parsed).path);
    faceEditorApp.InitInstance();
    return 0;
}
