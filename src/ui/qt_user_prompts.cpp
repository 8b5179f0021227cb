// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_user_prompts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "ui/drafts_close_window.h"
#include "ui/drafts_recovery_window.h"
#include "ui/pack_details_dialog.h"
#include "ui/rename_face_dialog.h"
#include "ui/ui_texts.h"

namespace {

// Puts the editor's questions to the user through Qt dialogs and turns the answers into plain
// values. Apart from the file and folder pickers, each method builds its dialog on the stack, runs
// it with exec(), which blocks in a nested event loop, and reads the answer before the dialog is
// destroyed on return. The pickers use Qt's static functions, which report a cancelled dialog as
// an empty string; that becomes nullopt here. No state is kept between calls.
std::optional<QString> NothingIfEmpty(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace

void QtUserPrompts::ShowMessage(QWidget* owner, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, ui_text::MessageCaption(), text, QMessageBox::Ok, owner);
    if (!details.isEmpty()) box.setInformativeText(details);
    box.exec();
}

bool QtUserPrompts::AskYesNo(QWidget* owner, const QString& question) {
    QMessageBox box(QMessageBox::Question, ui_text::MessageCaption(), question,
                    QMessageBox::Yes | QMessageBox::No, owner);
    // Enter on a box just opened answers No, so agreeing takes a deliberate choice. Esc also
    // counts as No, the only button with the No role.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<int> QtUserPrompts::AskChoice(QWidget* owner, const QString& question,
                                            const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, ui_text::MessageCaption(), question,
                    QMessageBox::NoButton, owner);
    // The box owns the buttons; these pointers only record their order, so position i here is
    // position i in `choices`.
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : choices) {
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    }
    // The guard is needed because front() on an empty vector is undefined. The cast holds because
    // addButton with a text creates a QPushButton.
    if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    // With custom buttons the value exec() returns does not identify the choice, so the clicked
    // button is looked up by pointer below.
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Builds one combo box per item and returns their indexes in the order of `items`: picks of first,
// second, first give {0, 1, 0}. An accepted window with no items gives an empty vector, which is
// not the same as the nullopt of a cancel.
std::optional<std::vector<int>> QtUserPrompts::AskChoicePerItem(QWidget* owner,
                                                                const QString& question,
                                                                const QStringList& items,
                                                                const QStringList& choices) {
    QDialog dialog(owner);
    dialog.setWindowTitle(ui_text::MessageCaption());
    auto* form = new QFormLayout(&dialog);  // owned by the dialog, as every widget below
    form->addRow(new QLabel(question));
    std::vector<QComboBox*> boxes;
    for (const QString& item : items) {
        auto* box = new QComboBox;
        // Adding entries to an empty combo box selects the first, so a row the user leaves alone
        // yields 0. Without entries the index would be -1.
        box->addItems(choices);
        form->addRow(item, box);
        boxes.push_back(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The button box only emits signals; without these two connections OK and Cancel would not
    // close the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::vector<int> chosen;
    for (const QComboBox* box : boxes) chosen.push_back(box->currentIndex());
    return chosen;
}

std::optional<QString> QtUserPrompts::ChooseOpenFile(QWidget* owner, const QString& filter) {
    // getOpenFileName accepts existing files only.
    return NothingIfEmpty(QFileDialog::getOpenFileName(owner, QString(), QString(), filter));
}

std::optional<QString> QtUserPrompts::ChooseSaveFile(QWidget* owner, const QString& filter,
                                                     const QString& suggestedName) {
    // The suggested name goes in the directory argument, where Qt takes a file name as the
    // preselected file. Qt itself asks before an existing file is chosen. The filter picked is not
    // returned, only the path.
    return NothingIfEmpty(QFileDialog::getSaveFileName(owner, QString(), suggestedName, filter));
}

std::optional<QString> QtUserPrompts::ChooseFolder(QWidget* owner, const QString& title,
                                                   const QString& startFolder) {
    // Directory mode accepts only folders that exist.
    return NothingIfEmpty(
        QFileDialog::getExistingDirectory(owner, title, startFolder, QFileDialog::ShowDirsOnly));
}

std::optional<QString> QtUserPrompts::AskFaceName(QWidget* owner, int id,
                                                  const QString& currentName) {
    RenameFaceDialog dialog(id, currentName, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Name();
}

std::optional<UserPrompts::FaceChoice> QtUserPrompts::ChooseFace(QWidget* owner,
                                                                 const QString& title,
                                                                 const QStringList& files,
                                                                 int maxId) {
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);  // the children are owned by the dialog
    auto* file = new QComboBox;
    file->addItems(files);
    auto* id = new QSpinBox;
    // std::max keeps the bounds in order when `maxId` is below 1: 0 gives the range 1 to 1, while
    // 440 gives 1 to 440.
    id->setRange(1, std::max(1, maxId));
    form->addRow(QCoreApplication::translate("QtUserPrompts", "얼굴 파일"), file);
    form->addRow(QCoreApplication::translate("QtUserPrompts", "번호"), id);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // With no files the combo box has index -1, so even OK returns nothing instead of an index
    // outside `files`.
    if (dialog.exec() != QDialog::Accepted || file->currentIndex() < 0) return std::nullopt;
    return FaceChoice{file->currentIndex(), id->value()};
}

std::optional<UserPrompts::PackDetails> QtUserPrompts::AskPackDetails(QWidget* owner) {
    PackDetailsDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Details();
}

DraftsCloseChoice QtUserPrompts::AskCloseWithDrafts(
    QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows,
    const std::function<std::optional<QString>()>& writeAll) {
    DraftsCloseWindow window(rows, writeAll, owner);
    // The result of exec() is not used: accepted or rejected cannot tell three outcomes apart, so
    // the window's own Choice() is read afterwards.
    window.exec();
    return window.Choice();
}

DraftsRecoveryChoice QtUserPrompts::AskRecoverDrafts(
    QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows) {
    // The list is made once, before the window opens, and stays as it was then; the close window
    // above takes the function itself so that it can list again.
    DraftsRecoveryWindow window(rows(), owner);
    window.exec();
    return window.Choice();
}
