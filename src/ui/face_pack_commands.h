// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class CFaceEditorDlg;
class PackApplyWindow;
class UserPrompts;

// The editor's face pack commands, on the window's actions: "얼굴 묶음 적용..." asks for a pack
// and shows it in the window "얼굴 묶음 적용" (PackApplyWindow; one at a time, closed when the
// game folder changes); "얼굴 묶음 만들기..." writes a pack of the faces of the game folder that
// differ from their backup copies, with the title, author and notes asked for, through the same
// writer as `marvkao pack`. A child of the editor window.
class FacePackCommands : public QObject {
    Q_OBJECT
public:
    FacePackCommands(CFaceEditorDlg& window, UserPrompts& prompts);
    ~FacePackCommands() override;

private:
    void OnApplyPack();
    void OnCreatePack();

    CFaceEditorDlg& m_window;
    UserPrompts& m_prompts;
    QPointer<PackApplyWindow> m_applyWindow;
};
