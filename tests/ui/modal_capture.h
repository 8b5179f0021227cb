// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Calls `inspect` with the first widget `find` returns while `open` runs, polling the event
// loop (the nested loop of a modal dialog or popup menu included), so a test can look at a
// window that blocks and then close it. `inspect` is not called when nothing was found.
void WhileOpen(const std::function<void()>& open, const std::function<QWidget*()>& find,
               const std::function<void(QWidget*)>& inspect);
