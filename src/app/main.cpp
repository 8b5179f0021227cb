// MarvKaoEdit: runs the face editor window once and ends when it closes.
#include <QApplication>

#include "app/face_editor_app.h"
#include "common/version.h"
#include "ui/korean_font_fallback.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(
        marvkao::kVersion.data(), static_cast<qsizetype>(marvkao::kVersion.size())));
    QApplication::setWindowIcon(ProgramIcon());
    InstallKoreanFontFallback();

    CFaceEditorApp faceEditorApp;
    faceEditorApp.InitInstance();
    return 0;
}
