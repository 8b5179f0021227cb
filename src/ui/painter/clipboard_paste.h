// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "editor/painter/picture_clip.h"

class QMimeData;

namespace marvkao::painter {

// Turns the picture on the clipboard into a clip on a thread of its own, so that a large
// picture does not stop the window. One at a time; the answer comes on the GUI thread.
class ClipboardPaste : public QObject {
    Q_OBJECT
public:
    using Result = std::variant<paint::FaceClip, paint::PictureRefusal>;

    explicit ClipboardPaste(QObject* parent = nullptr);
    ~ClipboardPaste() override;

    // The picture `data` holds (the bytes of an image file where it has them, else its decoded
    // picture); empty when it holds none.
    static paint::ClipboardPicture PictureOf(const QMimeData& data);

    // Maps `picture` and calls `done` with the outcome. False (and nothing is called) while
    // another is still being mapped.
    bool Start(paint::ClipboardPicture picture, std::function<void(const Result&)> done);
    bool Busy() const { return m_thread != nullptr; }

private:
    void Finish();

    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::optional<Result>> m_result;
    std::function<void(const Result&)> m_done;
};

}  // namespace marvkao::painter
