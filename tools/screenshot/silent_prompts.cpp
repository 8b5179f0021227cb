#include "screenshot/silent_prompts.h"

void SilentPrompts::ShowMessage(QWidget*, const QString& text, const QString&) {
    ++m_nMessages;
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

bool SilentPrompts::AskYesNo(QWidget*, const QString&) {
    ++m_nQuestions;
    return false;
}
