// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The progress of long work on standard error: one line rewritten in place ("\r"), with the
// share done and the faces per second. Shown only when standard error is a terminal, the work
// has taken more than a second, and --quiet is not given; it is wiped when the work ends, so
// nothing of it stays behind.

#include <chrono>
#include <cstddef>
#include <string>

namespace marvkao::cli {

class ProgressLine {
public:
    // `what` names the work ("exporting"); `total` is the number of faces.
    ProgressLine(std::string what, std::size_t total, bool quiet);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // `done` faces of the total are done.
    void Update(std::size_t done);

private:
    using Clock = std::chrono::steady_clock;

    std::string m_what;
    std::size_t m_total = 0;
    bool m_enabled = false;
    bool m_shown = false;
    std::chrono::milliseconds m_quietStart;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
};

}  // namespace marvkao::cli
