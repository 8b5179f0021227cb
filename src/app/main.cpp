// MarvKaoEdit: runs the face editor window once and ends when it closes.
#include <QApplication>

#include "app/face_editor_app.h"
#include "ui/korean_font_fallback.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    QApplication::setWindowIcon(ProgramIcon());
    InstallKoreanFontFallback();

    CFaceEditorApp faceEditorApp;
    faceEditorApp.InitInstance();
    return 0;
}
