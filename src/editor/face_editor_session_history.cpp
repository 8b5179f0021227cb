// SPDX-License-Identifier: GPL-3.0-or-later
// The session's write history: undo and redo of the writes to face files, faces written back
// from the backup copy, and the marks of the faces that differ from it.

#include "editor/backup_changes.h"
#include "editor/face_editor_session.h"
#include "facedata/face_codec.h"
#include "facedata/face_store.h"

namespace marvkao {

void FaceEditorSession::ConnectWriteHistory() {
    connect(&m_history, &WriteHistory::historyChanged, this, &FaceEditorSession::commandsChanged);
    connect(&m_history, &WriteHistory::recordRewritten, this,
            &FaceEditorSession::ShowRewrittenRecord);
    connect(&m_history, &WriteHistory::namesListRewritten, this,
            &FaceEditorSession::ReloadNamesAfterStep);
    // The marks follow every change of what the page shows. Connected first, so the marks are
    // up to date before anyone else hears of the change.
    for (auto signal : {&FaceEditorSession::pageChanged, &FaceEditorSession::facesChanged,
                        &FaceEditorSession::sourceOpened}) {
        connect(this, signal, this, &FaceEditorSession::UpdateChangedMarks);
    }
}

Status<EditorError> FaceEditorSession::FromWriteStep(const Status<WriteStepError>& step) const {
    if (step) return {};
    switch (step.error()) {
        case WriteStepError::NothingToDo:
            return EditorError::NotAvailable;
        case WriteStepError::FileChanged:
            return EditorError::FileChangedOnDisk;
        case WriteStepError::CannotWrite:
        case WriteStepError::WriteFailed:
            return EditorError::SaveFailed;
    }
    return EditorError::SaveFailed;
}

Status<EditorError> FaceEditorSession::UndoWrite() { return FromWriteStep(m_history.Undo()); }

Status<EditorError> FaceEditorSession::RedoWrite() { return FromWriteStep(m_history.Redo()); }

bool FaceEditorSession::CanRestoreFromBackup(int id) const {
    return m_file && m_file->HasFace(id) && m_history.CanRestoreFromBackup(m_file->Path(), id);
}

Status<EditorError> FaceEditorSession::RestoreFromBackup(int id) {
    if (!m_file || !m_file->HasFace(id)) return EditorError::NotAvailable;
    return FromWriteStep(
        m_history.RestoreFromBackup(m_file->Path(), id, QStringLiteral("restore from backup")));
}

void FaceEditorSession::ShowRewrittenRecord(const std::string& path, int id) {
    // A step of another face file changes nothing on screen: that file is read afresh when it
    // is opened again.
    if (!m_file || m_file->Path() != path || !m_file->HasFace(id)) return;
    const auto onDisk = ReadRecordOnDisk(path, id);
    if (!onDisk) return;
    const IndexedFaceImage face = DecodedRecord(onDisk.value());
    m_file->StorePicture(id, face);
    // The preview shows the framed face as it is now, as a click on it would.
    if (HasSelectedFace() && FaceIdInSlot(m_nSelectedSlot) == id) {
        m_workingPicture = face;
        SetReplaceArmed(false);
        emit workingPictureChanged();
    }
    emit facesChanged();
}

void FaceEditorSession::SetShowChangedFaces(bool show) {
    if (m_bShowChangedFaces == show) return;
    m_bShowChangedFaces = show;
    UpdateChangedMarks();
    emit commandsChanged();
}

bool FaceEditorSession::IsMarkedChanged(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < m_changedOnPage.size() &&
           m_changedOnPage[static_cast<std::size_t>(slot)];
}

void FaceEditorSession::UpdateChangedMarks() {
    std::vector<bool> changed;
    if (m_bShowChangedFaces && m_file && FacesOnPage() > 0) {
        changed = FacesDifferingFromBackup(m_file->Path(), FaceIdAt(m_nPage, 0), FacesOnPage());
    }
    if (changed == m_changedOnPage) return;
    m_changedOnPage = std::move(changed);
    emit changedMarksChanged();
}

}  // namespace marvkao
