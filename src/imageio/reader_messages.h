// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace marvkao {

// While one lives, Qt's messages issued on this thread (an image reader's warnings about a
// damaged file, such as libjpeg's "Premature end of JPEG file") are kept here instead of being
// printed; messages of other threads pass on to the handler installed before. Scopes may live on
// several threads at once; the first one installs the handler, the last one puts the old back.
class ReaderMessageScope {
public:
    ReaderMessageScope();
    ~ReaderMessageScope();
    ReaderMessageScope(const ReaderMessageScope&) = delete;
    ReaderMessageScope& operator=(const ReaderMessageScope&) = delete;

    // The first warning or error heard in the scope, or empty text.
    const QString& FirstWarning() const { return m_firstWarning; }
    bool HeardWarning() const { return !m_firstWarning.isEmpty(); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    ReaderMessageScope* m_outer = nullptr;
    QString m_firstWarning;
};

}  // namespace marvkao
