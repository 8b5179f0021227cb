// SPDX-License-Identifier: GPL-3.0-or-later
// The session's write history: undo and redo of the writes to face files, faces written back
// from the backup copy, and the marks of the faces that differ from it.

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

Status<EditorError> FaceEditorSession::UndoWrite() { return m_history.Undo(); }

Status<EditorError> FaceEditorSession::RedoWrite() { return m_history.Redo(); }

bool FaceEditorSession::CanRestoreFromBackup(int id) const {
    return m_store && m_store->HasFace(id) && m_store->ProveBackup() &&
           m_store->DiffersFromBackup(id);
}

Status<EditorError> FaceEditorSession::RestoreFromBackup(int id) {
    if (!m_store || !m_store->HasFace(id) || !m_store->DiffersFromBackup(id)) {
        return EditorError::NotAvailable;
    }
    return KeepWrite(m_store->RestoreFromBackup(id), QStringLiteral("restore from backup"));
}

std::optional<IndexedFaceImage> FaceEditorSession::BackupFace(int id) const {
    if (!m_store) return std::nullopt;
    const auto record = m_store->BackupRecord(id);
    if (!record) return std::nullopt;
    IndexedFaceImage face{};
    DecodePlanarFace(record.value(), face);
    return face;
}

void FaceEditorSession::ShowRewrittenRecord(const std::string& path, int id) {
    // A draft of that face is kept: it begins from what the step left on disk.
    AfterOwnWrite(path, id);
    // A step of another face file changes nothing on screen: that file is read afresh when it
    // is opened again. The open file's store wrote the step itself and shows the face already.
    if (!m_store || m_store->Path() != path || !m_store->HasFace(id)) return;
    m_shownPictures.erase(id);
    // The preview shows the framed face's draft, or the face as it is now.
    if (HasSelectedFace() && SelectedFaceId() == id) {
        SetReplaceArmed(false);
        RefreshWorkingPicture();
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
    if (m_bShowChangedFaces && m_store && FacesOnPage() > 0) {
        const int firstId = FaceIdAt(Page(), 0);
        // Nothing is marked without a backup copy to compare with.
        const auto ids = m_store->ChangedAgainstBackup(firstId, FacesOnPage());
        if (ids) {
            changed.assign(static_cast<std::size_t>(FacesOnPage()), false);
            for (const int id : ids.value()) changed[static_cast<std::size_t>(id - firstId)] = true;
        }
    }
    if (changed == m_changedOnPage) return;
    m_changedOnPage = std::move(changed);
    emit changedMarksChanged();
}

}  // namespace marvkao
