// SPDX-License-Identifier: GPL-3.0-or-later
// "다른 그림 가져오기..." for a picture of any size: the conversion window, opened over the main
// window (window-modal); OK puts its face into the working picture and arms "그림 교체", Cancel
// changes nothing. The window's settings are kept for the next time either way.

#include "editor/conversion_settings_store.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_picture_files.h"
#include "ui/picture_conversion_dialog.h"
#include "ui/user_prompts.h"

void CFaceEditorDlg::OpenPictureConversion(const QString& path) {
    auto* dialog = new PictureConversionDialog(path, marvkao::ReadConversionSettings(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &PictureConversionDialog::loadFailed, this,
            [this](const marvkao::PictureLoadError& error) {
                m_prompts.ShowMessage(this, PictureLoadMessage(error));
            });
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (dialog->Face()) m_session.TakeConvertedPicture(*dialog->Face());
    });
    connect(dialog, &QDialog::finished, this,
            [dialog](int) { marvkao::WriteConversionSettings(dialog->Settings()); });
    dialog->open();
}
