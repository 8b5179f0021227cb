<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MarvKaoEdit 정보</source>
        <translation>About MarvKaoEdit</translation>
    </message>
    <message>
        <source>Marvolen 얼굴 에디터 v%1</source>
        <translation>Marvolen Face Editor v%1</translation>
    </message>
</context>
<context>
    <name>CFaceEditorDlg</name>
    <message>
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>닫기(&amp;C)	Alt+F4</source>
        <translation>&amp;Close	Alt+F4</translation>
    </message>
    <message>
        <source>그림 저장...</source>
        <translation>Save Picture...</translation>
    </message>
    <message>
        <source>다른 그림 가져오기...</source>
        <translation>Import Picture...</translation>
    </message>
    <message>
        <source>Marvolen 얼굴 에디터 정보(&amp;A)...</source>
        <translation>&amp;About Marvolen Face Editor...</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>그림 열기</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>그림 교체</source>
        <translation>Replace Face</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>원래 얼굴로 되돌리기</source>
        <translation>Restore Original Face</translation>
    </message>
    <message>
        <source>바뀐 얼굴 보기</source>
        <translation>Show Changed Faces</translation>
    </message>
    <message>
        <source>얼굴 그리기...</source>
        <translation>Draw Face...</translation>
    </message>
    <message>
        <source>게임 폴더 바꾸기...</source>
        <translation>Change Game Folder...</translation>
    </message>
</context>
<context>
    <name>FacePainterLink</name>
    <message>
        <source>그림 바뀜</source>
        <translation>Picture changed</translation>
    </message>
</context>
<context>
    <name>FaceSources</name>
    <message>
        <source>Marvolen 얼굴</source>
        <translation>Marvolen faces</translation>
    </message>
    <message>
        <source>MarvolenDX 얼굴</source>
        <translation>MarvolenDX faces</translation>
    </message>
    <message>
        <source>추가 얼굴</source>
        <translation>Extra faces</translation>
    </message>
</context>
<context>
    <name>marvkao::paint::FacePainter</name>
    <message>
        <source>채우기</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>색 바꾸기</source>
        <translation>Replace Colour</translation>
    </message>
    <message>
        <source>좌우 뒤집기</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>상하 뒤집기</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>밀기</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>연필</source>
        <translation>Pencil</translation>
    </message>
</context>
<context>
    <name>marvkao::painter::PainterActions</name>
    <message>
        <source>연필</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>채운 사각형</source>
        <translation>Filled Rectangle</translation>
    </message>
    <message>
        <source>채우기</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>스포이트</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>색 바꾸기</source>
        <translation>Replace Colour</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>색 %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>좌우 대칭 그리기</source>
        <translation>Mirror Drawing</translation>
    </message>
    <message>
        <source>좌우 뒤집기</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>상하 뒤집기</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>왼쪽으로 밀기</source>
        <translation>Shift Left</translation>
    </message>
    <message>
        <source>오른쪽으로 밀기</source>
        <translation>Shift Right</translation>
    </message>
    <message>
        <source>위로 밀기</source>
        <translation>Shift Up</translation>
    </message>
    <message>
        <source>아래로 밀기</source>
        <translation>Shift Down</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Select None</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>창에 맞추기</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>격자</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>원본 보기</source>
        <translation>Show Original</translation>
    </message>
    <message>
        <source>차이 표시</source>
        <translation>Show Differences</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>marvkao::painter::PainterWindow</name>
    <message>
        <source>%1배</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>얼굴 그리기 - 얼굴 %1</source>
        <translation>Draw Face - Face %1</translation>
    </message>
    <message>
        <source>얼굴 그리기</source>
        <translation>Draw Face</translation>
    </message>
    <message>
        <source>색 %1  위치 (%2, %3)</source>
        <translation>Colour %1  Position (%2, %3)</translation>
    </message>
</context>
<context>
    <name>ui_text</name>
    <message>
        <source>Marvolen 얼굴 에디터 v%1</source>
        <translation>Marvolen Face Editor v%1</translation>
    </message>
    <message>
        <source>Marvolen 얼굴 에디터</source>
        <translation>Marvolen Face Editor</translation>
    </message>
    <message>
        <source>설정 파일에 게임 폴더를 저장하지 못했습니다. 이 폴더는 이번 실행에만 쓰입니다.</source>
        <translation>The game folder could not be stored in the settings file. It is used for this run only.</translation>
    </message>
    <message>
        <source>파일 읽기에 실패 했습니다.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>지원되지 않는 포맷입니다.</source>
        <translation>This format is not supported.</translation>
    </message>
    <message>
        <source>지원되지 않는 포맷의 이미지입니다.</source>
        <translation>This image is in a variant that is not supported.</translation>
    </message>
    <message>
        <source>파일 저장에 실패 했습니다.</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>게임 폴더를 읽을 수 없습니다. &quot;게임 폴더 바꾸기...&quot;로 다른 폴더를 고르세요.</source>
        <translation>The game folder cannot be read. Choose another one with &quot;Change Game Folder...&quot;.</translation>
    </message>
    <message>
        <source>파일에는 아무것도 쓰지 않았습니다.</source>
        <translation>Nothing was written to the file.</translation>
    </message>
    <message>
        <source>얼굴 %1 이(가) 온전하지 않습니다.</source>
        <translation>Face %1 is damaged.</translation>
    </message>
    <message>
        <source>폴더가 아닙니다.</source>
        <translation>It is not a folder.</translation>
    </message>
    <message>
        <source>백업 파일이 비어 있습니다.</source>
        <translation>The backup file is empty.</translation>
    </message>
    <message>
        <source>백업 파일이 얼굴 파일보다 짧습니다.</source>
        <translation>The backup file is shorter than the face file.</translation>
    </message>
    <message>
        <source>백업 파일이 심볼릭 링크입니다.</source>
        <translation>The backup file is a symbolic link.</translation>
    </message>
    <message>
        <source>백업 파일 이름이 폴더입니다.</source>
        <translation>The backup file&apos;s name belongs to a folder.</translation>
    </message>
    <message>
        <source>백업 파일이 파이프나 장치입니다.</source>
        <translation>The backup file is a pipe or a device.</translation>
    </message>
    <message>
        <source>백업 파일이 얼굴 파일 자신입니다.</source>
        <translation>The backup file is the face file itself.</translation>
    </message>
    <message>
        <source>만든 백업 파일이 얼굴 파일과 다릅니다.</source>
        <translation>The backup file just made differs from the face file.</translation>
    </message>
    <message>
        <source>파일이 다른 프로그램에서 바뀌어 실행 취소할 수 없습니다.</source>
        <translation>Another program has changed the file, so the write cannot be undone.</translation>
    </message>
    <message>
        <source>파일이 다른 프로그램에서 바뀌어 다시 실행할 수 없습니다.</source>
        <translation>Another program has changed the file, so the write cannot be redone.</translation>
    </message>
    <message>
        <source>그린 그림이 아직 얼굴 파일에 쓰이지 않았습니다. 그래도 닫겠습니까?</source>
        <translation>The drawing has not been written to the face file yet. Close anyway?</translation>
    </message>
    <message>
        <source>비트맵 파일(*.bmp)</source>
        <translation>Bitmap files (*.bmp)</translation>
    </message>
    <message>
        <source>Marvolen가 설치된 디렉토리를 선택하세요</source>
        <translation>Choose the folder where Marvolen is installed</translation>
    </message>
    <message>
        <source>비트맵 파일(*.bmp);;PNG 파일(*.png)</source>
        <translation>Bitmap files (*.bmp);;PNG files (*.png)</translation>
    </message>
    <message>
        <source>그림 파일(*.png *.bmp *.gif *.jpg *.jpeg);;모든 파일(*)</source>
        <translation>Picture files (*.png *.bmp *.gif *.jpg *.jpeg);;All files (*)</translation>
    </message>
    <message>
        <source>그림의 크기가 %1 × %2입니다. 64 × 80 크기의 그림이 필요합니다.</source>
        <translation>The picture is %1 × %2 pixels. A picture of 64 × 80 pixels is needed.</translation>
    </message>
    <message numerus="yes">
        <source>%n개의 픽셀을 가장 가까운 얼굴 색으로 바꾸었습니다.</source>
        <translation>
            <numerusform>%n pixel was changed to the nearest face colour.</numerusform>
            <numerusform>%n pixels were changed to the nearest face colour.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>그림 파일이 비워 둔 %n개의 픽셀은 그 파일의 0번 색으로 채웠습니다.</source>
        <translation>
            <numerusform>%n pixel left unset by the picture file was filled with its colour 0.</numerusform>
            <numerusform>%n pixels left unset by the picture file were filled with its colour 0.</numerusform>
        </translation>
    </message>
</context>
</TS>
