// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_capture.h"

#include <QApplication>
#include <QTimer>

// Runs a possibly blocking open() while a 1 ms timer polls find() and passes the first widget
// found to inspect().
void WhileOpen(const std::function<void()>& open, const std::function<QWidget*()>& find,
               const std::function<void(QWidget*)>& inspect) {
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* widget = find()) {
            // Stopped first, so an event loop run by inspect() cannot trigger a second inspection.
            poll.stop();
            inspect(widget);
        }
    });
    poll.start();
    open();
    QApplication::processEvents();
    poll.stop();
}
