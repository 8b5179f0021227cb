// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the game folder from the settings file, asked for once when none is stored; and
// "게임 폴더 바꾸기...", which asks again whenever the user wants.

#include <QDir>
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
        m_prompts.ChooseFolder(this, ui_text::ChooseGameFolderTitle(), GameFolderBrowserStart());
    ReportNamesStatus(
        m_session.ChooseGameFolder(folder ? ToFileSystemPath(*folder) : std::string()));
}

void CFaceEditorDlg::OnChangeGameFolder() {
    const std::optional<QString> folder =
        m_prompts.ChooseFolder(this, ui_text::ChooseGameFolderTitle(), GameFolderBrowserStart());
    if (!folder) return;
    const auto change = m_session.ChangeGameFolder(ToFileSystemPath(*folder));
    if (m_session.OpenFile() == nullptr) {
        // No face file: the labels as before the first one was opened.
        SetLabelText(IDC_PAGE_TEXT, QStringLiteral("0 / 0"));
        SetLabelText(IDC_FACE_NUMBER, QString());
        SetLabelText(IDC_FACE_NAME, QString());
    }
    if (!change.stored) m_prompts.ShowMessage(this, ui_text::GameFolderNotStored());
    ReportNamesStatus(change.opened);
}

QString CFaceEditorDlg::GameFolderBrowserStart() const {
    if (m_session.GameFolder().empty()) return QDir::homePath();
    return FromFileSystemPath(m_session.GameFolder());
}
