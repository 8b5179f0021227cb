// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/save_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <string_view>

#include "common/platform.h"

namespace marvkao {
namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("marvkao::WriteFileAtomically", text);
}

// The core's writer answers only whether the file was written; what stood in the way is told
// from what is at `path` afterwards.
QString WhyNotWritten(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) return Translated("it is a folder");
    if (target.exists() && !target.isFile()) return Translated("it is not a regular file");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) return Translated("its folder does not exist");
    if (!folder.isWritable()) return Translated("no permission to write into its folder");
    return Translated("the file could not be written completely");
}

}  // namespace

Status<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return Translated("no file name");
    const QByteArray systemPath = QFile::encodeName(path);
    const std::string_view contents(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (platform::ReplaceFileContents(systemPath.toStdString(), contents)) return {};
    return WhyNotWritten(path);
}

Status<QString> WriteImageAtomically(const QString& path, const QImage& image,
                                     const QByteArray& format) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return writer.errorString();
    return WriteFileAtomically(path, encoded);
}

}  // namespace marvkao
