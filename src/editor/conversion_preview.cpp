// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/conversion_preview.h"

#include <QtConcurrent/QtConcurrentRun>

namespace marvkao {

ConversionPreview::ConversionPreview(QObject* parent) : QObject(parent) {
    connect(&m_work, &QFutureWatcherBase::finished, this, &ConversionPreview::TakeOutcome);
    connect(&m_loading, &QFutureWatcherBase::finished, this, &ConversionPreview::TakeLoadOutcome);
}

ConversionPreview::~ConversionPreview() {
    m_work.waitForFinished();
    m_loading.waitForFinished();
}

void ConversionPreview::Load(const QString& path) {
    m_busy = true;
    m_loading.setFuture(QtConcurrent::run([path] {
        return std::make_shared<Result<PictureSource, PictureLoadError>>(LoadPictureSource(path));
    }));
}

void ConversionPreview::TakeLoadOutcome() {
    const LoadOutcome outcome = m_loading.result();
    m_busy = false;
    if (!*outcome) {
        emit loadFailed(outcome->error());
        return;
    }
    m_source = std::make_shared<const PictureSource>(std::move(*outcome).value());
    emit sourceLoaded();
    // Starts a request that arrived before there was a source. If a sourceLoaded handler has
    // already called Request, nothing is pending any more and this does nothing.
    StartNext();
}

void ConversionPreview::Request(const FrameRect& frame, const ConversionSettings& settings) {
    // Only the newest request waits: if B and then C arrive while A is running, C overwrites B and
    // B is never computed.
    m_pending = Job{frame, settings};
    m_face.reset();
    if (!m_work.isRunning()) StartNext();
}

void ConversionPreview::StartNext() {
    if (!m_source || !m_pending || m_work.isRunning()) return;
    const Job job = *m_pending;
    m_pending.reset();
    m_busy = true;
    // The frame's average is kept while only the settings change.
    std::shared_ptr<const FramedPicture> framed =
        m_framed && m_framedFor == job.frame ? m_framed : nullptr;
    // The worker holds its own shared references and a copy of the job, and never touches this
    // object's members, so m_source can be replaced while it runs.
    m_work.setFuture(QtConcurrent::run([source = m_source, framed, job] {
        auto outcome = std::make_shared<Outcome>();
        outcome->job = job;
        outcome->framed =
            framed ? framed
                   : std::make_shared<const FramedPicture>(FrameSource(*source, job.frame));
        outcome->face = FinishFace(*outcome->framed, job.settings);
        for (std::size_t i = 0; i < std::size(kAllDitherings); ++i) {
            ConversionSettings other = job.settings;
            // Entry i differs from the requested settings only in its dithering, and all entries
            // share one framed picture, so framing is done at most once per job.
            other.dithering = kAllDitherings[i];
            outcome->comparisons[i] = FinishFace(*outcome->framed, other);
        }
        return outcome;
    }));
}

void ConversionPreview::TakeOutcome() {
    const std::shared_ptr<Outcome> outcome = m_work.result();
    // Stored before the pending check, so that even an overtaken job leaves its framing for
    // StartNext to reuse when the frame is unchanged.
    m_framed = outcome->framed;
    m_framedFor = outcome->job.frame;
    m_busy = false;
    // A newer request makes this face outdated: it is dropped without previewReady, and m_face
    // stays empty until the last job finishes.
    if (m_pending) {
        StartNext();
        return;
    }
    m_face = outcome->face;
    m_comparisons = outcome->comparisons;
    emit previewReady();
}

}  // namespace marvkao
