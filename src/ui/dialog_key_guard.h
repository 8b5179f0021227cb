// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Watches the key presses meant for one dialog and the widgets inside it (not for other windows
// such as message boxes or popups): Esc, Enter and Return are discarded, so they neither close
// the dialog nor press a button (a widget let through, such as the find field, gets them), and
// Alt+Space, Shift+F10 and the Menu key call `onWindowMenuKey`. The guard is a child of the
// dialog and stops watching when it goes away.
class DialogKeyGuard : public QObject {
    Q_OBJECT
public:
    DialogKeyGuard(QWidget& dialog, std::function<void()> onWindowMenuKey);
    ~DialogKeyGuard() override;

    // Esc, Enter and Return reach `widget` (a field that acts on them, such as the find field).
    static void LetThrough(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsInsideDialog(QObject* watched) const;

    QWidget& m_dialog;
    std::function<void()> m_onWindowMenuKey;
};
