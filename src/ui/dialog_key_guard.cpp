// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_key_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsDiscardedKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

constexpr const char* kLetThroughProperty = "marvkaoTakesDialogKeys";

bool TakesDialogKeys(const QObject& watched) {
    return watched.property(kLetThroughProperty).toBool();
}

// Alt+Space, which the program sees where the desktop leaves it alone, and the keys of a context
// menu, Shift+F10 and the Menu key, which every desktop leaves to the program.
bool IsWindowMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Space && modifiers == Qt::AltModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
           (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier);
}

}  // namespace

DialogKeyGuard::DialogKeyGuard(QWidget& dialog, std::function<void()> onWindowMenuKey)
    : QObject(&dialog), m_dialog(dialog), m_onWindowMenuKey(std::move(onWindowMenuKey)) {
    QCoreApplication::instance()->installEventFilter(this);
}

DialogKeyGuard::~DialogKeyGuard() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void DialogKeyGuard::LetThrough(QWidget& widget) { widget.setProperty(kLetThroughProperty, true); }

bool DialogKeyGuard::IsInsideDialog(QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // isAncestorOf stops at other windows, so message boxes and popups keep their keys.
    return widget == &m_dialog || m_dialog.isAncestorOf(widget);
}

bool DialogKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!IsInsideDialog(watched)) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    if (IsDiscardedKey(keyEvent.key())) return !TakesDialogKeys(*watched);
    if (type == QEvent::KeyPress && IsWindowMenuKey(keyEvent)) {
        m_onWindowMenuKey();
        return true;
    }
    return false;
}
