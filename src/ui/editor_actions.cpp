// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

#include "editor/face_editor_session.h"
#include "ui/face_editor_ids.h"

namespace {

using Session = marvkao::FaceEditorSession;

// Makes one QAction per editor command from a table and keeps its enabled and checked state in
// step with the session. The constructor reads kDefinitions for the text, shortcuts, menu id and
// condition of each command and stores the action in m_actions under the command's number. After
// that the session's commandsChanged signal leads to UpdateEnabled, which asks every condition
// again. Action() hands out an action, and OnTriggered() ties the work to it, so this code knows
// when a command may run but not what it does.
struct ActionDefinition {
    EditorCommand command;
    const char* text;      // source text, translated in the context "EditorActions"
    // Close leaves this empty although its text ends in "\tAlt+F4": a menu shows what follows the
    // tab in its shortcut column, but the action itself does not register the key.
    const char* shortcut;  // QKeySequence text, empty for none; several separated by "; "
    // 0 for no id; the action's data is then left unset.
    unsigned windowMenuId;
    // A plain function pointer, so a lambda in the table can capture nothing and decides from the
    // session alone. The shortcut of a disabled action does not fire, so this governs the keys
    // too: Left does nothing while no face is selected.
    bool (*enabledWhen)(const Session&);
};

bool Always(const Session&) { return true; }
bool HasSelectedFace(const Session& s) { return s.HasSelectedFace(); }

// One row per command, in EditorCommand order.
const ActionDefinition kDefinitions[] = {
    {EditorCommand::Close, QT_TRANSLATE_NOOP("EditorActions", "닫기(&C)\tAlt+F4"), "",
     SC_CLOSE_COMMAND, Always},
    {EditorCommand::SaveWorkingPicture, QT_TRANSLATE_NOOP("EditorActions", "그림 저장..."),
     "Ctrl+S", IDM_SAVE_PICTURE, [](const Session& s) { return s.CanSaveWorkingPicture(); }},
    {EditorCommand::ImportPicture, QT_TRANSLATE_NOOP("EditorActions", "다른 그림 가져오기..."),
     "Ctrl+I", IDM_IMPORT_PICTURE, [](const Session& s) { return s.CanOpenPicture(); }},
    {EditorCommand::About, QT_TRANSLATE_NOOP("EditorActions", "Marvolen 얼굴 에디터 정보(&A)..."),
     "", IDM_ABOUT, Always},
    {EditorCommand::FirstPage, QT_TRANSLATE_NOOP("EditorActions", "<<"), "Home", 0,
     [](const Session& s) { return s.CanGoToFirstPage(); }},
    {EditorCommand::PreviousPage, QT_TRANSLATE_NOOP("EditorActions", "<"), "PgUp", 0,
     [](const Session& s) { return s.CanGoToPreviousPage(); }},
    {EditorCommand::NextPage, QT_TRANSLATE_NOOP("EditorActions", ">"), "PgDown", 0,
     [](const Session& s) { return s.CanGoToNextPage(); }},
    {EditorCommand::LastPage, QT_TRANSLATE_NOOP("EditorActions", ">>"), "End", 0,
     [](const Session& s) { return s.CanGoToLastPage(); }},
    {EditorCommand::OpenPicture, QT_TRANSLATE_NOOP("EditorActions", "그림 열기"), "Ctrl+O", 0,
     [](const Session& s) { return s.CanOpenPicture(); }},
    {EditorCommand::ReplacePicture, QT_TRANSLATE_NOOP("EditorActions", "그림 교체"), "", 0,
     [](const Session& s) { return s.CanReplace(); }},
    {EditorCommand::SaveFacePicture, QT_TRANSLATE_NOOP("EditorActions", "그림 저장..."), "", 0,
     Always},
    {EditorCommand::ImportPictureForFace,
     QT_TRANSLATE_NOOP("EditorActions", "다른 그림 가져오기..."), "", 0,
     [](const Session& s) { return s.CanOpenPicture(); }},
    // Keys only, in no menu and on no button: no text.
    {EditorCommand::SelectLeft, "", "Left", 0, HasSelectedFace},
    {EditorCommand::SelectRight, "", "Right", 0, HasSelectedFace},
    {EditorCommand::SelectUp, "", "Up", 0, HasSelectedFace},
    {EditorCommand::SelectDown, "", "Down", 0, HasSelectedFace},
    {EditorCommand::UndoWrite, QT_TRANSLATE_NOOP("EditorActions", "실행 취소"), "Ctrl+Z", 0,
     [](const Session& s) { return s.CanUndoWrite(); }},
    {EditorCommand::RedoWrite, QT_TRANSLATE_NOOP("EditorActions", "다시 실행"),
     "Ctrl+Shift+Z; Ctrl+Y", 0, [](const Session& s) { return s.CanRedoWrite(); }},
    // Enabled for the face its menu is opened on (the window asks the session then).
    {EditorCommand::RestoreFromBackup, QT_TRANSLATE_NOOP("EditorActions", "원래 얼굴로 되돌리기"),
     "", 0, [](const Session& s) { return s.OpenFile() != nullptr; }},
    {EditorCommand::ShowChangedFaces, QT_TRANSLATE_NOOP("EditorActions", "바뀐 얼굴 보기"), "", 0,
     Always},
    {EditorCommand::OpenPainter, QT_TRANSLATE_NOOP("EditorActions", "얼굴 그리기..."), "Ctrl+E", 0,
     [](const Session& s) { return s.CanSaveWorkingPicture(); }},
    {EditorCommand::ChangeGameFolder, QT_TRANSLATE_NOOP("EditorActions", "게임 폴더 바꾸기..."), "",
     0, Always},
    {EditorCommand::OpenPainterForFace, QT_TRANSLATE_NOOP("EditorActions", "얼굴 그리기..."), "", 0,
     [](const Session& s) { return s.OpenFile() != nullptr; }},
    {EditorCommand::FindFace, QT_TRANSLATE_NOOP("EditorActions", "얼굴 찾기..."), "Ctrl+F", 0,
     [](const Session& s) { return s.OpenFile() != nullptr; }},
    {EditorCommand::FindNext, "", "F3", 0,
     [](const Session& s) { return s.OpenFile() != nullptr; }},
    {EditorCommand::FindPrevious, "", "Shift+F3", 0,
     [](const Session& s) { return s.OpenFile() != nullptr; }},
    {EditorCommand::RenameFace, QT_TRANSLATE_NOOP("EditorActions", "이름 바꾸기..."), "F2", 0,
     [](const Session& s) { return s.HasSelectedFace() && s.CanRenameFace(s.SelectedFaceId()); }},
    // Enabled for the face its menu is opened on, as "원래 얼굴로 되돌리기".
    {EditorCommand::RenameMenuFace, QT_TRANSLATE_NOOP("EditorActions", "이름 바꾸기..."), "", 0,
     [](const Session& s) { return s.OpenFile() != nullptr; }},
    // Both work on the face files of the game folder, whichever is shown.
    {EditorCommand::ApplyFacePack, QT_TRANSLATE_NOOP("EditorActions", "얼굴 묶음 적용..."), "", 0,
     [](const Session& s) { return !s.Sources().empty(); }},
    {EditorCommand::CreateFacePack, QT_TRANSLATE_NOOP("EditorActions", "얼굴 묶음 만들기..."), "",
     0, [](const Session& s) { return !s.Sources().empty(); }},
    // Enabled for the face its menu is opened on, as "원래 얼굴로 되돌리기".
    {EditorCommand::DiscardMenuFaceDraft, QT_TRANSLATE_NOOP("EditorActions", "초안 버리기"), "", 0,
     [](const Session& s) { return !s.Drafts().IsEmpty(); }},
    {EditorCommand::WriteAllDrafts, QT_TRANSLATE_NOOP("EditorActions", "모든 초안 쓰기"),
     "Ctrl+Shift+S", 0, [](const Session& s) { return !s.Drafts().IsEmpty(); }},
};
// Stops the build when a command is added without a row. Only the number of rows is compared, so
// each command must have exactly one row of its own.
static_assert(std::size(kDefinitions) == static_cast<std::size_t>(EditorCommand::Count));

// The commands that are on or off, and the state of the session they show.
struct ToggleDefinition {
    EditorCommand command;
    // Asked on each UpdateEnabled, so the session holds the real state and the action only shows
    // it.
    bool (*checkedWhen)(const Session&);
};

// A command listed here needs its row in kDefinitions as well, since that row is what creates the
// action.
const ToggleDefinition kToggles[] = {
    {EditorCommand::ShowChangedFaces, [](const Session& s) { return s.ShowsChangedFaces(); }},
};

// The command's number is its slot in m_actions, so an action is found by its command and not by
// the position of its row.
std::size_t IndexOf(EditorCommand command) { return static_cast<std::size_t>(command); }

}  // namespace

// The session is kept by reference and must still exist whenever UpdateEnabled runs. The window is
// the parent of this object and of the actions, and deletes them. All actions are made first,
// because the steps after the loop look them up through Action().
EditorActions::EditorActions(const marvkao::FaceEditorSession& session, QWidget& window)
    : QObject(&window), m_session(session), m_window(window) {
    for (const ActionDefinition& definition : kDefinitions) {
        auto* action =
            new QAction(QCoreApplication::translate("EditorActions", definition.text), &window);
        // listFromString splits at "; ", so "Ctrl+Shift+Z; Ctrl+Y" gives redo two shortcuts.
        action->setShortcuts(
            QKeySequence::listFromString(QString::fromLatin1(definition.shortcut)));
        // The keys work while the window is the active one, whichever of its widgets has the
        // focus, unless that widget claims the key for itself.
        action->setShortcutContext(Qt::WindowShortcut);
        if (definition.windowMenuId != 0) action->setData(definition.windowMenuId);
        // The window holds the action so that its shortcut works (a shortcut needs a widget).
        window.addAction(action);
        m_actions[IndexOf(definition.command)] = action;
    }
    // Done before the first UpdateEnabled, because an action has to be checkable to show a check
    // mark.
    for (const ToggleDefinition& toggle : kToggles) Action(toggle.command)->setCheckable(true);
    // A condition in the tables is asked again only on this signal, so session state that a
    // condition reads must be followed by commandsChanged when it changes.
    connect(&session, &marvkao::FaceEditorSession::commandsChanged, this,
            &EditorActions::UpdateEnabled);
    // The signal reports later changes only; this call sets the state to start with.
    UpdateEnabled();
}

EditorActions::~EditorActions() = default;

// The window owns the returned action. Count is not a command and must not be passed.
QAction* EditorActions::Action(EditorCommand command) const { return m_actions[IndexOf(command)]; }

// Each call adds a connection, so calling this twice for one command makes both functions run. The
// window is the context object: once it is destroyed, `run` is no longer called. As the call is
// queued, the session may have changed between the trigger and the run.
void EditorActions::OnTriggered(EditorCommand command, std::function<void()> run) {
    // Queued, so the command runs after a menu that triggered it has closed.
    connect(Action(command), &QAction::triggered, &m_window, std::move(run), Qt::QueuedConnection);
}

// Sets every action, so an enabled state given to one from outside, such as for the face a menu is
// opened on, lasts only until the next commandsChanged.
void EditorActions::UpdateEnabled() {
    for (const ActionDefinition& definition : kDefinitions) {
        Action(definition.command)->setEnabled(definition.enabledWhen(m_session));
    }
    for (const ToggleDefinition& toggle : kToggles) {
        // Triggering a checkable action flips its check mark at once; this puts it back to what
        // the session says. setChecked emits toggled but not triggered, so it does not start the
        // command again.
        Action(toggle.command)->setChecked(toggle.checkedWhen(m_session));
    }
}
