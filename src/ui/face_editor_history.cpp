// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the write history: "실행 취소" and "다시 실행", "원래 얼굴로 되돌리기" in
// the menu of a face, and "바뀐 얼굴 보기" with the marks it paints beside the changed faces.

#include <QAction>
#include <QPainter>

#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"
#include "ui/file_failure_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

using marvkao::EditorError;

const QColor kChangedMarkColour(0, 90, 255);

}  // namespace

void CFaceEditorDlg::ConnectHistoryActions() {
    EditorActions& actions = *m_actions;
    actions.OnTriggered(EditorCommand::UndoWrite, [this] { OnUndoWrite(); });
    actions.OnTriggered(EditorCommand::RedoWrite, [this] { OnRedoWrite(); });
    actions.OnTriggered(EditorCommand::RestoreFromBackup, [this] { OnRestoreMenuFace(); });
    QAction* showChanged = actions.Action(EditorCommand::ShowChangedFaces);
    actions.OnTriggered(EditorCommand::ShowChangedFaces, [this, showChanged] {
        // Qt flips a checkable action before it emits triggered, so isChecked() already gives the
        // state the user has just chosen.
        m_session.SetShowChangedFaces(showChanged->isChecked());
    });
    // The marks are not painted here: update() schedules a paint of the grid area, and
    // PaintChangedMarks then reads the session's current state.
    connect(&m_session, &marvkao::FaceEditorSession::changedMarksChanged, this,
            [this] { update(face_grid::MarkedGridArea(m_gridRatio)); });
}

// Undo, redo and restore all report here. The refusedText is used only for a file changed on disk,
// where the wording depends on the command; the other reported failures share the save message
// with the error's details.
void CFaceEditorDlg::ReportWriteStep(const marvkao::Status<EditorError>& status,
                                     const QString& refusedText) {
    if (status.ok()) return;
    switch (status.error()) {
        case EditorError::NotAvailable:
            return;
        case EditorError::FileChangedOnDisk:
            m_prompts.ShowMessage(this, refusedText);
            return;
        // These are named one by one with no default, so a compiler that checks enum switches can
        // point out a new EditorError value.
        case EditorError::SaveFailed:
        case EditorError::ReadFailed:
        case EditorError::GameFolderUnusable:
        case EditorError::NamesUnreadable:
        case EditorError::PictureUnreadable:
        case EditorError::UnsupportedFormat:
        case EditorError::UnsupportedImage:
            break;
    }
    m_prompts.ShowMessage(this, ui_text::SaveFailed(), FileFailureDetails(status.error()));
}

void CFaceEditorDlg::OnUndoWrite() {
    ReportWriteStep(m_session.UndoWrite(), ui_text::UndoRefusedFileChanged());
}

void CFaceEditorDlg::OnRedoWrite() {
    ReportWriteStep(m_session.RedoWrite(), ui_text::RedoRefusedFileChanged());
}

void CFaceEditorDlg::OnRestoreMenuFace() {
    // The menu remembers a slot, not a face, so the id is looked up when the command runs; without
    // one nothing is restored.
    const std::optional<int> id = m_session.FaceIdInSlot(m_nMenuSlot);
    if (!id) return;
    // The face was read a moment ago; a file changed since then is one that cannot be written.
    ReportWriteStep(m_session.RestoreFromBackup(*id), ui_text::SaveFailed());
}

void CFaceEditorDlg::EnableRestoreForMenuFace(int slot) {
    const std::optional<int> id = m_session.FaceIdInSlot(slot);
    // The id is tested first, so a slot without a face disables the command and an empty optional
    // is not dereferenced.
    m_actions->Action(EditorCommand::RestoreFromBackup)
        ->setEnabled(id && m_session.CanRestoreFromBackup(*id));
}

void CFaceEditorDlg::PaintChangedMarks(QPainter& painter) {
    if (!m_session.ShowsChangedFaces()) return;
    const int faces = m_session.FacesOnPage();
    // With four faces on the page, slots 0 to 3 are asked and the empty places after them are
    // skipped.
    for (int slot = 0; slot < faces; ++slot) {
        if (m_session.IsMarkedChanged(slot)) {
            painter.fillRect(face_grid::ChangedMarkRect(slot, m_gridRatio), kChangedMarkColour);
        }
    }
}
