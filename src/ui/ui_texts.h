#pragma once

#include <QString>

// The fixed texts of the editor window.
namespace ui_text {

inline QString DialogCaption() { return QStringLiteral("Marvolen 얼굴 에디터 v1.0"); }
inline QString MessageCaption() { return QStringLiteral("Marvolen 얼굴 에디터"); }

inline QString NamesReadFailed() { return QStringLiteral("파일 읽기에 실패 했습니다."); }
inline QString UnsupportedFormat() { return QStringLiteral("지원되지 않는 포맷입니다."); }
inline QString UnsupportedImage() { return QStringLiteral("지원되지 않는 포맷의 이미지입니다."); }
inline QString SaveFailed() { return QStringLiteral("파일 저장에 실패 했습니다."); }

inline QString BitmapFilter() { return QStringLiteral("비트맵 파일(*.bmp)"); }
inline QString ChooseGameFolderTitle() {
    return QStringLiteral("Marvolen가 설치된 디렉토리를 선택하세요");
}

inline QString CloseMenuItem() { return QStringLiteral("닫기(&C)\tAlt+F4"); }
inline QString AboutMenuItem() { return QStringLiteral("Marvolen 얼굴 에디터 정보(&A)..."); }

}  // namespace ui_text
