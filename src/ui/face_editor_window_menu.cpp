// The window menu: a right click on the dialog's free area or Alt+Space opens it. Its items
// carry window-menu command identifiers and run through OnSysCommand.

#include <QMenu>

#include "app/about_dialog.h"
#include "ui/face_editor_dlg.h"
#include "ui/ui_texts.h"

namespace {

constexpr unsigned kCommandGroupMask = 0xFFF0;

}  // namespace

std::unique_ptr<QMenu> CFaceEditorDlg::BuildWindowMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("windowMenu"));
    const auto addCommand = [this, &menu](const QString& text, unsigned commandId) {
        QAction* action = menu->addAction(text);
        action->setData(commandId);
        // Queued, so the command runs after the menu has closed.
        connect(
            action, &QAction::triggered, this, [this, commandId] { OnSysCommand(commandId); },
            Qt::QueuedConnection);
        return action;
    };
    addCommand(ui_text::CloseMenuItem(), SC_CLOSE_COMMAND);
    addCommand(ui_text::SavePictureMenuItem(), IDM_SAVE_PICTURE)
        ->setEnabled(CanSaveWorkingPicture());
    addCommand(ui_text::ImportPictureMenuItem(), IDM_IMPORT_PICTURE)
        ->setEnabled(CanImportPicture());
    menu->addSeparator();
    addCommand(ui_text::AboutMenuItem(), IDM_ABOUT);
    return menu;
}

void CFaceEditorDlg::ShowWindowMenu(const QPoint& globalPos) {
    const std::unique_ptr<QMenu> menu = BuildWindowMenu();
    menu->exec(globalPos);
}

void CFaceEditorDlg::OnSysCommand(unsigned commandId) {
    if ((commandId & kCommandGroupMask) == IDM_ABOUT) {
        CAboutDialog about(this);
        about.exec();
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
