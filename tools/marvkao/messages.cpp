// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include "common/platform.h"
#include "run_language.h"

#include <QString>
#include <QtGlobal>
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

namespace {

// The system's reasons a face file, a picture or a folder most often meets, as the C library
// words them when it has no text in the user's language (no locale installed for it): looked up
// in the run's translation so that a Korean run says them in Korean too.
[[maybe_unused]] constexpr const char* kSystemReasons[] = {
    QT_TRANSLATE_NOOP("marvkao", "No such file or directory"),
    QT_TRANSLATE_NOOP("marvkao", "Permission denied"),
    QT_TRANSLATE_NOOP("marvkao", "Operation not permitted"),
    QT_TRANSLATE_NOOP("marvkao", "No space left on device"),
    QT_TRANSLATE_NOOP("marvkao", "File too large"),
    QT_TRANSLATE_NOOP("marvkao", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("marvkao", "Read-only file system"),
    QT_TRANSLATE_NOOP("marvkao", "Is a directory"),
    QT_TRANSLATE_NOOP("marvkao", "Not a directory"),
    QT_TRANSLATE_NOOP("marvkao", "File exists"),
    QT_TRANSLATE_NOOP("marvkao", "Input/output error"),
    QT_TRANSLATE_NOOP("marvkao", "Invalid argument"),
    QT_TRANSLATE_NOOP("marvkao", "File name too long"),
    QT_TRANSLATE_NOOP("marvkao", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("marvkao", "Device or resource busy"),
    QT_TRANSLATE_NOOP("marvkao", "Text file busy"),
    QT_TRANSLATE_NOOP("marvkao", "Broken pipe"),
    QT_TRANSLATE_NOOP("marvkao", "Too many open files"),
};

}  // namespace

std::string SystemReason(int error) {
    return Translated(ToUtf8(QString::fromLocal8Bit(std::strerror(error))));
}

std::string LastSystemReason(const std::string& fallback) {
    const int error = errno != 0 ? errno : platform::LastErrorNumber();
    return error != 0 ? SystemReason(error) : fallback;
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace marvkao::cli
