// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_prompts.h"

#include "ui/qt_user_prompts.h"

namespace {

// Stands in for the user in tests: a call first records what it was asked, then takes the next
// answer from the front of the queue for that kind of question. An empty queue and a queued
// nullopt both read as a cancelled dialog, so a test that forgets to queue an answer sees a cancel
// rather than a hang. Some questions can be passed on to the real Qt windows through flags, and
// they are still recorded first. Queues are consumed across calls, so answers have to be pushed in
// the order the questions will come.
std::optional<QString> NextAnswer(std::deque<std::optional<QString>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<QString> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

void ScriptedPrompts::ShowMessage(QWidget* owner, const QString& text, const QString& details) {
    // The owner is kept as a plain pointer, good for comparing with a window that still exists.
    messages.push_back({owner, text, details});
}

std::optional<QString> ScriptedPrompts::ChooseOpenFile(QWidget* /*owner*/, const QString& filter) {
    // Recorded before the answer is taken, so a cancelled dialog still shows up in the list.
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

std::optional<int> ScriptedPrompts::AskChoice(QWidget* /*owner*/, const QString& question,
                                              const QStringList& choices) {
    choiceQuestions.push_back(question);
    choiceButtons.push_back(choices);
    if (choiceAnswers.empty()) return std::nullopt;
    // The answer is an index into `choices`, 0 being the first button. It is not checked against
    // the list's size.
    const std::optional<int> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

std::optional<std::vector<int>> ScriptedPrompts::AskChoicePerItem(QWidget* /*owner*/,
                                                                  const QString& question,
                                                                  const QStringList& items,
                                                                  const QStringList& /*choices*/) {
    choiceQuestions.push_back(question);
    perItemLists.push_back(items);
    if (perItemAnswers.empty()) return std::nullopt;
    // Copied by value: a reference to the front would dangle after pop_front.
    auto answer = perItemAnswers.front();
    perItemAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::AskYesNo(QWidget* /*owner*/, const QString& question) {
    questions.push_back(question);
    // A bool has no state for "cancelled", so an empty queue has to give the harmless "No".
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::AskFaceName(QWidget* owner, int id,
                                                    const QString& currentName) {
    // Stands ahead of the real-window branch so that questions are logged in both modes.
    faceNameQuestions.emplace_back(id, currentName);
    // The real window, for a test that types into it.
    if (realNameWindow) return QtUserPrompts().AskFaceName(owner, id, currentName);
    return NextAnswer(faceNameAnswers);
}

// The title and the highest id are ignored, so a scripted choice is returned even if its id is
// beyond that limit.
std::optional<UserPrompts::FaceChoice> ScriptedPrompts::ChooseFace(QWidget*, const QString&,
                                                                   const QStringList& files, int) {
    faceFileLists.push_back(files);
    if (faceAnswers.empty()) return std::nullopt;
    const std::optional<FaceChoice> answer = faceAnswers.front();
    faceAnswers.pop_front();
    return answer;
}

std::optional<UserPrompts::PackDetails> ScriptedPrompts::AskPackDetails(QWidget* owner) {
    // The question carries nothing but its owner, so a count is enough to record it.
    ++packDetailsQuestions;
    // The real window, for a test that types into it.
    if (realPackDetailsWindow) return QtUserPrompts().AskPackDetails(owner);
    if (packDetailsAnswers.empty()) return std::nullopt;
    const std::optional<PackDetails> answer = packDetailsAnswers.front();
    packDetailsAnswers.pop_front();
    return answer;
}

DraftsCloseChoice ScriptedPrompts::AskCloseWithDrafts(
    QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows,
    const std::function<std::optional<QString>()>& writeAll) {
    // `rows` is a function that can be called again for a current list; what is stored is the list
    // as it stood when the question was asked.
    closeRows.push_back(rows());
    if (realDraftWindows) return QtUserPrompts().AskCloseWithDrafts(owner, rows, writeAll);
    // Goes round again only after a failed write. With answers WriteAll, Cancel and a failing
    // `writeAll`, the failure text lands in closeFailures and the result is Cancel; if the write
    // succeeds, Written is returned and Cancel stays queued for the next call.
    while (!closeAnswers.empty()) {
        const CloseAnswer answer = closeAnswers.front();
        closeAnswers.pop_front();
        if (answer == CloseAnswer::Discard) return DraftsCloseChoice::Discard;
        if (answer == CloseAnswer::Cancel) return DraftsCloseChoice::Cancel;
        // An empty result means success; a text is the reason for failure.
        const std::optional<QString> failure = writeAll();
        if (!failure) return DraftsCloseChoice::Written;
        closeFailures.push_back(*failure);
    }
    // Also reached when the last WriteAll failed, so a script that runs out cannot loop forever.
    return DraftsCloseChoice::Cancel;
}

DraftsRecoveryChoice ScriptedPrompts::AskRecoverDrafts(
    QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows) {
    recoveryRows.push_back(rows());
    if (realDraftWindows) return QtUserPrompts().AskRecoverDrafts(owner, rows);
    // Later is the default, so an unscripted test neither restores nor discards drafts.
    if (recoveryAnswers.empty()) return DraftsRecoveryChoice::Later;
    const DraftsRecoveryChoice answer = recoveryAnswers.front();
    recoveryAnswers.pop_front();
    return answer;
}
