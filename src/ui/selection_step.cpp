// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/selection_step.h"

#include "editor/face_editor_session.h"
#include "facedata/face_store.h"
#include "ui/face_grid_geometry.h"

namespace face_grid {

// Whole rows to a page, so the rows run on from one page to the next.
static_assert(marvkao::FacesPerPage % kColumns == 0);

namespace {

int RowOf(int faceId) { return (faceId - 1) / kColumns; }

}  // namespace

std::optional<int> FaceIdAfterStep(int faceId, SelectionStep step, int faceCount) {
    int target = faceId;
    switch (step) {
        case SelectionStep::Left:
            target = faceId - 1;
            break;
        case SelectionStep::Right:
            target = faceId + 1;
            break;
        case SelectionStep::Up:
            target = faceId - kColumns;
            break;
        case SelectionStep::Down:
            target = faceId + kColumns;
            if (target > faceCount && RowOf(faceCount) > RowOf(faceId)) target = faceCount;
            break;
    }
    if (target < 1 || target > faceCount) return std::nullopt;
    return target;
}

void StepSelection(marvkao::FaceEditorSession& session, SelectionStep step) {
    if (!session.HasSelectedFace()) return;
    const std::optional<int> target =
        FaceIdAfterStep(session.SelectedFaceId(), step, session.FaceCount());
    if (!target) return;
    // One step never goes further than the next or previous page.
    const int page = marvkao::PageOfFace(*target);
    if (page < session.Page()) {
        if (!session.GoToPreviousPage()) return;
    } else if (page > session.Page()) {
        if (!session.GoToNextPage()) return;
    }
    session.Select(marvkao::SlotOfFace(*target));
}

}  // namespace face_grid
