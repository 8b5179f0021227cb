#include "scripted_prompts.h"

namespace {

std::optional<QString> NextAnswer(std::deque<std::optional<QString>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<QString> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

void ScriptedPrompts::ShowMessage(QWidget* owner, const QString& text, const QString& details) {
    messages.push_back({owner, text, details});
}

std::optional<QString> ScriptedPrompts::ChooseOpenFile(QWidget* /*owner*/, const QString& filter) {
    openFileFilters.push_back(filter);
    return NextAnswer(openFileAnswers);
}

std::optional<QString> ScriptedPrompts::ChooseSaveFile(QWidget* /*owner*/, const QString& filter,
                                                       const QString& suggestedName) {
    saveFileFilters.push_back(filter);
    saveSuggestedNames.push_back(suggestedName);
    return NextAnswer(saveFileAnswers);
}

std::optional<QString> ScriptedPrompts::ChooseFolder(QWidget* owner, const QString& title,
                                                     const QString& startFolder) {
    folderTitles.push_back(title);
    folderOwners.push_back(owner);
    folderStarts.push_back(startFolder);
    return NextAnswer(folderAnswers);
}

std::vector<QString> ScriptedPrompts::MessageTexts() const {
    std::vector<QString> texts;
    for (const Message& message : messages) texts.push_back(message.text);
    return texts;
}

bool ScriptedPrompts::AskYesNo(QWidget* /*owner*/, const QString& question) {
    questions.push_back(question);
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}
