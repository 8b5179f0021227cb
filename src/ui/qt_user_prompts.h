// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/user_prompts.h"

// The real dialogs: QMessageBox (caption "Marvolen 얼굴 에디터", one OK button, no icon; a question
// with Yes and No) and QFileDialog for files and folders, each modal to its owner.
class QtUserPrompts : public UserPrompts {
public:
    // The default argument repeats the one in UserPrompts. Defaults follow the static type of the
    // caller's object, so the two must stay equal or the same call would differ between them.
    void ShowMessage(QWidget* owner, const QString& text,
                     const QString& details = QString()) override;
    std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter) override;
    std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter,
                                          const QString& suggestedName) override;
    std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                        const QString& startFolder) override;
    bool AskYesNo(QWidget* owner, const QString& question) override;
    // The index counts from 0, so test the optional itself: 0 is a valid answer.
    std::optional<int> AskChoice(QWidget* owner, const QString& question,
                                 const QStringList& choices) override;
    std::optional<std::vector<int>> AskChoicePerItem(QWidget* owner, const QString& question,
                                                     const QStringList& items,
                                                     const QStringList& choices) override;
    // An accepted name may be empty or unchanged; it is passed on unchecked, unlike the empty
    // paths of the file dialogs.
    std::optional<QString> AskFaceName(QWidget* owner, int id, const QString& currentName) override;
    // The two numbers have different bases: the file index counts from 0, the face id from 1.
    std::optional<FaceChoice> ChooseFace(QWidget* owner, const QString& title,
                                         const QStringList& files, int maxId) override;
    std::optional<PackDetails> AskPackDetails(QWidget* owner) override;
    // Both functions are taken by reference for use during the call, so whatever they capture must
    // outlive it.
    DraftsCloseChoice AskCloseWithDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows,
        const std::function<std::optional<QString>()>& writeAll) override;
    DraftsRecoveryChoice AskRecoverDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows) override;
};
