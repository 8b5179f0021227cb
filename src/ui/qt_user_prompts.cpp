#include "ui/qt_user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/ui_texts.h"

namespace {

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
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtUserPrompts::ChooseOpenFile(QWidget* owner, const QString& filter) {
    // getOpenFileName accepts existing files only.
    return NothingIfEmpty(QFileDialog::getOpenFileName(owner, QString(), QString(), filter));
}

std::optional<QString> QtUserPrompts::ChooseSaveFile(QWidget* owner, const QString& filter,
                                                     const QString& suggestedName) {
    return NothingIfEmpty(QFileDialog::getSaveFileName(owner, QString(), suggestedName, filter));
}

std::optional<QString> QtUserPrompts::ChooseFolder(QWidget* owner, const QString& title,
                                                   const QString& startFolder) {
    // Directory mode accepts only folders that exist.
    return NothingIfEmpty(
        QFileDialog::getExistingDirectory(owner, title, startFolder, QFileDialog::ShowDirsOnly));
}
