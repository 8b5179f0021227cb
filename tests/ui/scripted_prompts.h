// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "ui/user_prompts.h"

class QWidget;

// Answers the editor's questions from a script and records what it was asked and told.
// A question with no scripted answer left is answered as if the user cancelled ("No" to a
// yes/no question).
class ScriptedPrompts : public UserPrompts {
public:
    struct Message {
        QWidget* owner;
        QString text;
        QString details;
    };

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
    // Takes the next of `closeAnswers` (Cancel when none is left); WriteAll runs `writeAll`, and
    // when that fails records its text in `closeFailures` and takes the next answer, as the
    // window stays open.
    DraftsCloseChoice AskCloseWithDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows,
        const std::function<std::optional<QString>()>& writeAll) override;
    // The next of `recoveryAnswers` (Later when none is left).
    DraftsRecoveryChoice AskRecoverDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows) override;

    // The texts of the messages shown so far, in order.
    std::vector<QString> MessageTexts() const;

    std::deque<std::optional<QString>> openFileAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<std::optional<QString>> saveFileAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<int>> choiceAnswers;
    std::deque<std::optional<QString>> faceNameAnswers;
    // AskChoicePerItem: an answer per call (nothing: cancelled), and what each call listed.
    std::deque<std::optional<std::vector<int>>> perItemAnswers;
    std::vector<QStringList> perItemLists;
    // AskFaceName opens the real "이름 바꾸기" window (QtUserPrompts) instead of answering.
    bool realNameWindow = false;
    std::deque<std::optional<FaceChoice>> faceAnswers;
    // What the close window's user does: WriteAll stands for a click on "모두 쓰기".
    enum class CloseAnswer { WriteAll, Discard, Cancel };
    std::deque<CloseAnswer> closeAnswers;
    std::deque<DraftsRecoveryChoice> recoveryAnswers;
    // The windows about drafts open for real (QtUserPrompts) instead of answering.
    bool realDraftWindows = false;
    std::vector<std::vector<DraftListRow>> closeRows;
    std::vector<QString> closeFailures;
    std::vector<std::vector<DraftListRow>> recoveryRows;
    std::vector<QStringList> faceFileLists;
    std::deque<std::optional<PackDetails>> packDetailsAnswers;
    // AskPackDetails opens the real "얼굴 묶음 만들기" window (QtUserPrompts) instead of answering.
    bool realPackDetailsWindow = false;
    int packDetailsQuestions = 0;

    std::vector<Message> messages;
    std::vector<QString> openFileFilters;
    std::vector<QString> saveFileFilters;
    std::vector<QString> saveSuggestedNames;
    std::vector<QString> folderTitles;
    std::vector<QWidget*> folderOwners;
    std::vector<QString> questions;
    std::vector<QString> folderStarts;
    std::vector<QString> choiceQuestions;
    std::vector<QStringList> choiceButtons;
    std::vector<std::pair<int, QString>> faceNameQuestions;
};
