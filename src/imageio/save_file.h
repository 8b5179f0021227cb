// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "common/result.h"

namespace marvkao {

// Writes `bytes` (made in memory beforehand) as the whole file at `path` with the core's atomic
// writer (platform::ReplaceFileContents): a temporary file in the same folder, flushed to the
// disk, then renamed over the target, so a failed save never leaves a half-written file behind
// and an existing file keeps its permission bits. Fails with a short explanation.
Status<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Encodes `image` in the named Qt image format ("png", "bmp", ...) and writes it like
// WriteFileAtomically. Fails when the format cannot be written or the file cannot be saved.
Status<QString> WriteImageAtomically(const QString& path, const QImage& image,
                                     const QByteArray& format);

}  // namespace marvkao
