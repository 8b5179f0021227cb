// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <QFile>
#include <cstdio>

namespace marvkao::cli {

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void PrintFailure(const std::string& message) {
    const std::string line = "marvkao: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

QString ToQtPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace marvkao::cli
