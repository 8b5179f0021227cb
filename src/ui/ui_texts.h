#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

#include "common/version.h"

// The fixed texts of the editor window, translated in the context "ui_text"; the Korean texts
// are the source texts.
namespace ui_text {

// `sourceText` marked with QT_TRANSLATE_NOOP("ui_text", ...) so that lupdate finds it.
inline QString Tr(const char* sourceText) {
    return QCoreApplication::translate("ui_text", sourceText);
}

// A text with a count in it: "%n" stands for the count, and a translation gives each plural form.
// Counts here are pixels of one face (at most 5120).
inline QString TrCount(const char* sourceText, std::size_t count) {
    return QCoreApplication::translate("ui_text", sourceText, nullptr, static_cast<int>(count));
}

// The caption names the version of the project() line, major and minor ("v1.0").
inline QString DialogCaption() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "Marvolen 얼굴 에디터 v%1"))
        .arg(QString::fromLatin1(marvkao::kShortVersion.data(),
                                 static_cast<qsizetype>(marvkao::kShortVersion.size())));
}
inline QString MessageCaption() { return Tr(QT_TRANSLATE_NOOP("ui_text", "Marvolen 얼굴 에디터")); }

inline QString GameFolderNotStored() {
    return Tr(QT_TRANSLATE_NOOP(
        "ui_text",
        "설정 파일에 게임 폴더를 저장하지 못했습니다. 이 폴더는 이번 실행에만 쓰입니다."));
}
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

// The stored game folder is a file or cannot be read (at start).
inline QString GameFolderUnusable() {
    return Tr(QT_TRANSLATE_NOOP(
        "ui_text",
        "게임 폴더를 읽을 수 없습니다. \"게임 폴더 바꾸기...\"로 다른 폴더를 고르세요."));
}

// The lines under a failed file's message: why, when it was not the system that said so, and
// what became of the face file.
inline QString NothingWritten() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "파일에는 아무것도 쓰지 않았습니다."));
}
inline QString FaceDamaged(int id) {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "얼굴 %1 이(가) 온전하지 않습니다.")).arg(id);
}
inline QString NotAFolder() { return Tr(QT_TRANSLATE_NOOP("ui_text", "폴더가 아닙니다.")); }
inline QString BackupEmpty() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "백업 파일이 비어 있습니다."));
}
inline QString BackupShorter() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "백업 파일이 얼굴 파일보다 짧습니다."));
}
inline QString BackupIsLink() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "백업 파일이 심볼릭 링크입니다."));
}
inline QString BackupIsFolder() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "백업 파일 이름이 폴더입니다."));
}
inline QString BackupIsSpecial() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "백업 파일이 파이프나 장치입니다."));
}
inline QString BackupIsTheFile() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "백업 파일이 얼굴 파일 자신입니다."));
}
inline QString BackupNotEqual() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "만든 백업 파일이 얼굴 파일과 다릅니다."));
}

// Undo and redo refused: the face file no longer holds what the step expects there.
inline QString UndoRefusedFileChanged() {
    return Tr(
        QT_TRANSLATE_NOOP("ui_text", "파일이 다른 프로그램에서 바뀌어 실행 취소할 수 없습니다."));
}
inline QString RedoRefusedFileChanged() {
    return Tr(
        QT_TRANSLATE_NOOP("ui_text", "파일이 다른 프로그램에서 바뀌어 다시 실행할 수 없습니다."));
}

// Closing the editor while the working picture holds drawing not yet written to the face file.
inline QString UnwrittenDrawingQuestion() {
    return Tr(QT_TRANSLATE_NOOP(
        "ui_text", "그린 그림이 아직 얼굴 파일에 쓰이지 않았습니다. 그래도 닫겠습니까?"));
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
    return TrCount(
        QT_TRANSLATE_N_NOOP("ui_text", "%n개의 픽셀을 가장 가까운 얼굴 색으로 바꾸었습니다."),
        count);
}
inline QString UnsetPixels(std::size_t count) {
    return TrCount(
        QT_TRANSLATE_N_NOOP("ui_text",
                            "그림 파일이 비워 둔 %n개의 픽셀은 그 파일의 0번 색으로 채웠습니다."),
        count);
}

}  // namespace ui_text
