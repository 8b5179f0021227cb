// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The About box: program icon, name and version, a second line, and the default button "확인".
// Modal to its owner; Enter and Esc close it.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* owner);
};
