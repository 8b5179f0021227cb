// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include "common/platform.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace marvkao::cli {

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void PrintFailure(const std::string& message) {
    const std::string line = "marvkao: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string Quoted(const std::string& path) {
    std::string text = "'";
    for (const char byte : path) {
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '\n') {
            text += "\\n";
        } else if (byte == '\t') {
            text += "\\t";
        } else if (value < 0x20 || value == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
            text += escaped;
        } else {
            text += byte;
        }
    }
    return text + "'";
}

std::string SystemReason(int error) { return ToUtf8(QString::fromLocal8Bit(std::strerror(error))); }

std::string LastSystemReason(const std::string& fallback) {
    const int error = errno != 0 ? errno : platform::LastErrorNumber();
    return error != 0 ? SystemReason(error) : fallback;
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace marvkao::cli
