// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/face_editor_app.h"

#include "ui/face_editor_dlg.h"
#include "ui/qt_user_prompts.h"

CFaceEditorApp::CFaceEditorApp()
    : m_pOwnedPrompts(std::make_unique<QtUserPrompts>()), m_pPrompts(m_pOwnedPrompts.get()) {}

CFaceEditorApp::CFaceEditorApp(UserPrompts& prompts) : m_pPrompts(&prompts) {}

CFaceEditorApp::~CFaceEditorApp() = default;

bool CFaceEditorApp::InitInstance() {
    CFaceEditorDlg dialog(*m_pPrompts, nullptr, m_startPath);
    dialog.exec();  // how the dialog ended does not matter: the program ends either way
    return false;
}
