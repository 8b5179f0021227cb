// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_streams.h"

#include <cerrno>
#include <cstdio>

#include "messages.h"
#include "run_language.h"

namespace marvkao::cli {

// Moves whole pictures between the standard streams and memory. Both functions clear errno first,
// so that a value left by an earlier call is not taken for the reason of a failure here.
Result<QByteArray, std::string> ReadStandardInput(std::size_t maxBytes) {
    QByteArray bytes;
    char buffer[65536];
    errno = 0;
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
        bytes.append(buffer, static_cast<qsizetype>(got));
        // Checked after each block, so at most one block beyond the limit is held; exactly
        // `maxBytes` is accepted.
        if (static_cast<std::size_t>(bytes.size()) > maxBytes) {
            return Tr("marvkao", "the picture on standard input is larger than 32 MiB");
        }
        // A short count means either the end or an error; ferror below tells them apart.
        if (got < sizeof buffer) break;
    }
    if (std::ferror(stdin) != 0) {
        return Fill(Tr("marvkao", "cannot read standard input: %1"),
                    {LastSystemReason(Tr("marvkao", "a read error"))});
    }
    return bytes;
}

Status<std::string> WriteStandardOutput(const QByteArray& bytes) {
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    // Buffered bytes may fail only when flushed, so both results count.
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        return Fill(Tr("marvkao", "cannot write standard output: %1"),
                    {LastSystemReason(Tr("marvkao", "a write error"))});
    }
    return {};
}

}  // namespace marvkao::cli
