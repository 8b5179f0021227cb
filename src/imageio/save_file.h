#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "common/result.h"

namespace marvkao {

// Writes `bytes` as the whole file at `path` through a temporary file that replaces the target
// only when everything was written, so a failed save never leaves a half-written file behind.
// Fails with the system's explanation.
Status<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Encodes `image` in the named Qt image format ("png", "bmp", ...) and writes it like
// WriteFileAtomically. Fails when the format cannot be written or the file cannot be saved.
Status<QString> WriteImageAtomically(const QString& path, const QImage& image,
                                     const QByteArray& format);

}  // namespace marvkao
