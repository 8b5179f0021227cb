// SPDX-License-Identifier: GPL-3.0-or-later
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

// Writing drafts found faces another program changed since their drafts began.
inline QString DraftConflictQuestion() {
    return Tr(QT_TRANSLATE_NOOP("ui_text",
                                "다른 프로그램이 이 얼굴들을 바꾸었습니다. 얼굴마다 고르십시오."));
}
inline QString WriteMineChoice() { return Tr(QT_TRANSLATE_NOOP("ui_text", "내 그림 쓰기")); }
inline QString KeepTheirsChoice() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "바뀐 얼굴 두고 초안 간직"));
}
// One face in a list: its face file, id and name.
inline QString FaceInList(const QString& file, int id, const QString& name) {
    const QString face = Tr(QT_TRANSLATE_NOOP("ui_text", "%1 %2번")).arg(file).arg(id);
    return name.isEmpty() ? face : face + QLatin1Char(' ') + name;
}

// Closing the editor while the working picture holds drawing not yet written to the face file.
// The drafts an ended run left: a journal that cannot be read is kept aside, never deleted.
inline QString JournalRefused() {
    return Tr(
        QT_TRANSLATE_NOOP("ui_text",
                          "지난 실행의 초안 기록을 읽을 수 없어 복구하지 못했습니다. 기록은 지우지 "
                          "않았습니다."));
}
inline QString JournalDamaged() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "기록이 손상되었습니다."));
}
inline QString JournalNotAJournal() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "초안 기록이 아닙니다."));
}
inline QString JournalOtherVersion() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "다른 버전의 에디터가 쓴 기록입니다."));
}
inline QString JournalKeptAs(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "%1(으)로 이름을 바꿔 두었습니다.")).arg(path);
}
inline QString JournalLeftInPlace() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이름을 바꾸지 못해 그 자리에 두었습니다."));
}
// "모두 쓰기" of the close window when drafts were not written: which and why.
inline QString DraftsNotWritten() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "초안을 쓰지 못했습니다. 아무것도 쓰지 않았습니다."));
}
// The drafts still unwritten after "모두 쓰기" (kept by the user, or the writing cancelled).
inline QString DraftsLeftUnwritten() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "다음 초안은 쓰지 않았습니다:"));
}

inline QString BitmapFilter() { return Tr(QT_TRANSLATE_NOOP("ui_text", "비트맵 파일(*.bmp)")); }
// The first start of an installed program, with no game folder stored.
inline QString FirstRunQuestion() {
    return Tr(QT_TRANSLATE_NOOP("ui_text",
                                "게임 폴더가 아직 없습니다. 함께 설치된 데모 게임을 열거나 "
                                "Marvolen가 설치된 폴더를 선택하세요."));
}
inline QString OpenDemoGameChoice() { return Tr(QT_TRANSLATE_NOOP("ui_text", "데모 게임 열기")); }
inline QString ChooseGameFolderChoice() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "게임 폴더 선택..."));
}
inline QString DemoGameNotCopied(const QString& folder) {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "데모 게임을 %1 폴더에 복사하지 못했습니다."))
        .arg(folder);
}
// A path given on the command line that names nothing.
inline QString StartPathMissing(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "%1을(를) 찾을 수 없습니다.")).arg(path);
}

inline QString ChooseGameFolderTitle() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "Marvolen가 설치된 디렉토리를 선택하세요"));
}

// The picture files of the picture commands (their menu texts are those of EditorActions).
inline QString PictureSaveFilter() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "비트맵 파일(*.bmp);;PNG 파일(*.png)"));
}
inline QString PictureOpenFilter() {
    return Tr(QT_TRANSLATE_NOOP(
        "ui_text", "그림 파일(*.png *.bmp *.gif *.jpg *.jpeg *.webp *.tif *.tiff);;모든 파일(*)"));
}
inline QString PictureReadFailed() { return NamesReadFailed(); }
inline QString WrongPictureSize(int width, int height) {
    return Tr(QT_TRANSLATE_NOOP("ui_text",
                                "그림의 크기가 %1 × %2입니다. 64 × 80 크기의 그림이 필요합니다."))
        .arg(width)
        .arg(height);
}
inline QString PictureTooLarge(int width, int height) {
    return Tr(QT_TRANSLATE_NOOP("ui_text",
                                "그림의 크기가 %1 × %2입니다. 1억 화소보다 큰 그림은 열 수 "
                                "없습니다."))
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

// "이름 바꾸기": a name refused, nothing written.
inline QString NameEmpty() { return Tr(QT_TRANSLATE_NOOP("ui_text", "이름이 비어 있습니다.")); }
inline QString NameHasWhiteSpace() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이름에는 빈칸을 넣을 수 없습니다."));
}
inline QString NameHasEquals() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이름에는 \"=\"를 넣을 수 없습니다."));
}
inline QString NameHasControl() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이름에는 제어 문자를 넣을 수 없습니다."));
}
inline QString NameNotEncodable() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이름에 코드 페이지 949로 쓸 수 없는 글자가 있습니다."));
}
inline QString NameTooLong() {
    return Tr(QT_TRANSLATE_NOOP(
        "ui_text",
        "이름이 너무 깁니다. 이름 목록의 한 줄은 줄 끝까지 79바이트를 넘을 수 없습니다."));
}
inline QString NameNotChangeable() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이 얼굴의 이름은 이름 목록에서 바꿀 수 없습니다."));
}
// The names list could not be written: the file (%1) and why.
inline QString NamesWriteFailed(const QString& path, const QString& reason) {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "이름 목록 %1을 쓰지 못했습니다: %2")).arg(path, reason);
}
inline QString NamesListReadOnly() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "쓰기가 허용되지 않은 파일입니다."));
}
inline QString NamesBackupFailed() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "사본 MarvData.txt.bak을 만들 수 없습니다."));
}
inline QString NamesFolderNotWritable() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "그 폴더에 새 파일을 쓸 수 없습니다."));
}
inline QString NamesListUnreadable() {
    return Tr(QT_TRANSLATE_NOOP("ui_text", "파일을 읽을 수 없습니다."));
}
// The installed names list could not be written; the changed list went to %1.
inline QString NamesMovedToUserFolder(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("ui_text",
                                "설치된 이름 목록은 쓸 수 없어 바뀐 목록을 %1에 저장했습니다. "
                                "앞으로는 이 목록을 읽습니다."))
        .arg(path);
}

}  // namespace ui_text
