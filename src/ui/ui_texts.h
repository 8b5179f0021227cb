#pragma once

#include <QString>
#include <cstddef>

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

// The picture file commands, in the window menu and the menu of a face or the preview.
inline QString SavePictureMenuItem() { return QStringLiteral("그림 저장..."); }
inline QString ImportPictureMenuItem() { return QStringLiteral("다른 그림 가져오기..."); }
inline QString PictureSaveFilter() { return QStringLiteral("비트맵 파일(*.bmp);;PNG 파일(*.png)"); }
inline QString PictureOpenFilter() {
    return QStringLiteral("그림 파일(*.png *.bmp *.gif *.jpg *.jpeg);;모든 파일(*)");
}
inline QString PictureReadFailed() { return NamesReadFailed(); }
inline QString WrongPictureSize(int width, int height) {
    return QStringLiteral("그림의 크기가 %1 × %2입니다. 64 × 80 크기의 그림이 필요합니다.")
        .arg(width)
        .arg(height);
}
inline QString ApproximatedPixels(std::size_t count) {
    return QStringLiteral("%1개의 픽셀을 가장 가까운 얼굴 색으로 바꾸었습니다.")
        .arg(static_cast<qulonglong>(count));
}

}  // namespace ui_text
