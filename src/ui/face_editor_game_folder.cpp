// Start-up: the game folder from the settings file, asked for once when none is stored.

#include <QMetaObject>

#include "ui/face_editor_dlg.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

void CFaceEditorDlg::StartSession() {
    marvkao::Status<marvkao::EditorError> opened;
    if (m_session.StartWithStoredGameFolder(opened)) {
        ReportNamesStatus(opened);
        return;
    }
    // Asked once the event loop runs, after the window has opened.
    QMetaObject::invokeMethod(this, &CFaceEditorDlg::OnChooseGameFolder, Qt::QueuedConnection);
}

void CFaceEditorDlg::OnChooseGameFolder() {
    if (m_session.TakeGameFolderStoredMeanwhile()) return;
    const std::optional<QString> folder =
        m_prompts.ChooseFolder(this, ui_text::ChooseGameFolderTitle());
    ReportNamesStatus(
        m_session.ChooseGameFolder(folder ? ToFileSystemPath(*folder) : std::string()));
}
