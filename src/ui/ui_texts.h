#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

// The fixed texts of the editor window, translated in the context "ui_text"; the Korean texts
// are the source texts.
namespace ui_text {

// `sourceText` marked with QT_TRANSLATE_NOOP("ui_text", ...) so that lupdate finds it.
inline QString Tr(const char* sourceText) {
    return QCoreApplication::translate("ui_text", sourceText);
}

inline QString DialogCaption() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "Marvolen 얼굴 에디터 v1.0"));
}
inline QString MessageCaption() { return Tr(QT_TRANSLATE_NOOP("ui_text", "Marvolen 얼굴 에디터")); }

inline QString NamesReadFailed() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "파일 읽기에 실패 했습니다."));
}
inline QString UnsupportedFormat() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "지원되지 않는 포맷입니다."));
}
inline QString UnsupportedImage() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "지원되지 않는 포맷의 이미지입니다."));
}
inline QString SaveFailed() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "파일 저장에 실패 했습니다."));
}

inline QString BitmapFilter() { return Tr(QT_TRANSLATE_NOOP("ui_text", "비트맵 파일(*.bmp)")); }
inline QString ChooseGameFolderTitle() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "Marvolen가 설치된 디렉토리를 선택하세요"));
}

// The picture files of the picture commands (their menu texts are those of EditorActions).
inline QString PictureSaveFilter() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "비트맵 파일(*.bmp);;PNG 파일(*.png)"));
}
inline QString PictureOpenFilter() {
    return Tr(
        QT_TRANSLATE_NOOP("ui_text", "그림 파일(*.png *.bmp *.gif *.jpg *.jpeg);;모든 파일(*)"));
}
inline QString PictureReadFailed() { return NamesReadFailed(); }
inline QString WrongPictureSize(int width, int height) {
    return Tr(QT_TRANSLATE_NOOP("ui_text",
                                "그림의 크기가 %1 × %2입니다. 64 × 80 크기의 그림이 필요합니다."))
        .arg(width)
        .arg(height);
}
inline QString ApproximatedPixels(std::size_t count) {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "%1개의 픽셀을 가장 가까운 얼굴 색으로 바꾸었습니다."))
        .arg(static_cast<qulonglong>(count));
}

}  // namespace ui_text
