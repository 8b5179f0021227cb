// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace marvkao {
class FaceEditorSession;
}

// The arrow keys of the main window move the selection through the grid's rows and columns as
// if the pages were one long grid: Left and Right go to the face before or after, Up and Down to
// the face in the row above or below, onto the previous or next page at the page's edge.
namespace face_grid {

enum class SelectionStep { Left, Right, Up, Down };

// The id of the face one step from face `faceId` in a file of `faceCount` faces, or nothing when
// there is none that way. Down from a row above the last, partly filled one goes to the last
// face when no face lies straight below.
std::optional<int> FaceIdAfterStep(int faceId, SelectionStep step, int faceCount);

// Moves the session's selection one step, turning the page when the face lies on the next or
// previous one; nothing when no face is selected or none lies that way.
void StepSelection(marvkao::FaceEditorSession& session, SelectionStep step);

}  // namespace face_grid
