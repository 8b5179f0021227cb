// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

class UserPrompts;

// The application object: runs the main dialog modally once and then lets the program end.
// Construct it after the QApplication.
class CFaceEditorApp {
public:
    // The editor asks the user through real message boxes and file and folder dialogs.
    CFaceEditorApp();
    // The editor asks through `prompts`, which must outlive InitInstance (tests).
    explicit CFaceEditorApp(UserPrompts& prompts);
    ~CFaceEditorApp();
    CFaceEditorApp(const CFaceEditorApp&) = delete;
    CFaceEditorApp& operator=(const CFaceEditorApp&) = delete;

    // The command line's GAMEDIR, FACEFILE or PICTURE for the main dialog (face_editor_dlg.h).
    void SetStartPath(std::string path) { m_startPath = std::move(path); }

    // Constructs the main dialog with no parent, runs it with exec() until the user closes it and
    // destroys it. Always false: there is no further message loop to run, the program ends.
    bool InitInstance();

private:
    std::unique_ptr<UserPrompts> m_pOwnedPrompts;  // the real prompts, when none are given
    UserPrompts* m_pPrompts;
    std::string m_startPath;
};
