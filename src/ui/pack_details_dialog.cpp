// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pack_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

PackDetailsDialog::PackDetailsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("packDetailsDialog"));
    setWindowTitle(tr("얼굴 묶음 만들기"));
    auto* form = new QFormLayout(this);
    // The fields are made in the order Tab walks through them: title, author, notes, then the
    // buttons.
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("titleField"));
    m_author = new QLineEdit(this);
    m_author->setObjectName(QStringLiteral("authorField"));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("notesField"));
    // Tab moves on to the buttons instead of putting a tab character into the notes.
    m_notes->setTabChangesFocus(true);
    // addRow makes each label the buddy of its field, so Alt with the letter after "&" moves the
    // focus there.
    form->addRow(tr("제목(&T):"), m_title);
    form->addRow(tr("만든 사람(&A):"), m_author);
    form->addRow(tr("메모(&N):"), m_notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    m_title->setFocus(Qt::OtherFocusReason);
}

PackDetailsDialog::~PackDetailsDialog() = default;

// Gives the texts as typed, untrimmed and possibly empty, whether the dialog was accepted or
// cancelled; the caller has to look at the dialog's result first.
UserPrompts::PackDetails PackDetailsDialog::Details() const {
    return {m_title->text(), m_author->text(), m_notes->toPlainText()};
}
