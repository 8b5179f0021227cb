// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

#include "common/result.h"

namespace marvkao {

// A file name of Qt's (a file dialog's, a dropped URL's) as the system holds it. Paths in this
// layer are the system's bytes (std::string): a name that is no UTF-8, such as one in code page
// 949, reaches the system as the user gave it. Qt's own decoding of such a name is lossy (it
// turns the bytes into U+FFFD), so a path from the command line never goes through QString.
std::string SystemPath(const QString& path);

// When a written file reaches the disk.
enum class Durability {
    Now,    // flushed before the write returns
    Later,  // the caller flushes a whole batch at once (platform::SyncFileSystemOf)
};

// The system's reason for a failed write: the text of the error number `error`, or, for 0 (a
// write the system took only in part without saying why), that the file could not be written
// completely.
QString WriteFailureReason(int error);

// Writes `bytes` (made in memory beforehand) as the whole file at `path` with the core's atomic
// writer (platform::ReplaceFileContents): a temporary file in the same folder, then renamed over
// the target, so a failed save never leaves a half-written file behind and an existing file
// keeps its permission bits. Fails with the system's reason.
Status<QString> WriteFileAtomically(const std::string& path, const QByteArray& bytes,
                                    Durability durability = Durability::Now);
Status<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// `image` encoded in the named Qt image format ("png", "bmp", ...), or why it cannot be.
Result<QByteArray, QString> EncodeImage(const QImage& image, const QByteArray& format);

// Encodes `image` like EncodeImage and writes it like WriteFileAtomically.
Status<QString> WriteImageAtomically(const std::string& path, const QImage& image,
                                     const QByteArray& format);

}  // namespace marvkao
