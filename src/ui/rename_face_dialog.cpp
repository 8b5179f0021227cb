// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rename_face_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Builds the window that asks for a face's name and holds the typed text until the caller reads
// it. The widgets are children of the dialog, so Qt deletes them with it. OK and Cancel end exec()
// as accepted or rejected, and the caller should read Name() only after an accept.
RenameFaceDialog::RenameFaceDialog(int id, const QString& currentName, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("renameFaceDialog"));
    setWindowTitle(tr("이름 바꾸기"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("%1번 얼굴의 이름:").arg(id), this);
    m_field = new QLineEdit(currentName, this);
    m_field->setObjectName(QStringLiteral("nameField"));
    prompt->setBuddy(m_field);
    auto* note = new QLabel(tr("같은 번호 %1의 이름은 \"Marvolen 얼굴\"과 \"MarvolenDX 얼굴\" 두 "
                               "파일의 얼굴에 함께 쓰입니다.")
                                .arg(id),
                            this);
    note->setObjectName(QStringLiteral("bothFilesNote"));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(m_field);
    layout->addWidget(note);
    layout->addWidget(buttons);
    m_field->selectAll();
    m_field->setFocus(Qt::OtherFocusReason);
}

RenameFaceDialog::~RenameFaceDialog() = default;

// Returns the text untrimmed and unchecked. It can still be read after the window closes, as the
// field lives as long as the dialog.
QString RenameFaceDialog::Name() const { return m_field->text(); }
