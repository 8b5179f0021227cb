// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that ask or tell the user something: the window asks through the prompts, runs
// the session's command and turns a failure into the message the user sees. Saving a picture
// never writes a face file; a picture taken in reaches a face file only through "그림 교체".

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMetaObject>

#include "ui/about_dialog.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_painter_link.h"
#include "ui/face_picture_files.h"
#include "ui/file_failure_text.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

using marvkao::EditorError;

// The message for a failed command; nothing for failures the user is not told about.
std::optional<QString> MessageFor(EditorError error) {
    switch (error) {
        case EditorError::NamesUnreadable:
            return ui_text::NamesReadFailed();
        case EditorError::UnsupportedFormat:
            return ui_text::UnsupportedFormat();
        case EditorError::UnsupportedImage:
            return ui_text::UnsupportedImage();
        case EditorError::ReadFailed:
            return ui_text::NamesReadFailed();
        case EditorError::GameFolderUnusable:
            return ui_text::GameFolderUnusable();
        case EditorError::SaveFailed:
        // Undo and redo say why themselves (face_editor_history.cpp).
        case EditorError::FileChangedOnDisk:
            return ui_text::SaveFailed();
        case EditorError::NotAvailable:
        case EditorError::PictureUnreadable:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void CFaceEditorDlg::ReportNamesStatus(const marvkao::Status<EditorError>& status) {
    if (status.ok()) return;
    if (const auto message = MessageFor(status.error())) {
        m_prompts.ShowMessage(this, *message, FileFailureDetails(status.error()));
    }
}

void CFaceEditorDlg::OnSourceActivated(int index) {
    const QVariant id = m_sourceCombo->itemData(index);
    if (!id.isValid()) return;
    ReportNamesStatus(m_session.OpenSource(static_cast<marvkao::FaceSourceId>(id.toInt())));
}

void CFaceEditorDlg::OnOpenPicture() {
    const std::optional<QString> chosen = m_prompts.ChooseOpenFile(this, ui_text::BitmapFilter());
    ReportNamesStatus(m_session.OpenPicture(
        chosen ? std::optional<std::string>(ToFileSystemPath(*chosen)) : std::nullopt));
}

void CFaceEditorDlg::OnReplacePicture() {
    ReportNamesStatus(m_session.ReplaceSelectedFace(ConflictResolver()));
}

void CFaceEditorDlg::OnSaveWorkingPicture() {
    if (!m_session.CanSaveWorkingPicture()) return;
    SavePictureFile(std::nullopt, m_session.SelectedFaceId());
}

void CFaceEditorDlg::OnSaveMenuFace() {
    if (const std::optional<int> id = m_session.FaceIdInSlot(m_nMenuSlot)) {
        SavePictureFile(*id, *id);
    }
}

void CFaceEditorDlg::SavePictureFile(std::optional<int> faceId, int suggestedId) {
    const QString faceFileBaseName =
        QFileInfo(FromFileSystemPath(m_session.CurrentSourcePath())).baseName();
    const std::optional<QString> chosen = m_prompts.ChooseSaveFile(
        this, ui_text::PictureSaveFilter(), SuggestedPictureName(faceFileBaseName, suggestedId));
    if (!chosen) return;
    // A name that asks for neither .bmp nor .png is refused like a file that cannot be written.
    if (!m_session.SavePicture(faceId, *chosen)) m_prompts.ShowMessage(this, ui_text::SaveFailed());
}

void CFaceEditorDlg::OnImportPicture() {
    if (!m_session.CanOpenPicture()) return;
    const std::optional<QString> chosen =
        m_prompts.ChooseOpenFile(this, ui_text::PictureOpenFilter());
    if (chosen) ImportPictureFile(*chosen);
}

void CFaceEditorDlg::OnImportForMenuFace() {
    // The picture is meant for this face: select it first, as a click does, so that "그림 교체"
    // writes over it.
    if (!m_session.Select(m_nMenuSlot)) return;
    OnImportPicture();
}

void CFaceEditorDlg::OnPainterForMenuFace() {
    // The painter draws on this face: select it first, as a double click on it does. The face
    // already selected keeps what the working picture holds for it.
    if (m_nMenuSlot != m_session.SelectedSlot() && !m_session.Select(m_nMenuSlot)) return;
    m_painterLink->Open();
}

void CFaceEditorDlg::ImportPictureFile(const QString& path) {
    const auto imported = m_session.ImportPicture(path);
    // A picture of any other size is cropped, scaled and dithered in the conversion window.
    if (!imported && imported.error().problem == marvkao::PictureLoadProblem::WrongSize) {
        OpenPictureConversion(path);
        return;
    }
    if (!imported) {
        m_prompts.ShowMessage(this, PictureLoadMessage(imported.error()));
        return;
    }
    if (const auto note = ApproximationMessage(imported.value()))
        m_prompts.ShowMessage(this, *note);
}

void CFaceEditorDlg::ShowAboutBox() {
    CAboutDialog about(this);
    about.exec();
}

void CFaceEditorDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (m_session.CanOpenPicture() && DroppedPictureFile(*event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void CFaceEditorDlg::dropEvent(QDropEvent* event) {
    const std::optional<QString> path =
        m_session.CanOpenPicture() ? DroppedPictureFile(*event->mimeData()) : std::nullopt;
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The import may show a message: it runs once the drop has ended, so the program the file
    // was dragged from is not kept waiting for the message box.
    QMetaObject::invokeMethod(
        this, [this, file = *path] { ImportPictureFile(file); }, Qt::QueuedConnection);
}
