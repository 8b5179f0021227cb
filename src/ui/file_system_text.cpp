// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_system_text.h"

#include <QFile>

std::string ToFileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The inverse of ToFileSystemPath; bytes invalid in that encoding may not survive the round trip.
QString FromFileSystemPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
