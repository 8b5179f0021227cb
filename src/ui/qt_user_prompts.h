#pragma once

#include "ui/user_prompts.h"

// The real dialogs: QMessageBox (caption "Marvolen 얼굴 에디터", one OK button, no icon; a question
// with Yes and No) and QFileDialog for files and folders, each modal to its owner.
class QtUserPrompts : public UserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text,
                     const QString& details = QString()) override;
    std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter) override;
    std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter,
                                          const QString& suggestedName) override;
    std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                        const QString& startFolder) override;
    bool AskYesNo(QWidget* owner, const QString& question) override;
};
