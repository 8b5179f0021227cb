// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "ui/user_prompts.h"

class QLineEdit;
class QPlainTextEdit;

// The small window of "얼굴 묶음 만들기": fields for the pack's title, its author and notes.
// OK takes them, Esc cancels.
class PackDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PackDetailsDialog(QWidget* owner);
    ~PackDetailsDialog() override;

    UserPrompts::PackDetails Details() const;

private:
    QLineEdit* m_title = nullptr;
    QLineEdit* m_author = nullptr;
    QPlainTextEdit* m_notes = nullptr;
};
