// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The work behind the conversion window, off the GUI thread: reading the picture, averaging the
// frame, and the face with the chosen settings and with every dithering for comparison. The
// latest request wins: one runs at a time, and a request made meanwhile runs once it is done.

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "imageio/picture_conversion.h"

namespace marvkao {

class ConversionPreview : public QObject {
    Q_OBJECT
public:
    // One face per dithering of kAllDitherings, in that order.
    using Comparison = std::array<IndexedFaceImage, std::size(kAllDitherings)>;

    explicit ConversionPreview(QObject* parent = nullptr);
    // Waits for the work under way to end.
    ~ConversionPreview() override;

    // Reads the picture at `path`: sourceLoaded() or loadFailed() once it is read.
    void Load(const QString& path);
    // The picture read, or null.
    std::shared_ptr<const PictureSource> Source() const { return m_source; }

    // Asks for the face of `frame` (in the picture's pixels) with `settings`: previewReady()
    // once it is made, unless another request came meanwhile.
    void Request(const FrameRect& frame, const ConversionSettings& settings);

    // The face of the latest request, once it is made (nothing while it is being made).
    const std::optional<IndexedFaceImage>& Face() const { return m_face; }
    const Comparison& Comparisons() const { return m_comparisons; }
    // Work is under way.
    bool IsBusy() const { return m_busy; }

signals:
    void sourceLoaded();
    void loadFailed(const marvkao::PictureLoadError& error);
    void previewReady();

private:
    struct Job {
        FrameRect frame;
        ConversionSettings settings;
    };
    struct Outcome {
        Job job;
        std::shared_ptr<const FramedPicture> framed;
        IndexedFaceImage face{};
        Comparison comparisons{};
    };
    using LoadOutcome = std::shared_ptr<Result<PictureSource, PictureLoadError>>;

    void StartNext();
    void TakeOutcome();
    void TakeLoadOutcome();

    std::shared_ptr<const PictureSource> m_source;
    std::shared_ptr<const FramedPicture> m_framed;  // of m_framedFor
    FrameRect m_framedFor;
    std::optional<Job> m_pending;
    std::optional<IndexedFaceImage> m_face;
    Comparison m_comparisons{};
    bool m_busy = false;
    QFutureWatcher<std::shared_ptr<Outcome>> m_work;
    QFutureWatcher<LoadOutcome> m_loading;
};

}  // namespace marvkao
