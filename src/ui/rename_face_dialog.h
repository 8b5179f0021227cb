// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

// The small window of "이름 바꾸기": the face's name in a field, selected for typing, and a line
// saying that the number names the face of that number in both named face files. Enter takes
// the name, Esc cancels.
class RenameFaceDialog : public QDialog {
    Q_OBJECT
public:
    RenameFaceDialog(int id, const QString& currentName, QWidget* owner);
    ~RenameFaceDialog() override;

    QString Name() const;

private:
    QLineEdit* m_field = nullptr;
};
