// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QWidget;

namespace marvkao {
class FaceEditorSession;
}

// Every command of the editor window. Each has one QAction (EditorActions), which the buttons,
// the window menu, the picture menus and keys all trigger.
enum class EditorCommand {
    Close,                 // "닫기(&C)\tAlt+F4"
    SaveWorkingPicture,    // "그림 저장...": the working picture (window menu, preview menu)
    ImportPicture,         // "다른 그림 가져오기...": into the working picture
    About,                 // "Marvolen 얼굴 에디터 정보(&A)..."
    FirstPage,             // "<<"
    PreviousPage,          // "<"
    NextPage,              // ">"
    LastPage,              // ">>"
    OpenPicture,           // "그림 열기"
    ReplacePicture,        // "그림 교체"
    SaveFacePicture,       // "그림 저장..." in the menu of a face: that face
    ImportPictureForFace,  // "다른 그림 가져오기..." in the menu of a face: selects it first
    SelectLeft,            // arrow keys: the selection one face or row on, across pages
    SelectRight,
    SelectUp,
    SelectDown,
    UndoWrite,             // "실행 취소": the latest write to a face file (Ctrl+Z)
    RedoWrite,             // "다시 실행" (Ctrl+Shift+Z, Ctrl+Y)
    RestoreFromBackup,     // "원래 얼굴로 되돌리기" in the menu of a face: that face
    ShowChangedFaces,      // "바뀐 얼굴 보기": on or off
    OpenPainter,           // "얼굴 그리기...": the painter window on the working picture
    ChangeGameFolder,      // "게임 폴더 바꾸기..."
    OpenPainterForFace,    // "얼굴 그리기..." in the menu of a face: selects it first
    FindFace,              // "얼굴 찾기...": the find field over the grid (Ctrl+F)
    FindNext,              // F3: the next face found
    FindPrevious,          // Shift+F3: the previous face found
    RenameFace,            // "이름 바꾸기...": the selected face (F2)
    RenameMenuFace,        // "이름 바꾸기..." in the menu of a face: selects it first
    DiscardMenuFaceDraft,  // "초안 버리기" in the menu of a face: that face's draft
    WriteAllDrafts,        // "모든 초안 쓰기": every draft into its face file (Ctrl+Shift+S)
    ApplyFacePack,         // "얼굴 묶음 적용...": a pack's faces into the open game
    CreateFacePack,  // "얼굴 묶음 만들기...": the faces changed since the backups as a pack
    Count
};

// The editor's actions, made once from one table (editor_actions.cpp) with their translated
// text, shortcuts, window-menu identifier and the state of the session that enables them. The
// enabled states (and the checked state of the commands that are on or off) follow the
// session's commandsChanged. A triggered action runs its command once
// control is back in the event loop, so a menu that triggered it has closed by then.
//
// To add a command: a value above, a row in the table, and the window's handler (OnTriggered).
class EditorActions : public QObject {
    Q_OBJECT
public:
    EditorActions(const marvkao::FaceEditorSession& session, QWidget& window);
    ~EditorActions() override;

    QAction* Action(EditorCommand command) const;
    // Runs `run` when the action of `command` is triggered (and enabled).
    void OnTriggered(EditorCommand command, std::function<void()> run);
    // Sets every action's enabled state from the session.
    void UpdateEnabled();

private:
    const marvkao::FaceEditorSession& m_session;
    QWidget& m_window;
    std::array<QAction*, static_cast<std::size_t>(EditorCommand::Count)> m_actions{};
};
