// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu (a right click on the dialog's free area, Shift+F10, the Menu key or Alt+Space)
// and the menu of a face or the preview. Both hold the window's EditorActions.

#include <QAction>
#include <QMenu>

#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace {

// Keeps bits 4 to 15, so ids that differ only in their low four bits count as one command: 0x0013
// and 0x001F both become 0x0010. Windows uses those low bits of a system command itself.
constexpr unsigned kCommandGroupMask = 0xFFF0;

}  // namespace

// The menu refers to the actions without owning them, so destroying it leaves them in place for
// the next menu. The window is its parent, but the returned pointer owns it and must release it
// before the window is destroyed.
std::unique_ptr<QMenu> CFaceEditorDlg::BuildWindowMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("windowMenu"));
    menu->addAction(m_actions->Action(EditorCommand::Close));
    menu->addAction(m_actions->Action(EditorCommand::SaveWorkingPicture));
    menu->addAction(m_actions->Action(EditorCommand::ImportPicture));
    menu->addAction(m_actions->Action(EditorCommand::OpenPainter));
    menu->addAction(m_actions->Action(EditorCommand::ChangeGameFolder));
    menu->addAction(m_actions->Action(EditorCommand::FindFace));
    menu->addAction(m_actions->Action(EditorCommand::RenameFace));
    menu->addSeparator();
    menu->addAction(m_actions->Action(EditorCommand::UndoWrite));
    menu->addAction(m_actions->Action(EditorCommand::RedoWrite));
    menu->addAction(m_actions->Action(EditorCommand::WriteAllDrafts));
    menu->addAction(m_actions->Action(EditorCommand::ShowChangedFaces));
    menu->addSeparator();
    menu->addAction(m_actions->Action(EditorCommand::ApplyFacePack));
    menu->addAction(m_actions->Action(EditorCommand::CreateFacePack));
    menu->addSeparator();
    menu->addAction(m_actions->Action(EditorCommand::About));
    return menu;
}

void CFaceEditorDlg::ShowWindowMenu(const QPoint& globalPos) {
    const std::unique_ptr<QMenu> menu = BuildWindowMenu();
    menu->exec(globalPos);
}

void CFaceEditorDlg::OnSysCommand(unsigned commandId) {
    // Only this test masks the id; the others need an exact match. An id that matches none is
    // ignored.
    if ((commandId & kCommandGroupMask) == IDM_ABOUT) {
        ShowAboutBox();
        return;
    }
    if (commandId == IDM_SAVE_PICTURE) {
        OnSaveWorkingPicture();
        return;
    }
    if (commandId == IDM_IMPORT_PICTURE) {
        OnImportPicture();
        return;
    }
    if (commandId == SC_CLOSE_COMMAND) close();
}

// Returns null when the point is on neither a face nor a preview that can be saved, so a caller
// must test the result before showing it.
std::unique_ptr<QMenu> CFaceEditorDlg::BuildPictureMenu(const QPoint& clientPos) {
    const std::optional<int> slot = face_grid::SlotAt(clientPos, m_gridRatio);
    // Slot 0 is a valid hit: the test asks whether a slot was found, not whether its number is
    // nonzero. A slot with no face in it counts as a miss.
    const bool onFace = slot && m_session.FaceInSlot(*slot) != nullptr;
    const bool onPreview = !onFace && face_grid::PreviewRect(m_gridRatio).contains(clientPos) &&
                           m_session.CanSaveWorkingPicture();
    if (!onFace && !onPreview) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("pictureMenu"));
    if (onFace) {
        // The preview's branch does not set this, so there it keeps the slot of the last face
        // menu.
        m_nMenuSlot = *slot;
        menu->addAction(m_actions->Action(EditorCommand::SaveFacePicture));
        menu->addAction(m_actions->Action(EditorCommand::ImportPictureForFace));
        // The actions are shared between menus, so the ones that depend on the face are set up
        // again for this slot at each build.
        EnableRestoreForMenuFace(*slot);
        menu->addAction(m_actions->Action(EditorCommand::RestoreFromBackup));
        EnableRenameForMenuFace(*slot);
        menu->addAction(m_actions->Action(EditorCommand::RenameMenuFace));
        EnableDiscardForMenuFace(*slot);
        menu->addAction(m_actions->Action(EditorCommand::DiscardMenuFaceDraft));
        // Draws on this face, which is selected first, as a double click on it does.
        menu->addAction(m_actions->Action(EditorCommand::OpenPainterForFace));
    } else {
        menu->addAction(m_actions->Action(EditorCommand::SaveWorkingPicture));
        menu->addAction(m_actions->Action(EditorCommand::ImportPicture));
        menu->addAction(m_actions->Action(EditorCommand::OpenPainter));
    }
    return menu;
}
