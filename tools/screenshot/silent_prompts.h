// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/user_prompts.h"

// Prompts for runs without a user: every file or folder question is answered with a cancel (a
// yes/no question with no, a choice with none), and messages are counted and kept rather than
// shown.
class SilentPrompts : public UserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text,
                     const QString& details = QString()) override;
    std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter) override;
    std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter,
                                          const QString& suggestedName) override;
    std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                        const QString& startFolder) override;
    bool AskYesNo(QWidget* owner, const QString& question) override;
    std::optional<int> AskChoice(QWidget* owner, const QString& question,
                                 const QStringList& choices) override;
    std::optional<std::vector<int>> AskChoicePerItem(QWidget* owner, const QString& question,
                                                     const QStringList& items,
                                                     const QStringList& choices) override;
    std::optional<QString> AskFaceName(QWidget* owner, int id, const QString& currentName) override;
    std::optional<FaceChoice> ChooseFace(QWidget* owner, const QString& title,
                                         const QStringList& files, int maxId) override;
    std::optional<PackDetails> AskPackDetails(QWidget* owner) override;
    // Closing with drafts is cancelled; drafts of an ended run are left for a later start.
    DraftsCloseChoice AskCloseWithDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows,
        const std::function<std::optional<QString>()>& writeAll) override;
    DraftsRecoveryChoice AskRecoverDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows) override;

    // Messages and questions so far, for a caller that wants to know the run went unasked.
    int MessageCount() const { return m_nMessages; }
    int QuestionCount() const { return m_nQuestions; }
    const QString& LastMessage() const { return m_strLastMessage; }

private:
    int m_nMessages = 0;
    int m_nQuestions = 0;
    QString m_strLastMessage;
};
