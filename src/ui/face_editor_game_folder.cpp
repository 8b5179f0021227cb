// The game folder: read from the settings file at start, asked for once when none is stored.

#include <QMetaObject>

#include "settings/program_folder.h"
#include "settings/settings_file.h"
#include "ui/face_editor_dlg.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

std::string SettingsPath() {
    return marvkao::GetProgramFolder() + std::string(marvkao::kSettingsFileName);
}

std::string StoredGameFolder() {
    return marvkao::ReadSetting(marvkao::kGeneralSection, marvkao::kGameFolderKey, SettingsPath(),
                                std::string());
}

}  // namespace

void CFaceEditorDlg::CheckGameFolder() {
    m_strGameFolder = StoredGameFolder();
    if (!m_strGameFolder.empty()) {
        DiscoverSources();
        return;
    }
    // ID_CHOOSE_GAME_FOLDER: asked once the event loop runs, after the window has opened.
    QMetaObject::invokeMethod(this, &CFaceEditorDlg::OnChooseGameFolder, Qt::QueuedConnection);
}

void CFaceEditorDlg::OnChooseGameFolder() {
    m_strGameFolder = StoredGameFolder();
    if (!m_strGameFolder.empty()) return;
    m_strGameFolder = BrowseForGameFolder();
    // A settings file that cannot be written only means the next run asks again.
    const bool stored = marvkao::WriteSetting(marvkao::kGeneralSection, marvkao::kGameFolderKey,
                                              m_strGameFolder, SettingsPath());
    static_cast<void>(stored);
    DiscoverSources();
}

std::string CFaceEditorDlg::BrowseForGameFolder() {
    const std::optional<QString> folder =
        m_prompts.ChooseFolder(this, ui_text::ChooseGameFolderTitle());
    return folder ? ToFileSystemPath(*folder) : std::string();
}
