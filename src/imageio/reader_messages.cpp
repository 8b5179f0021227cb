// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/reader_messages.h"

#include <cstdio>
#include <mutex>

namespace marvkao {
namespace {

// One process-wide handler keeps a thread's warnings in the innermost scope of that thread, found
// through this thread-local pointer. Scopes chain through m_outer, so they must end on their own
// thread in reverse order of creation.
thread_local ReaderMessageScope* t_currentScope = nullptr;

std::mutex g_handlerMutex;
int g_liveScopes = 0;
QtMessageHandler g_previousHandler = nullptr;

}  // namespace

ReaderMessageScope::ReaderMessageScope() : m_outer(t_currentScope) {
    t_currentScope = this;
    const std::lock_guard lock(g_handlerMutex);
    // Done under the lock, so that a message from another thread waits in Handle until the old
    // handler is stored.
    if (g_liveScopes++ == 0) g_previousHandler = qInstallMessageHandler(&Handle);
}

ReaderMessageScope::~ReaderMessageScope() {
    t_currentScope = m_outer;
    const std::lock_guard lock(g_handlerMutex);
    if (--g_liveScopes == 0) qInstallMessageHandler(g_previousHandler);
}

void ReaderMessageScope::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (ReaderMessageScope* scope = t_currentScope;
        scope != nullptr && type != QtDebugMsg && type != QtInfoMsg && type != QtFatalMsg) {
        if (scope->m_firstWarning.isEmpty()) scope->m_firstWarning = message;
        return;
    }
    // Copied out first, so that the old handler runs without the lock and may open a scope itself.
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(g_handlerMutex);
        previous = g_previousHandler;
    }
    if (previous != nullptr) {
        previous(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace marvkao
