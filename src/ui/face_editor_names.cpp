// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and naming faces: the find field over the grid with the outlines of the faces it
// finds, and "이름 바꾸기", which asks for the name through the prompts and writes the names list.

#include <QAction>
#include <QPainter>

#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_find_bar.h"
#include "ui/face_grid_geometry.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

using marvkao::NamesEditError;
using marvkao::NamesWriteError;

const QColor kFoundOutlineColour(255, 150, 0);
constexpr int kOutlineWidth = 2;

// Reasons the user can mend by typing another name have a text of their own; the last three share
// the general one after the switch. Leaving out a default lets the compiler warn when a new reason
// is added.
QString RefusalText(NamesEditError error) {
    switch (error) {
        case NamesEditError::EmptyName:
            return ui_text::NameEmpty();
        case NamesEditError::WhiteSpaceInName:
            return ui_text::NameHasWhiteSpace();
        case NamesEditError::EqualsInName:
            return ui_text::NameHasEquals();
        case NamesEditError::ControlInName:
            return ui_text::NameHasControl();
        case NamesEditError::NotEncodable:
            return ui_text::NameNotEncodable();
        case NamesEditError::NameTooLong:
            return ui_text::NameTooLong();
        case NamesEditError::InvalidId:
        case NamesEditError::SharedLine:
        case NamesEditError::NotReadBack:
            break;
    }
    return ui_text::NameNotChangeable();
}

// Gives the second half of the message in ReportNameChangeError. A missing list and an unreadable
// one get the same text.
QString WriteFailureReason(NamesWriteError error) {
    switch (error) {
        case NamesWriteError::ReadOnly:
            return ui_text::NamesListReadOnly();
        case NamesWriteError::BackupFailed:
            return ui_text::NamesBackupFailed();
        case NamesWriteError::CannotWrite:
            return ui_text::NamesFolderNotWritable();
        case NamesWriteError::Missing:
        case NamesWriteError::Unreadable:
            break;
    }
    return ui_text::NamesListUnreadable();
}

// The frame around a found face: its tile and name, 2 pixels outside them, in the gaps between
// the tiles (clear of the selection frame, which lies on the tile's own margin).
void PaintOutline(QPainter& painter, int slot) {
    // Tile and name are joined into one rectangle, so a single frame surrounds both. For an inner
    // rectangle at (10, 10) of 100 x 50, the outer one starts at (8, 8) and measures 104 x 54.
    const QRect inner = face_grid::TileRect(slot).united(face_grid::NameRect(slot));
    const QRect outer =
        inner.adjusted(-kOutlineWidth, -kOutlineWidth, kOutlineWidth, kOutlineWidth);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kOutlineWidth),
                     kFoundOutlineColour);
    // QRect::bottom() is top + height - 1, the last row inside, so + 1 gives the first row below:
    // with top 10 and height 50 the strip covers rows 60 and 61. The same holds for right()
    // further down.
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), kOutlineWidth),
                     kFoundOutlineColour);
    // The top and bottom strips span the full outer width and so include the corners; the side
    // strips need only the inner height, and no pixel is painted twice.
    painter.fillRect(QRect(outer.left(), inner.top(), kOutlineWidth, inner.height()),
                     kFoundOutlineColour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), kOutlineWidth, inner.height()),
                     kFoundOutlineColour);
}

}  // namespace

FaceFindBar& CFaceEditorDlg::FindBar() {
    // Made when first used: until then the window holds exactly the controls of its template.
    if (m_findBar == nullptr) {
        m_findBar = new FaceFindBar(m_session, *this);
        // Connected inside the null check, so the signal is bound once however often FindBar() is
        // called.
        connect(m_findBar, &FaceFindBar::foundChanged, this, [this] { update(); });
    }
    return *m_findBar;
}

void CFaceEditorDlg::ConnectFindAndNames() {
    EditorActions& actions = *m_actions;
    actions.OnTriggered(EditorCommand::FindFace, [this] { FindBar().Open(); });
    // Stepping also goes through FindBar(), so it works on a valid object even when the field has
    // not been opened before.
    actions.OnTriggered(EditorCommand::FindNext, [this] { FindBar().Step(true); });
    actions.OnTriggered(EditorCommand::FindPrevious, [this] { FindBar().Step(false); });
    actions.OnTriggered(EditorCommand::RenameFace, [this] {
        if (m_session.HasSelectedFace()) OnRenameFace(m_session.SelectedFaceId());
    });
    actions.OnTriggered(EditorCommand::RenameMenuFace, [this] { OnRenameMenuFace(); });
}

void CFaceEditorDlg::OnRenameMenuFace() {
    // The name is for this face: select it first, as a click does.
    const std::optional<int> id = m_session.FaceIdInSlot(m_nMenuSlot);
    // When the menu's face is already selected, Select is not called at all; when selecting
    // another one fails, the renaming is dropped so that it does not go on for a face that is not
    // the selected one.
    if (!id || (m_nMenuSlot != m_session.SelectedSlot() && !m_session.Select(m_nMenuSlot))) return;
    OnRenameFace(*id);
}

// Both rename commands end here. Whether the face can be renamed is checked before the user is
// asked, and an unanswered question leaves the names list untouched.
void CFaceEditorDlg::OnRenameFace(std::optional<int> id) {
    if (!id || !m_session.CanRenameFace(*id)) return;
    const std::optional<QString> name = m_prompts.AskFaceName(this, *id, m_session.FaceName(*id));
    if (!name) return;
    const auto renamed = m_session.RenameFace(*id, *name);
    if (renamed) {
        ReportNameChange(renamed.value());
    } else {
        ReportNameChangeError(renamed.error());
    }
}

void CFaceEditorDlg::ReportNameChange(const marvkao::FaceEditorSession::NameChange& change) {
    // An ordinary rename needs no message; the user is told only when the list has moved to the
    // user's folder, along with its path.
    if (!change.movedToUserFolder) return;
    m_prompts.ShowMessage(this, ui_text::NamesMovedToUserFolder(FromFileSystemPath(change.path)));
}

void CFaceEditorDlg::ReportNameChangeError(
    const marvkao::FaceEditorSession::NameChangeError& error) {
    // A refused name and a failed write are separate outcomes: the first says what is wrong with
    // the name, the second gives the path of the list and the reason.
    if (error.refused) {
        m_prompts.ShowMessage(this, RefusalText(*error.refused));
        return;
    }
    // When the error carries neither a refusal nor a write reason, it is reported as CannotWrite,
    // so some reason is still shown.
    const NamesWriteError reason = error.writeFailed.value_or(NamesWriteError::CannotWrite);
    m_prompts.ShowMessage(this, ui_text::NamesWriteFailed(FromFileSystemPath(error.path),
                                                          WriteFailureReason(reason)));
}

void CFaceEditorDlg::EnableRenameForMenuFace(int slot) {
    const std::optional<int> id = m_session.FaceIdInSlot(slot);
    m_actions->Action(EditorCommand::RenameMenuFace)
        ->setEnabled(id && m_session.CanRenameFace(*id));
}

void CFaceEditorDlg::PaintFoundOutlines(QPainter& painter) {
    // The member is tested directly because FindBar() would create the field in the middle of
    // painting.
    if (m_findBar == nullptr || !m_findBar->IsOpen()) return;
    const int faces = m_session.FacesOnPage();
    for (int slot = 0; slot < faces; ++slot) {
        const std::optional<int> id = m_session.FaceIdInSlot(slot);
        // Found faces are matched by id, not by slot, so a match on another page draws nothing
        // here until that page is shown.
        if (id && m_findBar->Found().Contains(*id)) PaintOutline(painter, slot);
    }
}
