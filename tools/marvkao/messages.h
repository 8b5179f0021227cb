// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <utility>

#include "common/result.h"

namespace marvkao::cli {

// A command's outcome: success (exit status 0, or a status of the command's own such as diff's
// 1 for "the files differ" or apply's 2 for "conflicts, nothing written"), or the one line the
// user sees on standard error.
class CommandStatus {
public:
    CommandStatus() = default;
    CommandStatus(std::string failure) : m_failed(true), m_failure(std::move(failure)) {}
    CommandStatus(const char* failure) : CommandStatus(std::string(failure)) {}
    static CommandStatus SucceededWith(int exitStatus) {
        CommandStatus status;
        status.m_exitStatus = exitStatus;
        return status;
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_failure; }
    int exitStatus() const { return m_exitStatus; }

private:
    bool m_failed = false;
    std::string m_failure;
    int m_exitStatus = 0;
};

// Writes one line (UTF-8) to standard output.
void PrintLine(const std::string& line);

// Writes "marvkao: " and the message as one line to standard error.
void PrintFailure(const std::string& message);

// A path as the messages show it: in single quotes, its bytes as given, except that control
// characters (a newline in a name) are written as \n, \t or \xNN so the message stays one line.
// "-" is shown as "standard input" or "standard output" by the commands themselves.
std::string Quoted(const std::string& path);

// The system's reason for the error number `error` (strerror), as one line.
std::string SystemReason(int error);

// The system's reason for the failure that just happened (the platform layer's last error
// number, or errno), or `fallback` when the system left none. Set errno to 0 before the call
// that may fail.
std::string LastSystemReason(const std::string& fallback);

// UTF-8 bytes of a Qt text.
std::string ToUtf8(const QString& text);

}  // namespace marvkao::cli
