// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the face pack commands as a user runs them (the marvkao program, its start
// included), against plain references measured in the same run:
//   Pack/100000/1000   the pack of 1 000 changed faces of a 100 000-face file
//        / ReadFileAndBackup/100000 (the file and its backup read once)           goal at most 3
//   peak memory of Pack/100000/1000 / that of Pack/100000/47                      goal at most 1.3
//   Apply/100000/1000  that pack applied to the unchanged file
//        / StoreWrite/100000/1000 (the same 1 000 records written by FaceFileStore) goal at most 2
// Times are CPU times (user and system; of the child process for the commands), the peak
// memory is the child's largest resident set. Ratios are printed at the end.
//
// Run: build/bin/marvkao-bench-pack [--benchmark_filter=...] [other Google Benchmark flags]

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "facedata/face_file_store.h"
#include "random_record.h"
#include "scratch_folder.h"
#include "split_mix.h"

extern char** environ;

namespace {

using namespace marvkao;

struct Measure {
    double seconds = 0;
    long peakKb = 0;
};

std::map<std::string, Measure> g_best;

void Keep(const std::string& name, Measure measure) {
    const auto found = g_best.find(name);
    if (found == g_best.end() || measure.seconds < found->second.seconds) g_best[name] = measure;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
}

double CpuSeconds(const rusage& usage) { return Seconds(usage.ru_utime) + Seconds(usage.ru_stime); }

// Runs marvkao with `arguments`; its CPU time and peak resident set.
Measure RunMarvkao(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{MARVKAO_CLI_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start marvkao");
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("marvkao failed: " + words[1]);
    }
    return {CpuSeconds(usage), usage.ru_maxrss};
}

const std::filesystem::path& BenchFolder() {
    static const bench::ScratchFolder folder("marvkao-pack-bench");
    return folder.Path();
}

std::string Game(std::int64_t faces) {
    return (BenchFolder() / ("game-" + std::to_string(faces))).string();
}
std::string FaceFile(std::int64_t faces) { return Game(faces) + "/KAODATA.MV"; }
std::string PackFile(std::int64_t faces) {
    return (BenchFolder() / ("pack-" + std::to_string(faces) + ".mkpack")).string();
}

// The changed faces: `changed` ids spread evenly over the file.
int Step(std::int64_t faces, std::int64_t changed) { return static_cast<int>(faces / changed); }

// A game folder of `faces` random faces with `changed` of them redrawn since its backup, and
// the pack of those changes; made once per size.
void PrepareGame(std::int64_t faces, std::int64_t changed) {
    static std::map<std::int64_t, bool> made;
    if (made[faces]) return;
    std::filesystem::create_directories(Game(faces));
    bench::SplitMix64 random(static_cast<std::uint64_t>(faces));
    std::ofstream original(FaceFile(faces) + ".bak", std::ios::binary | std::ios::trunc);
    std::ofstream current(FaceFile(faces), std::ios::binary | std::ios::trunc);
    const int step = Step(faces, changed);
    for (std::int64_t id = 1; id <= faces; ++id) {
        const PlanarFaceImage record = bench::RandomRecord(random);
        original.write(reinterpret_cast<const char*>(record.data()), kPlanarFaceBytes);
        const PlanarFaceImage now = id % step == 0 ? bench::RandomRecord(random) : record;
        current.write(reinterpret_cast<const char*>(now.data()), kPlanarFaceBytes);
    }
    if (!original || !current) throw std::runtime_error("cannot write the benchmark files");
    original.close();
    current.close();
    RunMarvkao({"pack", Game(faces), PackFile(faces)});
    made[faces] = true;
}

bool Prepared(benchmark::State& state) {
    try {
        PrepareGame(state.range(0), state.range(1));
        return true;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return false;
    }
}

std::string Name(const benchmark::State& state, const char* what, bool withChanged = true) {
    std::string name = std::string(what) + "/" + std::to_string(state.range(0));
    if (withChanged) name += "/" + std::to_string(state.range(1));
    return name;
}

// The reference of pack: both files read once, a megabyte at a time.
void ReadFileAndBackupBench(benchmark::State& state) {
    if (!Prepared(state)) return;
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        for (const std::string& path :
             {FaceFile(state.range(0)), FaceFile(state.range(0)) + ".bak"}) {
            std::ifstream file(path, std::ios::binary);
            while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
                   file.gcount() > 0) {
                benchmark::DoNotOptimize(buffer.data());
            }
        }
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const double seconds = CpuSeconds(after) - CpuSeconds(before);
        state.SetIterationTime(seconds);
        Keep(Name(state, "ReadFileAndBackup", false), {seconds, 0});
    }
}

// marvkao pack of the changed faces (all of them, or the first range(2) with --ids).
void PackBench(benchmark::State& state) {
    if (!Prepared(state)) return;
    const std::int64_t faces = state.range(0);
    const std::int64_t packed = state.range(2);
    std::vector<std::string> arguments{"pack", Game(faces),
                                       (BenchFolder() / "out.mkpack").string()};
    if (packed < state.range(1)) {
        arguments.insert(arguments.end(),
                         {"--ids", "1-" + std::to_string(packed * Step(faces, state.range(1)))});
    }
    for (auto _ : state) {
        const Measure measure = RunMarvkao(arguments);
        state.SetIterationTime(measure.seconds);
        state.counters["peak_kb"] = static_cast<double>(measure.peakKb);
        Keep("Pack/" + std::to_string(faces) + "/" + std::to_string(packed), measure);
    }
}

// marvkao apply of the pack to the file as the backup has it (taken back between runs).
void ApplyBench(benchmark::State& state) {
    if (!Prepared(state)) return;
    const std::int64_t faces = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        RunMarvkao({"revert", PackFile(faces), Game(faces)});
        state.ResumeTiming();
        const Measure measure = RunMarvkao({"apply", PackFile(faces), Game(faces)});
        state.SetIterationTime(measure.seconds);
        Keep(Name(state, "Apply"), measure);
    }
}

// The reference of apply: the same records written with FaceFileStore::Write, one call each.
void StoreWriteBench(benchmark::State& state) {
    if (!Prepared(state)) return;
    const std::int64_t faces = state.range(0);
    const int step = Step(faces, state.range(1));
    auto opened = FaceFileStore::Open(FaceFile(faces));
    if (!opened) {
        state.SkipWithError("cannot open the face file");
        return;
    }
    FaceFileStore& store = opened.value();
    bench::SplitMix64 random(3);
    for (auto _ : state) {
        std::vector<WriteStep> steps;
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        for (int id = step; id <= faces; id += step) {
            const auto now = store.Current(id);
            auto written = now ? store.Write(id, bench::RandomRecord(random), now.value())
                               : Result<WriteStep, FaceFileError>(now.error());
            if (!written) {
                state.SkipWithError("the write failed");
                return;
            }
            steps.push_back(written.value());
        }
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const double seconds = CpuSeconds(after) - CpuSeconds(before);
        state.SetIterationTime(seconds);
        Keep(Name(state, "StoreWrite"), {seconds, 0});
        // The faces as they were, so that the pack still applies.
        state.PauseTiming();
        for (const WriteStep& written : steps)
            store.Write(written.id, written.before, written.After());
        state.ResumeTiming();
    }
}

// `goal` 0: a figure for comparison only (the goals are set for the 100 000-face file).
void PrintRatio(const std::string& a, const std::string& b, double goal, bool memory = false) {
    const auto x = g_best.find(a);
    const auto y = g_best.find(b);
    if (x == g_best.end() || y == g_best.end()) return;
    const double ratio =
        memory ? static_cast<double>(x->second.peakKb) / static_cast<double>(y->second.peakKb)
               : x->second.seconds / y->second.seconds;
    std::fprintf(stderr, "  %-28s / %-26s %s = %6.2f  ", a.c_str(), b.c_str(),
                 memory ? "peak memory" : "CPU time   ", ratio);
    if (goal > 0) {
        std::fprintf(stderr, "(goal <= %.1f: %s)\n", goal, ratio <= goal ? "met" : "NOT met");
    } else {
        std::fprintf(stderr, "(no goal at this size)\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::vector<std::int64_t>> sizes = {{2000, 100}, {100000, 1000}};
    for (const auto& size : sizes) {
        benchmark::RegisterBenchmark("ReadFileAndBackup", ReadFileAndBackupBench)
            ->Args({size[0], size[1]})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Pack", PackBench)
            ->Args({size[0], size[1], size[1]})
            ->Args({size[0], size[1], 47})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("StoreWrite", StoreWriteBench)
            ->Args({size[0], size[1]})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("Apply", ApplyBench)
            ->Args({size[0], size[1]})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    std::fprintf(stderr, "\nRatios of the best times:\n");
    for (const auto& size : sizes) {
        const std::string faces = std::to_string(size[0]);
        const std::string changed = std::to_string(size[1]);
        const bool goals = size[0] == 100000;
        PrintRatio("Pack/" + faces + "/" + changed, "ReadFileAndBackup/" + faces, goals ? 3.0 : 0);
        PrintRatio("Pack/" + faces + "/" + changed, "Pack/" + faces + "/47", goals ? 1.3 : 0, true);
        PrintRatio("Apply/" + faces + "/" + changed, "StoreWrite/" + faces + "/" + changed,
                   goals ? 2.0 : 0);
    }
    benchmark::Shutdown();
    return 0;
}
