// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the folder or face file given on the command line for this run, else the game folder
// from the settings file, asked for once when none is stored (an installed program offers its
// demo game first); a picture given on the command line goes into the working picture. And
// "게임 폴더 바꾸기...", which asks again whenever the user wants.

#include <QDir>
#include <QMetaObject>
#include <algorithm>

#include "settings/program_files.h"

#include "ui/face_editor_dlg.h"
#include "ui/file_system_text.h"
#include "ui/start_argument.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

void CFaceEditorDlg::StartSession() {
    if (StartWithArgument()) return;
    marvkao::Status<marvkao::EditorError> opened;
    if (m_session.StartWithStoredGameFolder(opened)) {
        ReportNamesStatus(opened);
        // A picture from the command line, once the window has opened.
        if (!m_startPath.empty()) {
            QMetaObject::invokeMethod(this, &CFaceEditorDlg::ImportStartPicture,
                                      Qt::QueuedConnection);
        }
        return;
    }
    // Asked once the event loop runs, after the window has opened.
    QMetaObject::invokeMethod(this, &CFaceEditorDlg::OnChooseGameFolder, Qt::QueuedConnection);
}

bool CFaceEditorDlg::StartWithArgument() {
    if (m_startPath.empty()) return false;
    const StartArgument argument = ClassifyStartArgument(m_startPath);
    switch (argument.kind) {
        case StartArgument::Kind::Picture:
            return false;  // imported once a face file is open
        case StartArgument::Kind::Missing: {
            // Told once the window has opened; the start goes on as without the argument.
            const QString message = ui_text::StartPathMissing(FromFileSystemPath(m_startPath));
            m_startPath.clear();
            QMetaObject::invokeMethod(
                this, [this, message] { m_prompts.ShowMessage(this, message); },
                Qt::QueuedConnection);
            return false;
        }
        case StartArgument::Kind::GameFolder:
        case StartArgument::Kind::FaceFile:
            break;
    }
    m_startPath.clear();
    marvkao::Status<marvkao::EditorError> opened = m_session.StartWithGameFolder(argument.folder);
    const auto& sources = m_session.Sources();
    if (argument.source &&
        std::find(sources.begin(), sources.end(), *argument.source) != sources.end()) {
        opened = m_session.OpenSource(*argument.source);
    }
    ReportNamesStatus(opened);
    return true;
}

void CFaceEditorDlg::ImportStartPicture() {
    const QString picture = FromFileSystemPath(m_startPath);
    m_startPath.clear();
    if (picture.isEmpty() || !m_session.CanOpenPicture()) return;
    ImportPictureFile(picture);
}

bool CFaceEditorDlg::OfferDemoGame() {
    const std::optional<int> choice =
        m_prompts.AskChoice(this, ui_text::FirstRunQuestion(),
                            {ui_text::OpenDemoGameChoice(), ui_text::ChooseGameFolderChoice()});
    if (choice != 0) return false;
    const auto copied = marvkao::CopyDemoGameForUser();
    if (!copied) {
        m_prompts.ShowMessage(
            this, ui_text::DemoGameNotCopied(FromFileSystemPath(marvkao::UserDataFolder())));
        return false;
    }
    ReportNamesStatus(m_session.ChooseGameFolder(copied.value()));
    return true;
}

void CFaceEditorDlg::OnChooseGameFolder() {
    if (m_session.TakeGameFolderStoredMeanwhile()) return;
    // An installed program has its demo game to offer; a copy run from its own folder asks for
    // the game folder at once.
    if (!marvkao::IsInstalledProgram() || !OfferDemoGame()) {
        const std::optional<QString> folder = m_prompts.ChooseFolder(
            this, ui_text::ChooseGameFolderTitle(), GameFolderBrowserStart());
        ReportNamesStatus(
            m_session.ChooseGameFolder(folder ? ToFileSystemPath(*folder) : std::string()));
    }
    if (!m_startPath.empty()) ImportStartPicture();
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
