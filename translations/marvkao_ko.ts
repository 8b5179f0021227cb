<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>marvkao</name>
    <message>
        <source>%1; see marvkao --help</source>
        <translation>%1; marvkao --help를 보십시오</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1에는 값을 줄 수 없습니다</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1이(가) 두 번 이상 주어졌습니다</translation>
    </message>
    <message>
        <source>%1 takes no --%2 option</source>
        <translation>%1 명령은 --%2 옵션을 받지 않습니다</translation>
    </message>
    <message>
        <source>usage: marvkao %1 %2</source>
        <translation>사용법: marvkao %1 %2</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>명령이 주어지지 않았습니다</translation>
    </message>
    <message>
        <source>--scale wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--scale에는 1부터 %1까지의 정수가 필요합니다(&apos;%2&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>--page wants a page number from 1, not &apos;%1&apos;</source>
        <translation>--page에는 1부터의 페이지 번호가 필요합니다(&apos;%1&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>--format wants text, tsv or json, not &apos;%1&apos;</source>
        <translation>--format에는 text, tsv 또는 json이 필요합니다(&apos;%1&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>--prefer wants first or last, not &apos;%1&apos;</source>
        <translation>--prefer에는 first 또는 last가 필요합니다(&apos;%1&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>the names list (MarvData.txt): lines of name=number, code page 949 or UTF-8</source>
        <translation>이름 목록(MarvData.txt): 이름=번호 형식의 줄, 코드 페이지 949 또는 UTF-8</translation>
    </message>
    <message>
        <source>only these faces: ids and ranges of ids, such as 1-15,31</source>
        <translation>이 얼굴만: 번호와 번호 범위, 예: 1-15,31</translation>
    </message>
    <message>
        <source>only the faces of page N (15 a page, as the editor shows them)</source>
        <translation>N 페이지의 얼굴만(편집기처럼 한 페이지에 15개)</translation>
    </message>
    <message>
        <source>text (the default), tsv or json</source>
        <translation>text(기본값), tsv 또는 json</translation>
    </message>
    <message>
        <source>no progress line on standard error</source>
        <translation>표준 오류에 진행 줄을 쓰지 않음</translation>
    </message>
    <message>
        <source>(convert, import) any picture of any size: the frame scaled to 64 x 80 in linear light and
matched to the face colours; the options below need it</source>
        <translation>(convert, import) 어떤 크기의 그림이든: 틀을 선형 광에서 64 x 80으로 줄이고
얼굴 색에 맞춤; 아래 옵션은 이 옵션이 있어야 쓸 수 있음</translation>
    </message>
    <message>
        <source>the frame in picture pixels (default: the largest centred 4:5)</source>
        <translation>그림 픽셀 단위의 틀(기본값: 가운데에 놓인 가장 큰 4:5)</translation>
    </message>
    <message>
        <source>nearest colour by CIEDE2000 (default), CIELAB or sRGB</source>
        <translation>CIEDE2000(기본값), CIELAB 또는 sRGB로 가장 가까운 색</translation>
    </message>
    <message>
        <source>none (default), atkinson, fs, jjn, bayer4 or bayer8</source>
        <translation>none(기본값), atkinson, fs, jjn, bayer4 또는 bayer8</translation>
    </message>
    <message>
        <source>percent of the dithering error carried (default 100)</source>
        <translation>디더링 오차를 넘기는 비율(퍼센트, 기본값 100)</translation>
    </message>
    <message>
        <source>brightness before matching (default 0)</source>
        <translation>색을 맞추기 전의 밝기(기본값 0)</translation>
    </message>
    <message>
        <source>contrast before matching (default 0)</source>
        <translation>색을 맞추기 전의 대비(기본값 0)</translation>
    </message>
    <message>
        <source>saturation before matching (default 0)</source>
        <translation>색을 맞추기 전의 채도(기본값 0)</translation>
    </message>
    <message>
        <source>this text, or with a command that command&apos;s</source>
        <translation>이 도움말, 명령과 함께 쓰면 그 명령의 도움말</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>one line per face: id, page, slot (0-14 on the page), byte offset and name</source>
        <translation>얼굴마다 한 줄: 번호, 페이지, 칸(페이지에서 0-14), 바이트 위치와 이름</translation>
    </message>
    <message>
        <source>one face to OUT (.bmp in the form the editor&apos;s &quot;그림 열기&quot; accepts, or .png; - for
standard output as .bmp), or with &quot;all&quot;, --ids or --page those faces into the folder
OUT as NNNN.bmp (the id in as many digits as the file&apos;s largest id, at least four)</source>
        <translation>얼굴 하나를 OUT으로(편집기의 &quot;그림 열기&quot;가 받는 형식의 .bmp 또는 .png; -는
표준 출력에 .bmp로), &quot;all&quot;, --ids 또는 --page와 함께 쓰면 그 얼굴들을 폴더
OUT에 NNNN.bmp로(번호는 파일의 가장 큰 번호만큼의 자릿수, 최소 네 자리)</translation>
    </message>
    <message>
        <source>writes the picture (- for standard input) over face ID. Without --map the picture must
be a bitmap that &quot;그림 열기&quot; accepts (64 x 80, 8 bits per pixel, 8 colours used; pixel
values are colour indices). With --map any 64 x 80 picture (PNG, BMP, GIF, ...) is
mapped by colour: face colours keep their index, other colours take the nearest face
colour (Euclidean distance in RGB; alpha is ignored). With --fit any picture of any size
is cropped, scaled and dithered into a face (see --fit). Before the first write a copy
FACEFILE.bak is kept; when it cannot be made, nothing is written.</source>
        <translation>그림(-는 표준 입력)을 ID 얼굴에 씁니다. --map이 없으면 그림은 &quot;그림 열기&quot;가
받는 비트맵이어야 합니다(64 x 80, 픽셀당 8비트, 8색 사용; 픽셀 값이 색 번호).
--map을 쓰면 64 x 80 그림(PNG, BMP, GIF, ...)을 색으로 맞춥니다: 얼굴 색은 그 번호를
유지하고, 다른 색은 가장 가까운 얼굴 색이 됩니다(RGB 유클리드 거리; 알파는 무시).
--fit을 쓰면 어떤 크기의 그림이든 잘라 줄이고 디더링해 얼굴로 만듭니다(--fit 참고).
처음 쓰기 전에 사본 FACEFILE.bak을 남기며, 만들 수 없으면 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>the faces (all, or --ids/--page) on one picture with ids and names, 15 a row (one page
of the editor); --scale 1 to 8 enlarges every face pixel; - writes a PNG to standard
output. A sheet larger than 32767 pixels is refused before any face is read</source>
        <translation>얼굴들(전부, 또는 --ids/--page)을 번호와 이름과 함께 그림 하나에, 한 줄에 15개씩
(편집기의 한 페이지); --scale 1부터 8까지로 얼굴 픽셀을 키웁니다; -는 PNG를 표준
출력에 씁니다. 32767 픽셀보다 큰 시트는 얼굴을 읽기 전에 거절합니다</translation>
    </message>
    <message>
        <source>any 64 x 80 picture to the face colours, saved as .bmp (the accepted form) or .png;
with --fit a picture of any size (PNG, JPEG, BMP, GIF, WebP, TIFF); - reads standard
input or writes a .bmp to standard output</source>
        <translation>64 x 80 그림을 얼굴 색으로 바꿔 .bmp(받는 형식) 또는 .png로 저장합니다;
--fit을 쓰면 어떤 크기의 그림이든(PNG, JPEG, BMP, GIF, WebP, TIFF); -는 표준 입력을
읽거나 표준 출력에 .bmp를 씁니다</translation>
    </message>
    <message>
        <source>one line per face that differs from the backup copy FACEFILE.bak (or FILE): id, page,
slot and the number of pixels that differ; faces that only one file holds are named as
such. --ids/--page compare only those faces. Exit status 0 when nothing differs, 1 when
faces differ, 2 on an error. --png draws every changed face as the original, the face
now, and the face with the differing pixels marked (--scale 1 to 8 enlarges them)</source>
        <translation>백업 사본 FACEFILE.bak(또는 FILE)과 다른 얼굴마다 한 줄: 번호, 페이지, 칸과
다른 픽셀 수; 한 파일에만 있는 얼굴은 그렇다고 알립니다. --ids/--page는 그 얼굴만
비교합니다. 종료 상태는 다른 것이 없으면 0, 얼굴이 다르면 1, 오류면 2. --png는 바뀐
얼굴마다 원래 얼굴, 지금 얼굴, 다른 픽셀을 표시한 얼굴을 그립니다(--scale 1부터 8까지로 키움)</translation>
    </message>
    <message>
        <source>writes face ID, or every face that differs, back from FACEFILE.bak (or FILE), in place;
says how many faces it wrote. Refuses an ID that the backup does not hold</source>
        <translation>ID 얼굴, 또는 다른 얼굴 전부를 FACEFILE.bak(또는 FILE)에서 제자리에 되돌려 쓰고
몇 개를 썼는지 알립니다. 백업에 없는 ID는 거절합니다</translation>
    </message>
    <message>
        <source>the faces TEXT finds, in the lines of list: an id (17), a range of ids (10-20), a part
of a name (Latin letters in either case) or the Hangul initials of a name (&quot;ㄱㅊㅅ&quot; finds
&quot;김철수&quot;). Exit status 0 when it finds faces, 1 when none, 2 on an error</source>
        <translation>TEXT로 찾은 얼굴을 list의 줄 형식으로: 번호(17), 번호 범위(10-20), 이름의 일부
(로마자는 대소문자 구별 없음) 또는 이름의 한글 초성(&quot;ㄱㅊㅅ&quot;은 &quot;김철수&quot;를 찾음).
종료 상태는 찾으면 0, 없으면 1, 오류면 2</translation>
    </message>
    <message>
        <source>names face ID NAME in the names list (code page 949), or with --remove ID takes its
name away. Only the line of that face changes (or a line is added at the end); a copy
NAMESFILE.bak is kept before the first change. Refuses a name that is empty, holds
white space or &quot;=&quot;, has a character code page 949 lacks, or is too long for a line</source>
        <translation>이름 목록(코드 페이지 949)에서 ID 얼굴의 이름을 NAME으로 정하거나, --remove ID로
이름을 뺍니다. 그 얼굴의 줄만 바뀝니다(또는 끝에 줄 하나가 붙습니다); 처음 바꾸기 전에
사본 NAMESFILE.bak을 남깁니다. 비어 있거나, 공백이나 &quot;=&quot;이 있거나, 코드 페이지 949에
없는 글자가 있거나, 한 줄에 들어가지 않는 이름은 거절합니다</translation>
    </message>
    <message>
        <source>a face pack of the faces of every face file in GAMEDIR that differ from its .bak (or
from the same file in the folder given with --against); --ids 1,5,10-20 keeps those
ids only, --names names them from a names list</source>
        <translation>GAMEDIR의 얼굴 파일마다 그 .bak(또는 --against로 준 폴더의 같은 파일)과 다른
얼굴로 얼굴 팩을 만듭니다; --ids 1,5,10-20은 그 번호만 남기고, --names는 이름
목록에서 이름을 붙입니다</translation>
    </message>
    <message>
        <source>writes the pack&apos;s faces into the face files of GAMEDIR: a face that still holds the
pack&apos;s base record is written, one that holds the new record already is left alone,
any other is a conflict. With a conflict nothing is written and the exit status is 2;
--skip-conflicts writes the rest, --dry-run only says what would happen</source>
        <translation>팩의 얼굴을 GAMEDIR의 얼굴 파일에 씁니다: 아직 팩의 원래 레코드를 가진 얼굴은 쓰고,
이미 새 레코드를 가진 얼굴은 그대로 두며, 그 밖의 얼굴은 충돌입니다. 충돌이 있으면
아무것도 쓰지 않고 종료 상태는 2입니다; --skip-conflicts는 나머지를 쓰고,
--dry-run은 무엇을 할지 알리기만 합니다</translation>
    </message>
    <message>
        <source>takes the pack back: faces that hold the pack&apos;s new record get its base record again</source>
        <translation>팩을 되돌립니다: 팩의 새 레코드를 가진 얼굴은 원래 레코드로 돌아갑니다</translation>
    </message>
    <message>
        <source>one pack of several (-o OUT.mkpack). Different new records for one face are a
conflict (exit status 2, nothing written) unless --prefer first|last says which wins;
packs that start a face from different records are always a conflict</source>
        <translation>여러 팩을 하나로 합칩니다(-o OUT.mkpack). 한 얼굴에 새 레코드가 서로 다르면
--prefer first|last로 정하지 않는 한 충돌입니다(종료 상태 2, 아무것도 쓰지 않음);
한 얼굴을 서로 다른 레코드에서 시작하는 팩은 언제나 충돌입니다</translation>
    </message>
    <message>
        <source>title, author, notes and the faces of a pack; --game says for each face what apply
would do to that game folder, --png draws each face before and after</source>
        <translation>팩의 제목, 만든 이, 메모와 얼굴; --game은 얼굴마다 apply가 그 게임 폴더에 무엇을
할지 알리고, --png는 얼굴마다 전과 후를 그립니다</translation>
    </message>
    <message>
        <source>converted %1 to %2; %3</source>
        <translation>%1을(를) %2(으)로 바꿨습니다; %3</translation>
    </message>
    <message>
        <source>face %1 (page %2, slot %3)</source>
        <translation>얼굴 %1(%2 페이지, %3번 칸)</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) differ</source>
        <translation>
            <numerusform>픽셀 %n개가 다릅니다</numerusform>
        </translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>%1에만 있음</translation>
    </message>
    <message>
        <source>%1 ends in %2 bytes that make no whole face</source>
        <translation>%1의 끝 %2바이트는 온전한 얼굴이 되지 않습니다</translation>
    </message>
    <message>
        <source>no face that both files hold differs; %1 not written</source>
        <translation>두 파일에 모두 있는 얼굴 중 다른 것이 없습니다; %1은(는) 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>a picture of %1 changed faces at --scale %2 would be larger than 32767 pixels; at most %3 fit, such as --ids %4-%5</source>
        <translation>바뀐 얼굴 %1개를 --scale %2로 그리면 32767 픽셀보다 커집니다; 최대 %3개까지 들어갑니다(예: --ids %4-%5)</translation>
    </message>
    <message>
        <source>drew %1 changed faces to %2</source>
        <translation>바뀐 얼굴 %1개를 %2에 그렸습니다</translation>
    </message>
    <message>
        <source>diff takes --scale only with --png</source>
        <translation>diff는 --png와 함께일 때만 --scale을 받습니다</translation>
    </message>
    <message>
        <source>diff --png - writes the picture to standard output; --format cannot share it</source>
        <translation>diff --png -는 그림을 표준 출력에 씁니다; --format과 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>읽을 수 있는 파일이 아닙니다</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>something else has that name</source>
        <translation>다른 것이 그 이름을 쓰고 있습니다</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>내보내는 중</translation>
    </message>
    <message>
        <source>cannot read face %1 of %2: the file ended early</source>
        <translation>%2의 얼굴 %1을(를) 읽을 수 없습니다: 파일이 일찍 끝났습니다</translation>
    </message>
    <message>
        <source>cannot flush the pictures in %1 to the disk: %2</source>
        <translation>%1의 그림을 디스크에 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>시스템이 거부했습니다</translation>
    </message>
    <message numerus="yes">
        <source>exported %n face(s) to %1</source>
        <translation>
            <numerusform>얼굴 %n개를 %1(으)로 내보냈습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>export wants an ID, all, --ids or --page; see marvkao help export</source>
        <translation>export에는 ID, all, --ids 또는 --page가 필요합니다; marvkao help export를 보십시오</translation>
    </message>
    <message>
        <source>export takes either %1 or --ids/--page, not both</source>
        <translation>export는 %1과(와) --ids/--page 중 하나만 받습니다</translation>
    </message>
    <message>
        <source>cannot read face %1 of %2</source>
        <translation>%2의 얼굴 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>exported face %1 to %2</source>
        <translation>얼굴 %1을(를) %2(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 is empty and keeps no face; nothing written</source>
        <translation>백업 사본 %1이(가) 비어 있어 얼굴을 담고 있지 않습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 is shorter than the face file; nothing written</source>
        <translation>백업 사본 %1이(가) 얼굴 파일보다 짧습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 is a symbolic link; nothing written</source>
        <translation>백업 사본 %1이(가) 심볼릭 링크입니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 is a folder; nothing written</source>
        <translation>백업 사본 %1이(가) 폴더입니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 is a named pipe, a device or a socket; nothing written</source>
        <translation>백업 사본 %1이(가) 이름 있는 파이프, 장치 또는 소켓입니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 is the face file itself; nothing written</source>
        <translation>백업 사본 %1이(가) 얼굴 파일 자체입니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>cannot write the backup copy %1%2; nothing written</source>
        <translation>백업 사본 %1을(를) 쓸 수 없습니다%2; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>the backup copy %1 came out unlike the face file (it changed meanwhile) and was removed; nothing written</source>
        <translation>백업 사본 %1이(가) 얼굴 파일과 다르게 만들어져(그 사이에 바뀜) 지웠습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>cannot keep the backup copy %1; nothing written</source>
        <translation>백업 사본 %1을(를) 남길 수 없습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>; the face is whole (the old one was put back)</source>
        <translation>; 얼굴은 온전합니다(예전 얼굴을 되돌려 놓았습니다)</translation>
    </message>
    <message>
        <source>; face %1 is damaged: write it again or restore it from the backup</source>
        <translation>; 얼굴 %1이(가) 손상되었습니다: 다시 쓰거나 백업에서 되돌리십시오</translation>
    </message>
    <message>
        <source>cannot open the face file %1%2</source>
        <translation>얼굴 파일 %1을(를) 열 수 없습니다%2</translation>
    </message>
    <message>
        <source>cannot write %1%2; nothing written</source>
        <translation>%1에 쓸 수 없습니다%2; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>cannot read face %1 of %2%3</source>
        <translation>%2의 얼굴 %1을(를) 읽을 수 없습니다%3</translation>
    </message>
    <message>
        <source>there is no face %1 in %2; nothing written</source>
        <translation>%2에 얼굴 %1이(가) 없습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>face %1 of %2 was changed by another program meanwhile; nothing written</source>
        <translation>%2의 얼굴 %1을(를) 그 사이에 다른 프로그램이 바꿨습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>writing face %1 of %2 failed%3%4</source>
        <translation>%2의 얼굴 %1 쓰기에 실패했습니다%3%4</translation>
    </message>
    <message>
        <source>face %1 of %2 could not be flushed to the disk%3%4</source>
        <translation>%2의 얼굴 %1을(를) 디스크에 기록할 수 없었습니다%3%4</translation>
    </message>
    <message>
        <source>cannot read %1%2</source>
        <translation>%1을(를) 읽을 수 없습니다%2</translation>
    </message>
    <message>
        <source>cannot read the names file %1: %2</source>
        <translation>이름 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is no face id; ids are decimal numbers from 1</source>
        <translation>%1은(는) 얼굴 번호가 아닙니다; 번호는 1부터의 십진수입니다</translation>
    </message>
    <message>
        <source>%1 must end in .bmp or .png</source>
        <translation>%1은(는) .bmp 또는 .png로 끝나야 합니다</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>--ids wants ids and ranges such as 1-15,31 (ids are numbers from 1), not &apos;%1&apos;</source>
        <translation>--ids에는 1-15,31 같은 번호와 범위가 필요합니다(번호는 1부터; &apos;%1&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>--ids: the range &apos;%1&apos; ends before it starts</source>
        <translation>--ids: 범위 &apos;%1&apos;은(는) 시작보다 앞에서 끝납니다</translation>
    </message>
    <message>
        <source>--ids and --page cannot be given together</source>
        <translation>--ids와 --page는 함께 줄 수 없습니다</translation>
    </message>
    <message>
        <source>there is no page %1: %2 (%3 pages)</source>
        <translation>%1 페이지가 없습니다: %2(%3 페이지)</translation>
    </message>
    <message>
        <source>there is no face %1: %2</source>
        <translation>얼굴 %1이(가) 없습니다: %2</translation>
    </message>
    <message>
        <source>--%1 wants %2, not &apos;%3&apos;</source>
        <translation>--%1에는 %2이(가) 필요합니다(&apos;%3&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>X,Y,W,H (whole numbers, width and height above 0)</source>
        <translation>X,Y,W,H(정수, 너비와 높이는 0보다 큼)</translation>
    </message>
    <message>
        <source>de2000, lab or rgb</source>
        <translation>de2000, lab 또는 rgb</translation>
    </message>
    <message>
        <source>none, atkinson, fs, jjn, bayer4 or bayer8</source>
        <translation>none, atkinson, fs, jjn, bayer4 또는 bayer8</translation>
    </message>
    <message>
        <source>a whole number from 0 to 100</source>
        <translation>0부터 100까지의 정수</translation>
    </message>
    <message>
        <source>--brightness, --contrast and --saturation want a whole number from -100 to 100, not &apos;%1&apos;</source>
        <translation>--brightness, --contrast와 --saturation에는 -100부터 100까지의 정수가 필요합니다(&apos;%1&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>--%1 needs --fit</source>
        <translation>--%1에는 --fit이 필요합니다</translation>
    </message>
    <message>
        <source>--map and --fit cannot go together</source>
        <translation>--map과 --fit은 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--crop %1 does not lie inside %2 (%3 x %4 pixels)</source>
        <translation>--crop %1이(가) %2(%3 x %4 픽셀) 안에 있지 않습니다</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>틀 %1</translation>
    </message>
    <message>
        <source>centred frame</source>
        <translation>가운데 틀</translation>
    </message>
    <message>
        <source>%1 at %2%</source>
        <translation>%1, 세기 %2%</translation>
    </message>
    <message>
        <source>, brightness %1, contrast %2, saturation %3</source>
        <translation>, 밝기 %1, 대비 %2, 채도 %3</translation>
    </message>
    <message>
        <source>fitted (%1, match %2, dither %3%4)</source>
        <translation>맞춤(%1, 색 맞춤 %2, 디더링 %3%4)</translation>
    </message>
    <message>
        <source>cannot open the picture %1: %2</source>
        <translation>그림 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is refused: an unsupported format (its bitmap headers or pixels cannot be read)</source>
        <translation>%1을(를) 거절합니다: 지원하지 않는 형식입니다(비트맵 헤더나 픽셀을 읽을 수 없음)</translation>
    </message>
    <message>
        <source>%1 is refused: an image of an unsupported form (not an uncompressed 64 x 80 bitmap with 8 bits per pixel and 8 colours used; --map takes any 64 x 80 picture)</source>
        <translation>%1을(를) 거절합니다: 지원하지 않는 형태의 그림입니다(픽셀당 8비트, 8색을 쓰는 압축하지 않은 64 x 80 비트맵이 아님; --map은 어떤 64 x 80 그림이든 받음)</translation>
    </message>
    <message>
        <source>the picture %1 is refused</source>
        <translation>그림 %1을(를) 거절합니다</translation>
    </message>
    <message>
        <source>imported %1 as face %2 of %3</source>
        <translation>%1을(를) %3의 얼굴 %2(으)로 가져왔습니다</translation>
    </message>
    <message>
        <source>     id  page slot      offset  name</source>
        <translation>   번호    쪽   칸        위치  이름</translation>
    </message>
    <message>
        <source>a name cannot be empty</source>
        <translation>이름은 비어 있을 수 없습니다</translation>
    </message>
    <message>
        <source>a name cannot hold white space: the game reads the name up to it</source>
        <translation>이름에 공백이 있을 수 없습니다: 게임은 이름을 공백 앞까지만 읽습니다</translation>
    </message>
    <message>
        <source>a name cannot hold &quot;=&quot;: the game reads it as the end of the name</source>
        <translation>이름에 &quot;=&quot;이 있을 수 없습니다: 게임은 그것을 이름의 끝으로 읽습니다</translation>
    </message>
    <message>
        <source>a name cannot hold control characters</source>
        <translation>이름에 제어 문자가 있을 수 없습니다</translation>
    </message>
    <message>
        <source>the name has a character that code page 949 cannot hold</source>
        <translation>이름에 코드 페이지 949에 없는 글자가 있습니다</translation>
    </message>
    <message>
        <source>the name is too long: a line of the names list holds at most %1 bytes with its line end</source>
        <translation>이름이 너무 깁니다: 이름 목록의 한 줄은 줄 끝을 포함해 최대 %1바이트입니다</translation>
    </message>
    <message>
        <source>a face id is a number from 1</source>
        <translation>얼굴 번호는 1부터의 수입니다</translation>
    </message>
    <message>
        <source>the face is named on a long line that names other faces too</source>
        <translation>그 얼굴의 이름은 다른 얼굴의 이름도 있는 긴 줄에 있습니다</translation>
    </message>
    <message>
        <source>the changed names list would not read back as meant</source>
        <translation>바꾼 이름 목록이 뜻한 대로 다시 읽히지 않습니다</translation>
    </message>
    <message>
        <source>the name cannot be written</source>
        <translation>이름을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>there is no names file %1</source>
        <translation>이름 파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>cannot read the names file %1</source>
        <translation>이름 파일 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the names file %1 is read-only</source>
        <translation>이름 파일 %1은(는) 읽기 전용입니다</translation>
    </message>
    <message>
        <source>cannot make the copy %1; nothing written</source>
        <translation>사본 %1을(를) 만들 수 없습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>cannot write the names file %1; it is unchanged</source>
        <translation>이름 파일 %1에 쓸 수 없습니다; 파일은 그대로입니다</translation>
    </message>
    <message>
        <source>cannot write the names file %1</source>
        <translation>이름 파일 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no face id; ids are numbers from 1</source>
        <translation>&apos;%1&apos;은(는) 얼굴 번호가 아닙니다; 번호는 1부터의 수입니다</translation>
    </message>
    <message>
        <source>name --remove ID takes no NAME</source>
        <translation>name --remove ID는 NAME을 받지 않습니다</translation>
    </message>
    <message>
        <source>usage: marvkao name NAMESFILE ID NAME (or --remove ID)</source>
        <translation>사용법: marvkao name NAMESFILE ID NAME(또는 --remove ID)</translation>
    </message>
    <message>
        <source>face %1 has no name; nothing written</source>
        <translation>얼굴 %1에는 이름이 없습니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>face %1 already has that name; nothing written</source>
        <translation>얼굴 %1은(는) 이미 그 이름입니다; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>face %1 has no name now</source>
        <translation>얼굴 %1은(는) 이제 이름이 없습니다</translation>
    </message>
    <message>
        <source>face %1 is named %2</source>
        <translation>얼굴 %1의 이름은 이제 %2입니다</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않은 작업입니다</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 넘었습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입출력 오류입니다</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>잘못된 인자입니다</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>심볼릭 링크 단계가 너무 많습니다</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>장치나 자원이 사용 중입니다</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>실행 파일이 사용 중입니다</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>파이프가 끊어졌습니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>%1 is no picture that can be read (%2)</source>
        <translation>%1은(는) 읽을 수 있는 그림이 아닙니다(%2)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels; a face is 64 x 80</source>
        <translation>%1은(는) %2 x %3 픽셀입니다; 얼굴은 64 x 80입니다</translation>
    </message>
    <message>
        <source>%1 is refused: its header says %2 x %3 pixels, more than the 100 megapixels a picture may have</source>
        <translation>%1을(를) 거절합니다: 헤더에 따르면 %2 x %3 픽셀로, 그림에 허용되는 1억 픽셀보다 많습니다</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read</source>
        <translation>그림 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) approximated to the nearest face colour</source>
        <translation>
            <numerusform>픽셀 %n개를 가장 가까운 얼굴 색으로 맞췄습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) had values above 7 and were written as colour 0</source>
        <translation>
            <numerusform>픽셀 %n개가 7보다 큰 값이라 0번 색으로 썼습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 pixels left unset by the picture&apos;s file took its colour 0</source>
        <translation>; 그림 파일이 정하지 않은 픽셀 %1개는 그 파일의 0번 색이 되었습니다</translation>
    </message>
    <message>
        <source>%1: %2% (%3 of %4 faces, %5 faces/s)</source>
        <translation>%1: %2%(얼굴 %4개 중 %3개, 초당 %5개)</translation>
    </message>
    <message>
        <source>restoring</source>
        <translation>되돌리는 중</translation>
    </message>
    <message>
        <source>; %1 faces were written back before it, each whole</source>
        <translation>; 그 전에 얼굴 %1개를 각각 온전히 되돌려 썼습니다</translation>
    </message>
    <message>
        <source>%1 faces after the last face of %2 were left as they are</source>
        <translation>%2의 마지막 얼굴 뒤의 얼굴 %1개는 그대로 두었습니다</translation>
    </message>
    <message>
        <source>%1 is no face id; ids are decimal numbers from 1, or all</source>
        <translation>%1은(는) 얼굴 번호가 아닙니다; 번호는 1부터의 십진수이거나 all입니다</translation>
    </message>
    <message>
        <source>%1 holds no faces</source>
        <translation>%1에는 얼굴이 없습니다</translation>
    </message>
    <message>
        <source>a sheet of %1 faces at --scale %2 would be larger than 32767 pixels; at most %3 faces fit, such as --ids %4</source>
        <translation>얼굴 %1개의 시트를 --scale %2로 그리면 32767 픽셀보다 커집니다; 최대 %3개까지 들어갑니다(예: --ids %4)</translation>
    </message>
    <message>
        <source>wrote a sheet of %1 faces to %2</source>
        <translation>얼굴 %1개의 시트를 %2에 썼습니다</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>그림을 인코딩할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>there are no faces to draw to %1</source>
        <translation>%1에 그릴 얼굴이 없습니다</translation>
    </message>
    <message>
        <source>--scale wants a whole number from 1 to %1</source>
        <translation>--scale에는 1부터 %1까지의 정수가 필요합니다</translation>
    </message>
    <message>
        <source>the picture would be larger than 32767 pixels; use a smaller --scale</source>
        <translation>그림이 32767 픽셀보다 커집니다; 더 작은 --scale을 쓰십시오</translation>
    </message>
    <message>
        <source>the picture cannot be drawn without a GUI application</source>
        <translation>GUI 애플리케이션 없이는 그림을 그릴 수 없습니다</translation>
    </message>
    <message>
        <source>cannot draw the picture %1</source>
        <translation>그림 %1을(를) 그릴 수 없습니다</translation>
    </message>
    <message>
        <source>the picture on standard input is larger than 32 MiB</source>
        <translation>표준 입력의 그림이 32 MiB보다 큽니다</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>표준 입력을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>읽기 오류</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>usage: marvkao COMMAND ARGUMENTS [OPTIONS]

Reads and writes the faces of Marvolen&apos;s face files (KAODATA.MV, KAODATAP.MV, KAOEX.MV).
</source>
        <translation>사용법: marvkao COMMAND ARGUMENTS [OPTIONS]

Marvolen의 얼굴 파일(KAODATA.MV, KAODATAP.MV, KAOEX.MV)의 얼굴을 읽고 씁니다.
</translation>
    </message>
    <message>
        <source>Exit status 0 on success, 1 with one line on standard error otherwise; diff: 0 when
nothing differs, 1 when faces differ, 2 on an error.
&quot;marvkao help COMMAND&quot; or &quot;marvkao COMMAND --help&quot; shows the help of one command.</source>
        <translation>종료 상태는 성공하면 0, 아니면 표준 오류에 한 줄을 쓰고 1; diff: 다른 것이 없으면 0,
얼굴이 다르면 1, 오류면 2.
&quot;marvkao help COMMAND&quot; 또는 &quot;marvkao COMMAND --help&quot;는 명령 하나의 도움말을 보여 줍니다.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>usage: marvkao %1 %2 [OPTIONS]</source>
        <translation>사용법: marvkao %1 %2 [OPTIONS]</translation>
    </message>
    <message>
        <source>Exit status 0 on success, 1 with one line on standard error otherwise.</source>
        <translation>종료 상태는 성공하면 0, 아니면 표준 오류에 한 줄을 쓰고 1.</translation>
    </message>
    <message>
        <source>already applied</source>
        <translation>이미 적용됨</translation>
    </message>
    <message>
        <source>already taken back</source>
        <translation>이미 되돌림</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>쓸 예정</translation>
    </message>
    <message>
        <source>; nothing written</source>
        <translation>; 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>; %1 faces were written before it</source>
        <translation>; 그 전에 얼굴 %1개를 썼습니다</translation>
    </message>
    <message>
        <source>%1 of %2 faces cannot be applied; nothing written (--skip-conflicts writes the rest)</source>
        <translation>얼굴 %2개 중 %1개를 적용할 수 없습니다; 아무것도 쓰지 않았습니다(--skip-conflicts는 나머지를 씀)</translation>
    </message>
    <message>
        <source>%1 of %2 faces cannot be taken back; nothing written (--skip-conflicts writes the rest)</source>
        <translation>얼굴 %2개 중 %1개를 되돌릴 수 없습니다; 아무것도 쓰지 않았습니다(--skip-conflicts는 나머지를 씀)</translation>
    </message>
    <message>
        <source>merge needs -o OUT.mkpack</source>
        <translation>merge에는 -o OUT.mkpack이 필요합니다</translation>
    </message>
    <message>
        <source>the packs start from different faces</source>
        <translation>팩들이 서로 다른 얼굴에서 시작합니다</translation>
    </message>
    <message>
        <source>the packs make different faces (--prefer first|last chooses)</source>
        <translation>팩들이 서로 다른 얼굴을 만듭니다(--prefer first|last로 고름)</translation>
    </message>
    <message>
        <source>%1 faces in conflict; %2 not written</source>
        <translation>얼굴 %1개가 충돌합니다; %2은(는) 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>merged %1 packs, %2 faces, into %3</source>
        <translation>팩 %1개, 얼굴 %2개를 %3(으)로 합쳤습니다</translation>
    </message>
    <message>
        <source>--ids wants ids and ranges such as 1,5,10-20, not &apos;%1&apos;</source>
        <translation>--ids에는 1,5,10-20 같은 번호와 범위가 필요합니다(&apos;%1&apos;이(가) 아님)</translation>
    </message>
    <message>
        <source>%1: no %2 to compare with; left out</source>
        <translation>%1: 비교할 %2이(가) 없어 뺐습니다</translation>
    </message>
    <message>
        <source>%1: %2 faces that %3 does not hold were left out</source>
        <translation>%1: %3에 없는 얼굴 %2개는 뺐습니다</translation>
    </message>
    <message>
        <source>no face of %1 differs; %2 not written</source>
        <translation>%1의 얼굴 중 다른 것이 없습니다; %2은(는) 쓰지 않았습니다</translation>
    </message>
    <message numerus="yes">
        <source>packed %n face(s) into %1</source>
        <translation>
            <numerusform>얼굴 %n개를 %1에 담았습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>not a face pack (not a ZIP archive, or one cut short)</source>
        <translation>얼굴 팩이 아닙니다(ZIP 압축 파일이 아니거나 잘린 파일)</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short</source>
        <translation>압축 파일이 손상되었거나 잘렸습니다</translation>
    </message>
    <message>
        <source>the archive is damaged or cut short (entry %1)</source>
        <translation>압축 파일이 손상되었거나 잘렸습니다(항목 %1)</translation>
    </message>
    <message>
        <source>the archive has no entry %1</source>
        <translation>압축 파일에 항목 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>the entry %1 is larger than a pack allows</source>
        <translation>항목 %1이(가) 팩에 허용되는 것보다 큽니다</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json이 JSON 객체가 아닙니다</translation>
    </message>
    <message>
        <source>manifest.json is not the manifest of a face pack</source>
        <translation>manifest.json이 얼굴 팩의 매니페스트가 아닙니다</translation>
    </message>
    <message>
        <source>the pack has format version %1; this program reads version %2 (a newer marvkao is needed)</source>
        <translation>팩의 형식 버전은 %1입니다; 이 프로그램은 버전 %2을(를) 읽습니다(더 새 marvkao가 필요함)</translation>
    </message>
    <message>
        <source>manifest.json: the field %1 is missing or wrong</source>
        <translation>manifest.json: 필드 %1이(가) 없거나 잘못되었습니다</translation>
    </message>
    <message>
        <source>the pack lists more than %1 faces</source>
        <translation>팩에 얼굴이 %1개보다 많이 있습니다</translation>
    </message>
    <message>
        <source>the pack lists face %1 twice</source>
        <translation>팩에 얼굴 %1이(가) 두 번 있습니다</translation>
    </message>
    <message>
        <source>the entry %1 does not hold one 1920-byte record per face</source>
        <translation>항목 %1에 얼굴마다 1920바이트 레코드 하나가 있지 않습니다</translation>
    </message>
    <message>
        <source>a record of face %1 does not match its SHA-256</source>
        <translation>얼굴 %1의 레코드가 SHA-256과 맞지 않습니다</translation>
    </message>
    <message>
        <source>not a face pack</source>
        <translation>얼굴 팩이 아닙니다</translation>
    </message>
    <message>
        <source>cannot read the pack %1: larger than a pack can be</source>
        <translation>팩 %1을(를) 읽을 수 없습니다: 팩이 가질 수 있는 크기보다 큽니다</translation>
    </message>
    <message>
        <source>cannot read the pack %1: %2</source>
        <translation>팩 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot make the pack archive; %1 not written</source>
        <translation>팩 압축 파일을 만들 수 없습니다; %1은(는) 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>%1 face %2</source>
        <translation>%1 얼굴 %2</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>cannot open %1 for writing</source>
        <translation>%1을(를) 쓰기용으로 열 수 없습니다</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>face %1 of %2 was changed by another program meanwhile</source>
        <translation>%2의 얼굴 %1을(를) 그 사이에 다른 프로그램이 바꿨습니다</translation>
    </message>
    <message>
        <source>writing face %1 of %2 failed</source>
        <translation>%2의 얼굴 %1 쓰기에 실패했습니다</translation>
    </message>
    <message>
        <source>writing face %1 of %2 failed and the face is damaged</source>
        <translation>%2의 얼굴 %1 쓰기에 실패했고 얼굴이 손상되었습니다</translation>
    </message>
    <message>
        <source>there is no face %1 in %2</source>
        <translation>%2에 얼굴 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>cannot make or use the backup copy %1</source>
        <translation>백업 사본 %1을(를) 만들거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>changed here since the pack was made</source>
        <translation>팩을 만든 뒤에 여기서 바뀌었습니다</translation>
    </message>
    <message>
        <source>changed here since the pack was applied</source>
        <translation>팩을 적용한 뒤에 여기서 바뀌었습니다</translation>
    </message>
    <message>
        <source>refused: %1 is missing</source>
        <translation>거절: %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>refused: %1 holds only %2 faces</source>
        <translation>거절: %1에는 얼굴이 %2개뿐입니다</translation>
    </message>
    <message>
        <source>new, would be written</source>
        <translation>새 얼굴, 쓸 예정</translation>
    </message>
    <message>
        <source>cannot draw the faces to %1: %2</source>
        <translation>%1에 얼굴을 그릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>too many faces for one picture</source>
        <translation>그림 하나에 얼굴이 너무 많습니다</translation>
    </message>
    <message>
        <source>title: %1</source>
        <translation>제목: %1</translation>
    </message>
    <message>
        <source>author: %1</source>
        <translation>만든 이: %1</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>메모: %1</translation>
    </message>
    <message>
        <source>created: %1 by %2</source>
        <translation>만든 때: %1, %2</translation>
    </message>
    <message>
        <source>faces: %1</source>
        <translation>얼굴: %1</translation>
    </message>
    <message numerus="yes">
        <source>there is no face %1 in %2: it holds %n face(s)</source>
        <translation>
            <numerusform>%2에 얼굴 %1이(가) 없습니다: 얼굴이 %n개 있습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n face(s)</source>
        <translation>
            <numerusform>%1에는 얼굴이 %n개 있습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n face(s) of %1 back from %2</source>
        <translation>
            <numerusform>%1의 얼굴 %n개를 %2에서 되돌려 썼습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n face(s), %1 %2, %3 skipped</source>
        <translation>
            <numerusform>얼굴 %n개를 썼습니다, %1개 %2, %3개 건너뜀</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot read a face to draw to %1</source>
        <translation>%1에 그릴 얼굴을 읽을 수 없습니다</translation>
    </message>
</context>
</TS>
