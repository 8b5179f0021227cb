// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/clipboard_paste.h"

#include <QImageReader>
#include <QMimeData>

namespace marvkao::painter {

// Takes a picture out of clipboard data and maps it to a clip on a worker thread. PictureOf comes
// first, in the caller's thread; Start moves its picture into the worker, which writes the outcome
// to a shared slot. Finish, queued back to this object's thread by the finished signal, passes the
// slot's value to the callback.
ClipboardPaste::ClipboardPaste(QObject* parent) : QObject(parent) {}

ClipboardPaste::~ClipboardPaste() {
    // Destroying a running QThread is fatal, so this blocks until the mapping ends; the callback
    // is then not called.
    if (m_thread) m_thread->wait();
}

paint::ClipboardPicture ClipboardPaste::PictureOf(const QMimeData& data) {
    paint::ClipboardPicture picture;
    // The file's bytes are handed over as they are; decoding them is the slow part.
    for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
        const QString format = QString::fromLatin1(type);
        if (!data.hasFormat(format)) continue;
        picture.encoded = data.data(format);
        if (!picture.encoded.isEmpty()) return picture;
    }
    if (data.hasImage()) picture.image = qvariant_cast<QImage>(data.imageData());
    return picture;
}

bool ClipboardPaste::Start(paint::ClipboardPicture picture,
                           std::function<void(const Result&)> done) {
    if (m_thread) return false;
    m_done = std::move(done);
    m_result = std::make_shared<std::optional<Result>>();
    m_thread.reset(QThread::create([picture = std::move(picture), result = m_result] {
        *result = paint::ClipFromPicture(picture);
    }));
    connect(m_thread.get(), &QThread::finished, this, &ClipboardPaste::Finish);
    m_thread->start();
    return true;
}

void ClipboardPaste::Finish() {
    m_thread->wait();
    m_thread.reset();
    // Thread, slot and callback are all cleared before the call, so that the callback can call
    // Start again.
    const std::shared_ptr<std::optional<Result>> result = std::move(m_result);
    std::function<void(const Result&)> done = std::move(m_done);
    if (result && *result && done) done(**result);
}

}  // namespace marvkao::painter
