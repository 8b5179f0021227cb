// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_line.h"

#include <cstdio>

#include "common/platform.h"

namespace marvkao::cli {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRefresh = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine(std::string what, std::size_t total, bool quiet)
    : m_what(std::move(what)),
      m_total(total),
      m_enabled(!quiet && total > 0 && platform::StandardErrorIsTerminal()),
      m_start(Clock::now()),
      m_lastShown(m_start) {}

ProgressLine::~ProgressLine() {
    if (m_shown) std::fputs("\r\033[K", stderr);
}

void ProgressLine::Update(std::size_t done) {
    if (!m_enabled) return;
    const Clock::time_point now = Clock::now();
    if (now - m_start < kQuietStart || (m_shown && now - m_lastShown < kRefresh)) return;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    const auto percent = static_cast<unsigned>(done * 100 / m_total);
    std::fprintf(stderr, "\r%s: %u%% (%zu of %zu faces, %.0f faces/s)\033[K", m_what.c_str(),
                 percent, done, m_total, static_cast<double>(done) / seconds);
    std::fflush(stderr);
    m_shown = true;
    m_lastShown = now;
}

}  // namespace marvkao::cli
