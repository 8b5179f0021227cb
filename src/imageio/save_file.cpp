// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/save_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/platform.h"

namespace marvkao {
namespace {

// Saves pictures and bytes in two steps: a picture is encoded in memory first, and only then is
// the target replaced through the core's writer, so a failed encoding leaves an existing file
// untouched. Failures come back as text, either the system's or Qt's own or one looked up here
// under a single translation context.
QString Translated(const char* text) {
    return QCoreApplication::translate("marvkao::WriteFileAtomically", text);
}

}  // namespace

QString WriteFailureReason(int error) {
    if (error == 0) return Translated("the file could not be written completely");
    return QString::fromLocal8Bit(std::strerror(error));
}

std::string SystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

Status<QString> WriteFileAtomically(const std::string& path, const QByteArray& bytes,
                                    Durability durability) {
    if (path.empty()) return Translated("no file name");
    // The explicit length keeps zero bytes inside the data.
    const std::string_view contents(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Cleared so that an error left by an earlier call is not reported as this one's. If it is
    // still 0 after a failure, WriteFailureReason gives its general text.
    errno = 0;
    const bool flushNow = durability == Durability::Now;
    if (platform::ReplaceFileContents(path, contents, flushNow)) return {};
    // The core's writer answers only whether the file was written; the system's reason is what
    // it left in errno.
    return WriteFailureReason(errno);
}

Status<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    return WriteFileAtomically(SystemPath(path), bytes);
}

Result<QByteArray, QString> EncodeImage(const QImage& image, const QByteArray& format) {
    QByteArray encoded;
    // The buffer writes straight into `encoded`, which must outlive it.
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return writer.errorString();
    return encoded;
}

Status<QString> WriteImageAtomically(const std::string& path, const QImage& image,
                                     const QByteArray& format) {
    const auto encoded = EncodeImage(image, format);
    if (!encoded) return encoded.error();
    return WriteFileAtomically(path, encoded.value());
}

}  // namespace marvkao
