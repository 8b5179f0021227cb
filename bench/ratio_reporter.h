// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marvkao::bench {

inline double ToNanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kSecond:
            return value * 1e9;
    }
    return value;
}

// Passes every report on to the reporter that --benchmark_format chooses (console, json or csv),
// so the output is what Google Benchmark users expect, and keeps per benchmark ("Name" or
// "Name/args") the best CPU time per iteration of its runs, or the median when only aggregates
// are reported. CPU time (user and system) rather than wall time: the machines that run this are
// shared, and time spent waiting for a core is no work of ours. Ratios of two benchmarks of the
// same run are printed at the end: below the console table, or on standard error when standard
// output carries JSON or CSV.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    // The display reporter is the library's own for the flags given, made once and kept for the
    // whole program by the library.
    RatioReporter() : m_display(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override {
        return m_display->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        m_display->ReportRuns(runs);
        for (const Run& run : runs) Keep(run);
    }

    void Finalize() override { m_display->Finalize(); }

    // Where the ratios and their headings go: standard output under the console table, standard
    // error when standard output is for a machine.
    std::FILE* RatioStream() const {
        return dynamic_cast<benchmark::ConsoleReporter*>(m_display) != nullptr ? stdout : stderr;
    }

    // Prints numerator / denominator when both ran; with a goal above 0, whether it is met.
    void PrintRatio(const std::string& numerator, const std::string& denominator,
                    double goal = 0) const {
        const std::optional<double> a = Time(numerator);
        const std::optional<double> b = Time(denominator);
        if (!a || !b || *b <= 0) return;
        const double ratio = *a / *b;
        std::FILE* out = RatioStream();
        std::fprintf(out, "  %-36s / %-26s = %7.2f", numerator.c_str(), denominator.c_str(), ratio);
        if (goal > 0) {
            std::fprintf(out, "  (goal <= %.1f: %s)", goal, ratio <= goal ? "met" : "NOT met");
        }
        std::fprintf(out, "\n");
    }

    bool HasAny() const { return !m_best.empty() || !m_median.empty(); }

private:
    void Keep(const Run& run) {
        if (run.error_occurred) return;
        const double ns = ToNanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        if (run.run_type == Run::RT_Iteration) {
            auto found = m_best.find(name);
            if (found == m_best.end() || ns < found->second) m_best[name] = ns;
        } else if (run.aggregate_name == "median") {
            m_median[name] = ns;
        }
    }

    std::optional<double> Time(const std::string& name) const {
        if (const auto best = m_best.find(name); best != m_best.end()) return best->second;
        if (const auto median = m_median.find(name); median != m_median.end()) {
            return median->second;
        }
        return std::nullopt;
    }

    benchmark::BenchmarkReporter* m_display;  // owned by the library
    std::map<std::string, double> m_best;
    std::map<std::string, double> m_median;
};

}  // namespace marvkao::bench
