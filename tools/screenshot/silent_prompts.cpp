// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshot/silent_prompts.h"

// Stands in for a user who declines everything. ShowMessage counts a message and keeps its text;
// each question raises the other counter and returns the answer that declines: no value, false,
// Cancel or Later. The screenshot tool reads both counters after its run and fails if either is
// above zero.
void SilentPrompts::ShowMessage(QWidget*, const QString& text, const QString&) {
    ++m_nMessages;
    // Only the latest text is kept, without its details; questions leave it unchanged.
    m_strLastMessage = text;
}

std::optional<QString> SilentPrompts::ChooseOpenFile(QWidget*, const QString&) {
    ++m_nQuestions;
    return std::nullopt;
}

std::optional<QString> SilentPrompts::ChooseSaveFile(QWidget*, const QString&, const QString&) {
    ++m_nQuestions;
    return std::nullopt;
}

std::optional<QString> SilentPrompts::ChooseFolder(QWidget*, const QString&, const QString&) {
    ++m_nQuestions;
    return std::nullopt;
}

std::optional<int> SilentPrompts::AskChoice(QWidget*, const QString&, const QStringList&) {
    ++m_nQuestions;
    return std::nullopt;
}

// No value declines the whole question, which differs from an empty list of answers.
std::optional<std::vector<int>> SilentPrompts::AskChoicePerItem(QWidget*, const QString&,
                                                                const QStringList&,
                                                                const QStringList&) {
    ++m_nQuestions;
    return std::nullopt;
}

bool SilentPrompts::AskYesNo(QWidget*, const QString&) {
    ++m_nQuestions;
    return false;
}

std::optional<QString> SilentPrompts::AskFaceName(QWidget*, int, const QString&) {
    ++m_nQuestions;
    return std::nullopt;
}

std::optional<UserPrompts::FaceChoice> SilentPrompts::ChooseFace(QWidget*, const QString&,
                                                                 const QStringList&, int) {
    ++m_nQuestions;
    return std::nullopt;
}

std::optional<UserPrompts::PackDetails> SilentPrompts::AskPackDetails(QWidget*) {
    ++m_nQuestions;
    return std::nullopt;
}

// The callbacks are left uncalled, so no drafts are listed or written from here.
DraftsCloseChoice SilentPrompts::AskCloseWithDrafts(
    QWidget*, const std::function<std::vector<DraftListRow>()>&,
    const std::function<std::optional<QString>()>&) {
    ++m_nQuestions;
    return DraftsCloseChoice::Cancel;
}

DraftsRecoveryChoice SilentPrompts::AskRecoverDrafts(
    QWidget*, const std::function<std::vector<DraftListRow>()>&) {
    ++m_nQuestions;
    return DraftsRecoveryChoice::Later;
}
