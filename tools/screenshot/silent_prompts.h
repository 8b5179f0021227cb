#pragma once

#include "ui/user_prompts.h"

// Prompts for runs without a user: every file or folder question is answered with a cancel (a
// yes/no question with no), and messages are counted and kept rather than shown.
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

    // Messages and questions so far, for a caller that wants to know the run went unasked.
    int MessageCount() const { return m_nMessages; }
    int QuestionCount() const { return m_nQuestions; }
    const QString& LastMessage() const { return m_strLastMessage; }

private:
    int m_nMessages = 0;
    int m_nQuestions = 0;
    QString m_strLastMessage;
};
