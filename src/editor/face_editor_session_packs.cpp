// SPDX-License-Identifier: GPL-3.0-or-later
// The session's side of face packs: faces written into the run's face files by a pack.

#include "editor/face_editor_session.h"

namespace marvkao {

void FaceEditorSession::ShowWrittenFaces(const std::vector<FaceWrite>& writes) {
    if (!m_store) return;
    bool shown = false;
    bool selectedWritten = false;
    for (const FaceWrite& write : writes) {
        if (write.store != m_store) continue;
        shown = true;
        m_shownPictures.erase(write.step.id);
        selectedWritten =
            selectedWritten || (HasSelectedFace() && SelectedFaceId() == write.step.id);
    }
    if (!shown) return;
    // The preview shows the framed face as it is now, as a click on it would.
    if (const IndexedFaceImage* face = m_store->Picture(SelectedFaceId());
        selectedWritten && face) {
        m_workingPicture = *face;
        SetReplaceArmed(false);
        emit workingPictureChanged();
    }
    emit facesChanged();
}

}  // namespace marvkao
