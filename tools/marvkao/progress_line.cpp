// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_line.h"

#include <cstdio>
#include <cstdlib>

#include "common/platform.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

constexpr auto kQuietStart = std::chrono::milliseconds(1000);
// Allows at most five redraws a second, however often Update is called.
constexpr auto kRefresh = std::chrono::milliseconds(200);

// How long work goes before the line shows: a second, or for tests that cannot make work last
// that long, the milliseconds in MARVKAO_PROGRESS_AFTER_MS.
std::chrono::milliseconds QuietStart() {
    const char* text = std::getenv("MARVKAO_PROGRESS_AFTER_MS");
    if (text == nullptr || *text == '\0') return kQuietStart;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number: "250" gives 250 ms, while "250x" and "-5" give the default
    // second.
    return *end == '\0' && value >= 0 ? std::chrono::milliseconds(value) : kQuietStart;
}

}  // namespace

// A total of 0 disables the line, which also keeps Update from dividing by it. m_lastShown copies
// m_start, so it must stay declared after it in the class.
ProgressLine::ProgressLine(std::string what, std::size_t total, bool quiet)
    : m_what(std::move(what)),
      m_total(total),
      m_enabled(!quiet && total > 0 && platform::StandardErrorIsTerminal()),
      m_quietStart(QuietStart()),
      m_start(Clock::now()),
      m_lastShown(m_start) {}

ProgressLine::~ProgressLine() {
    // Goes back to the start of the line and erases to its end; skipped when nothing was drawn.
    if (m_shown) std::fputs("\r\033[K", stderr);
}

void ProgressLine::Update(std::size_t done) {
    if (!m_enabled) return;
    const Clock::time_point now = Clock::now();
    // The first line waits for the quiet start alone; the refresh interval counts from then on.
    if (now - m_start < m_quietStart || (m_shown && now - m_lastShown < kRefresh)) return;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // Rounds down, so 999 of 1000 faces show 99% and 100% appears only when all are done.
    const auto percent = static_cast<unsigned>(done * 100 / m_total);
    // The rate is the average since the start, rounded by adding 0.5: 451 faces in 2 seconds are
    // 225.5 and show as 226.
    const std::string line =
        Fill(Tr("marvkao", "%1: %2% (%3 of %4 faces, %5 faces/s)"),
             {m_what, std::to_string(percent), std::to_string(done), std::to_string(m_total),
              std::to_string(static_cast<long long>(static_cast<double>(done) / seconds + 0.5))});
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
    std::fflush(stderr);
    m_shown = true;
    m_lastShown = now;
}

}  // namespace marvkao::cli
