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
    <message>
        <source>%1 %2, 사용 허가 %3</source>
        <translation>%1 %2, licence %3</translation>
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
    <name>DraftListGrid</name>
    <message>
        <source>얼굴 파일</source>
        <translation>Face file</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>원래 얼굴</source>
        <translation>Began from</translation>
    </message>
    <message>
        <source>지금 파일</source>
        <translation>In the file now</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>State</translation>
    </message>
    <message>
        <source>읽을 수 없음</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>다른 프로그램이 파일의 얼굴을 바꿨습니다</source>
        <translation>Another program changed the face in the file</translation>
    </message>
</context>
<context>
    <name>DraftsCloseWindow</name>
    <message>
        <source>얼굴 파일에 쓰지 않은 초안이 있습니다.</source>
        <translation>Some drafts have not been written to their face files.</translation>
    </message>
    <message>
        <source>모두 쓰기</source>
        <translation>Write All</translation>
    </message>
    <message>
        <source>버리기</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DraftsRecoveryWindow</name>
    <message>
        <source>지난 실행이 얼굴 파일에 쓰지 않은 초안을 남겼습니다. 복구하면 초안으로 돌아오고, 파일에는 쓰이지 않습니다.</source>
        <translation>The last run left drafts that were not written to their face files. Restored, they come back as drafts; nothing is written to the files.</translation>
    </message>
    <message>
        <source>복구</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>버리기</source>
        <translation>Discard</translation>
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
    <message>
        <source>얼굴 찾기...</source>
        <translation>Find a Face...</translation>
    </message>
    <message>
        <source>이름 바꾸기...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>얼굴 묶음 적용...</source>
        <translation>Apply Face Pack...</translation>
    </message>
    <message>
        <source>초안 버리기</source>
        <translation>Discard Draft</translation>
    </message>
    <message>
        <source>모든 초안 쓰기</source>
        <translation>Write All Drafts</translation>
    </message>
    <message>
        <source>얼굴 묶음 만들기...</source>
        <translation>Make Face Pack...</translation>
    </message>
</context>
<context>
    <name>FaceEditorAccessible</name>
    <message>
        <source>첫 페이지</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>이전 페이지</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>다음 페이지</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>마지막 페이지</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>얼굴 %1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>얼굴 %1: %2</source>
        <translation>Face %1: %2</translation>
    </message>
    <message>
        <source>%1, 선택됨</source>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>미리 보기</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>FaceFindBar</name>
    <message>
        <source>없음</source>
        <translation>none</translation>
    </message>
    <message>
        <source>번호, 10-20, 이름</source>
        <translation>id, 10-20, name</translation>
    </message>
</context>
<context>
    <name>FacePackCommands</name>
    <message>
        <source>얼굴 묶음 (*.mkpack)</source>
        <translation>Face packs (*.mkpack)</translation>
    </message>
    <message>
        <source>읽을 수 있는 파일이 아닙니다.</source>
        <translation>Not a readable file.</translation>
    </message>
    <message>
        <source>얼굴 묶음이라기에는 너무 큰 파일입니다.</source>
        <translation>The file is too large to be a face pack.</translation>
    </message>
    <message>
        <source>ZIP 파일이 아니거나 잘린 파일입니다.</source>
        <translation>Not a ZIP archive, or one cut short.</translation>
    </message>
    <message>
        <source>더 새로운 프로그램이 만든 묶음입니다 (형식 %1). 프로그램을 새로 설치하세요.</source>
        <translation>The pack was made by a newer program (format %1). Install a newer version.</translation>
    </message>
    <message>
        <source>얼굴 %1의 기록이 묶음의 해시와 맞지 않습니다.</source>
        <translation>A record of face %1 does not match the hash in the pack.</translation>
    </message>
    <message>
        <source>얼굴 묶음의 내용이 잘못되었습니다 (%1).</source>
        <translation>The face pack is not as it should be (%1).</translation>
    </message>
    <message>
        <source>얼굴 묶음을 열 수 없습니다.</source>
        <translation>Cannot open the face pack.</translation>
    </message>
    <message>
        <source>백업 파일과 다른 얼굴이 없어 얼굴 묶음을 만들지 않았습니다.</source>
        <translation>No face differs from the backup files, so no face pack was made.</translation>
    </message>
    <message numerus="yes">
        <source>얼굴 %n개를 얼굴 묶음으로 저장했습니다.</source>
        <translation>
            <numerusform>Saved %n face as a face pack.</numerusform>
            <numerusform>Saved %n faces as a face pack.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FacePainterLink</name>
    <message>
        <source>게임 폴더에 얼굴 파일이 없습니다.</source>
        <translation>The game folder holds no face file.</translation>
    </message>
    <message>
        <source>참고 얼굴</source>
        <translation>Reference Face</translation>
    </message>
    <message>
        <source>얼굴 파일을 열 수 없습니다: %1</source>
        <translation>The face file cannot be opened: %1</translation>
    </message>
    <message>
        <source>%1에는 %2번 얼굴이 없습니다 (1 ~ %3).</source>
        <translation>%1 has no face %2 (1 to %3).</translation>
    </message>
    <message>
        <source>%1 %2번</source>
        <translation>%1 no. %2</translation>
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
    <name>PackApplyWindow</name>
    <message>
        <source>얼굴 묶음 적용</source>
        <translation>Apply Face Pack</translation>
    </message>
    <message>
        <source>만든 사람: %1</source>
        <translation>By: %1</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>새 얼굴 %1, 이미 적용됨 %2, 충돌 %3, 없는 얼굴 %4</source>
        <translation>New %1, already applied %2, conflicts %3, missing %4</translation>
    </message>
    <message>
        <source>묶음을 연 뒤 얼굴 파일이 바뀌어 아무것도 쓰지 않았습니다. 상태를 다시 확인하고 적용하세요.</source>
        <translation>A face file changed after the pack was opened, so nothing was written. Check the states again and apply.</translation>
    </message>
</context>
<context>
    <name>PackDetailsDialog</name>
    <message>
        <source>얼굴 묶음 만들기</source>
        <translation>Make Face Pack</translation>
    </message>
    <message>
        <source>제목(&amp;T):</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>만든 사람(&amp;A):</source>
        <translation>&amp;Author:</translation>
    </message>
    <message>
        <source>메모(&amp;N):</source>
        <translation>&amp;Notes:</translation>
    </message>
</context>
<context>
    <name>PackFacesModel</name>
    <message>
        <source>새 얼굴</source>
        <translation>New</translation>
    </message>
    <message>
        <source>이미 적용됨</source>
        <translation>Already applied</translation>
    </message>
    <message>
        <source>충돌: 묶음을 만든 뒤 이 게임에서 바뀐 얼굴이라 적용하지 않습니다</source>
        <translation>Conflict: changed in this game since the pack was made; not applied</translation>
    </message>
    <message>
        <source>얼굴 파일 %1이(가) 없습니다</source>
        <translation>The face file %1 is missing</translation>
    </message>
    <message>
        <source>얼굴 파일 %1에는 얼굴이 %2개뿐입니다</source>
        <translation>The face file %1 holds only %2 faces</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>After</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>PaintTools</name>
    <message>
        <source>연필</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>지우개</source>
        <translation>Eraser</translation>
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
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>채운 타원</source>
        <translation>Filled Ellipse</translation>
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
</context>
<context>
    <name>PainterActions</name>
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
        <source>두 색 맞바꾸기</source>
        <translation>Swap Two Colours</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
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
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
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
        <source>투명 붙여넣기</source>
        <translation>Transparent Paste</translation>
    </message>
    <message>
        <source>선택 영역 놓기</source>
        <translation>Place Selection</translation>
    </message>
    <message>
        <source>선택 영역 되돌리기</source>
        <translation>Put Selection Back</translation>
    </message>
    <message>
        <source>선택 영역 왼쪽으로</source>
        <translation>Move Selection Left</translation>
    </message>
    <message>
        <source>선택 영역 오른쪽으로</source>
        <translation>Move Selection Right</translation>
    </message>
    <message>
        <source>선택 영역 위로</source>
        <translation>Move Selection Up</translation>
    </message>
    <message>
        <source>선택 영역 아래로</source>
        <translation>Move Selection Down</translation>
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
        <source>참고 얼굴...</source>
        <translation>Reference Face...</translation>
    </message>
    <message>
        <source>참고 얼굴 옆에 보기</source>
        <translation>Reference Face Beside</translation>
    </message>
    <message>
        <source>참고 얼굴 겹쳐 보기</source>
        <translation>Reference Face Under</translation>
    </message>
    <message>
        <source>좌우 대칭 그리기</source>
        <translation>Mirror Drawing</translation>
    </message>
    <message>
        <source>상하 대칭 그리기</source>
        <translation>Mirror Drawing Top to Bottom</translation>
    </message>
    <message>
        <source>픽셀 퍼펙트 연필</source>
        <translation>Pixel-Perfect Pencil</translation>
    </message>
    <message>
        <source>붓 작게</source>
        <translation>Smaller Brush</translation>
    </message>
    <message>
        <source>붓 크게</source>
        <translation>Larger Brush</translation>
    </message>
    <message>
        <source>초안 버리기</source>
        <translation>Discard Draft</translation>
    </message>
</context>
<context>
    <name>PictureConversionDialog</name>
    <message>
        <source>디더링 없음</source>
        <translation>No dithering</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>앳킨슨</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>플로이드-스타인버그</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>FS</source>
        <translation>FS</translation>
    </message>
    <message>
        <source>자비스-주디스-닌케</source>
        <translation>Jarvis–Judice–Ninke</translation>
    </message>
    <message>
        <source>JJN</source>
        <translation>JJN</translation>
    </message>
    <message>
        <source>베이어 4×4</source>
        <translation>Bayer 4×4</translation>
    </message>
    <message>
        <source>베이어 4</source>
        <translation>Bayer 4</translation>
    </message>
    <message>
        <source>베이어 8×8</source>
        <translation>Bayer 8×8</translation>
    </message>
    <message>
        <source>베이어 8</source>
        <translation>Bayer 8</translation>
    </message>
    <message>
        <source>다른 그림 가져오기</source>
        <translation>Import Another Picture</translation>
    </message>
    <message>
        <source>그림을 읽는 중...</source>
        <translation>Reading the picture...</translation>
    </message>
    <message>
        <source>색 맞춤</source>
        <translation>Colour match</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>밝기</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>대비</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>%1 × %2 화소</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>얼굴 파일</source>
        <translation>Face file</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Number</translation>
    </message>
</context>
<context>
    <name>RenameFaceDialog</name>
    <message>
        <source>이름 바꾸기</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>%1번 얼굴의 이름:</source>
        <translation>Name of face %1:</translation>
    </message>
    <message>
        <source>같은 번호 %1의 이름은 &quot;Marvolen 얼굴&quot;과 &quot;MarvolenDX 얼굴&quot; 두 파일의 얼굴에 함께 쓰입니다.</source>
        <translation>Number %1 names the face of that number in both &quot;Marvolen faces&quot; and &quot;MarvolenDX faces&quot;.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>사용법: %1 [게임 폴더 | 얼굴 파일 | 그림 파일]
게임 폴더나 얼굴 파일(KAODATA.MV, KAODATAP.MV, KAOEX.MV)을 이번 실행에 열거나,
그림 파일을 작업 그림으로 가져옵니다. 인수가 없으면 저장된 게임 폴더를 엽니다.
</source>
        <translation>usage: %1 [GAMEDIR | FACEFILE | PICTURE]
Opens a game folder or a face file (KAODATA.MV, KAODATAP.MV, KAOEX.MV) for this run,
or takes a picture file into the working picture. Without an argument the stored game folder opens.
</translation>
    </message>
    <message>
        <source>알 수 없는 옵션: %1
</source>
        <translation>unknown option: %1
</translation>
    </message>
</context>
<context>
    <name>marvkao::paint::FacePainter</name>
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
        <source>두 색 맞바꾸기</source>
        <translation>Swap Two Colours</translation>
    </message>
    <message>
        <source>선택 영역 옮기기</source>
        <translation>Move Selection</translation>
    </message>
</context>
<context>
    <name>marvkao::painter::PainterActions</name>
    <message>
        <source>색 %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>그림</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>View</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>marvkao::painter::PainterPalette</name>
    <message>
        <source>검정</source>
        <translation>black</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>red</translation>
    </message>
    <message>
        <source>갈색</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>green</translation>
    </message>
    <message>
        <source>회청색</source>
        <translation>slate</translation>
    </message>
    <message>
        <source>살구색</source>
        <translation>apricot</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>white</translation>
    </message>
    <message>
        <source>색 %1: %2, %3 픽셀</source>
        <translation>Colour %1: %2, %3 pixels</translation>
    </message>
    <message>
        <source>, 주 색</source>
        <translation>, primary</translation>
    </message>
    <message>
        <source>, 보조 색</source>
        <translation>, secondary</translation>
    </message>
</context>
<context>
    <name>marvkao::painter::PainterWindow</name>
    <message>
        <source>%1배</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>얼굴 그리기</source>
        <translation>Draw Face</translation>
    </message>
    <message>
        <source>색 %1  위치 (%2, %3)</source>
        <translation>Colour %1  Position (%2, %3)</translation>
    </message>
    <message>
        <source>참고 얼굴 불투명도</source>
        <translation>Reference face opacity</translation>
    </message>
    <message>
        <source>참고 얼굴: %1</source>
        <translation>Reference face: %1</translation>
    </message>
    <message>
        <source>붓 %1</source>
        <translation>Brush %1</translation>
    </message>
    <message>
        <source>얼굴 %1 그림판</source>
        <translation>Canvas of face %1</translation>
    </message>
    <message>
        <source>그림판</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>, 위치 (%1, %2)</source>
        <translation>, position (%1, %2)</translation>
    </message>
    <message>
        <source>붙여넣을 그림을 읽는 중...</source>
        <translation>Reading the picture to paste...</translation>
    </message>
    <message>
        <source>앞의 그림을 아직 읽는 중입니다.</source>
        <translation>Still reading the previous picture.</translation>
    </message>
    <message>
        <source>붙여넣을 그림이 너무 큽니다: %1 × %2 픽셀 (%3 메가픽셀까지 붙여넣을 수 있습니다).</source>
        <translation>The picture to paste is too large: %1 × %2 pixels (up to %3 megapixels can be pasted).</translation>
    </message>
    <message>
        <source>붙여넣을 그림을 읽을 수 없습니다: %1</source>
        <translation>The picture to paste cannot be read: %1</translation>
    </message>
    <message>
        <source>얼굴 %1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>얼굴 그리기 - %1</source>
        <translation>Draw Face - %1</translation>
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
        <source>파일이 다른 프로그램에서 바뀌어 실행 취소할 수 없습니다.</source>
        <translation>Another program has changed the file, so the write cannot be undone.</translation>
    </message>
    <message>
        <source>파일이 다른 프로그램에서 바뀌어 다시 실행할 수 없습니다.</source>
        <translation>Another program has changed the file, so the write cannot be redone.</translation>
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
    <message>
        <source>게임 폴더가 아직 없습니다. 함께 설치된 데모 게임을 열거나 Marvolen가 설치된 폴더를 선택하세요.</source>
        <translation>No game folder has been chosen yet. Open the demo game that came with the program, or choose the folder where Marvolen is installed.</translation>
    </message>
    <message>
        <source>데모 게임 열기</source>
        <translation>Open Demo Game</translation>
    </message>
    <message>
        <source>게임 폴더 선택...</source>
        <translation>Choose Game Folder...</translation>
    </message>
    <message>
        <source>데모 게임을 %1 폴더에 복사하지 못했습니다.</source>
        <translation>The demo game could not be copied to the folder %1.</translation>
    </message>
    <message>
        <source>%1을(를) 찾을 수 없습니다.</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>이름이 비어 있습니다.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>이름에는 빈칸을 넣을 수 없습니다.</source>
        <translation>A name cannot hold white space.</translation>
    </message>
    <message>
        <source>이름에는 &quot;=&quot;를 넣을 수 없습니다.</source>
        <translation>A name cannot hold &quot;=&quot;.</translation>
    </message>
    <message>
        <source>이름에는 제어 문자를 넣을 수 없습니다.</source>
        <translation>A name cannot hold control characters.</translation>
    </message>
    <message>
        <source>이름에 코드 페이지 949로 쓸 수 없는 글자가 있습니다.</source>
        <translation>The name has a character that code page 949 cannot hold.</translation>
    </message>
    <message>
        <source>이름이 너무 깁니다. 이름 목록의 한 줄은 줄 끝까지 79바이트를 넘을 수 없습니다.</source>
        <translation>The name is too long: a line of the names list holds at most 79 bytes with its line end.</translation>
    </message>
    <message>
        <source>이 얼굴의 이름은 이름 목록에서 바꿀 수 없습니다.</source>
        <translation>The name of this face cannot be changed in the names list.</translation>
    </message>
    <message>
        <source>이름 목록 %1을 쓰지 못했습니다: %2</source>
        <translation>Could not write the names list %1: %2</translation>
    </message>
    <message>
        <source>쓰기가 허용되지 않은 파일입니다.</source>
        <translation>the file may not be written.</translation>
    </message>
    <message>
        <source>사본 MarvData.txt.bak을 만들 수 없습니다.</source>
        <translation>the copy MarvData.txt.bak could not be made.</translation>
    </message>
    <message>
        <source>그 폴더에 새 파일을 쓸 수 없습니다.</source>
        <translation>no new file can be written in its folder.</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다.</source>
        <translation>the file cannot be read.</translation>
    </message>
    <message>
        <source>설치된 이름 목록은 쓸 수 없어 바뀐 목록을 %1에 저장했습니다. 앞으로는 이 목록을 읽습니다.</source>
        <translation>The installed names list cannot be written, so the changed list was saved as %1. It is read from now on.</translation>
    </message>
    <message>
        <source>그림 파일(*.png *.bmp *.gif *.jpg *.jpeg *.webp *.tif *.tiff);;모든 파일(*)</source>
        <translation>Picture files (*.png *.bmp *.gif *.jpg *.jpeg *.webp *.tif *.tiff);;All files (*)</translation>
    </message>
    <message>
        <source>그림의 크기가 %1 × %2입니다. 1억 화소보다 큰 그림은 열 수 없습니다.</source>
        <translation>The picture is %1 × %2 pixels. Pictures over 100 megapixels cannot be opened.</translation>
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
        <source>다른 프로그램이 이 얼굴들을 바꾸었습니다. 얼굴마다 고르십시오.</source>
        <translation>Another program has changed these faces. Choose for each face.</translation>
    </message>
    <message>
        <source>내 그림 쓰기</source>
        <translation>Write mine</translation>
    </message>
    <message>
        <source>바뀐 얼굴 두고 초안 간직</source>
        <translation>Keep theirs and keep my draft</translation>
    </message>
    <message>
        <source>%1 %2번</source>
        <translation>%1 no. %2</translation>
    </message>
    <message>
        <source>지난 실행의 초안 기록을 읽을 수 없어 복구하지 못했습니다. 기록은 지우지 않았습니다.</source>
        <translation>The drafts journal of the last run cannot be read, so nothing was restored. The journal was not deleted.</translation>
    </message>
    <message>
        <source>기록이 손상되었습니다.</source>
        <translation>The journal is damaged.</translation>
    </message>
    <message>
        <source>초안 기록이 아닙니다.</source>
        <translation>It is not a drafts journal.</translation>
    </message>
    <message>
        <source>다른 버전의 에디터가 쓴 기록입니다.</source>
        <translation>The journal was written by another version of the editor.</translation>
    </message>
    <message>
        <source>%1(으)로 이름을 바꿔 두었습니다.</source>
        <translation>It was kept aside as %1.</translation>
    </message>
    <message>
        <source>이름을 바꾸지 못해 그 자리에 두었습니다.</source>
        <translation>It could not be renamed and was left where it is.</translation>
    </message>
    <message>
        <source>초안을 쓰지 못했습니다. 아무것도 쓰지 않았습니다.</source>
        <translation>The drafts could not be written. Nothing was written.</translation>
    </message>
    <message>
        <source>다음 초안은 쓰지 않았습니다:</source>
        <translation>These drafts were not written:</translation>
    </message>
</context>
</TS>
