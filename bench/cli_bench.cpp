// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the marvkao command-line tool, run as a child process as a user runs it: its
// wall time and its peak memory (ru_maxrss of the child, from wait4) on a small and a large
// face file, and against a plain reference measured in the same run. After the run the ratios
// are printed:
//   ImportOne/100000 / ImportOne/47           time <= 1.5, memory <= 1.3 (the backup exists)
//   List/100000 / Cat/100000                  time <= 3 (cat FILE > /dev/null)
//   ExportIds/1000 / ExportIds/47             memory <= 1.3
//   Diff/100000 / Diff/47                     memory <= 1.3
//   Restore/100000 / Restore/47               memory <= 1.3
//   ExportAll/10000 / PlainLoopWrite/10000    time <= 3 (the same files written by a plain loop)
// The face files are sparse (made by setting their size), so the large ones cost no disk.
//
// Run: build/bin/marvkao-bench-cli [--benchmark_filter=...] [other Google Benchmark flags]

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "facedata/face_image.h"
#include "picture/face_bitmap_writer.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& BenchFolder() {
    static const marvkao::bench::ScratchFolder folder("marvkao-cli-bench");
    return folder.Path();
}

// The best wall time and the largest peak memory seen per benchmark ("Name/args").
struct Measure {
    double seconds = 0;
    long maxKilobytes = 0;
};
std::map<std::string, Measure>& Measures() {
    static std::map<std::string, Measure> measures;
    return measures;
}

void Keep(const std::string& name, double seconds, long kilobytes) {
    Measure& measure = Measures()[name];
    if (measure.seconds == 0 || seconds < measure.seconds) measure.seconds = seconds;
    measure.maxKilobytes = std::max(measure.maxKilobytes, kilobytes);
}

// Runs the program with its output thrown away; its wall time in seconds and peak memory in
// kilobytes, or a negative time when it failed.
std::pair<double, long> RunChild(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) < 0) return {-1, 0};
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool ok = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
    return {ok ? seconds : -1, usage.ru_maxrss};
}

// A sparse face file of `faces` faces with an equal backup copy beside it.
std::string FaceFile(std::int64_t faces) {
    const fs::path path = BenchFolder() / ("KAODATA-" + std::to_string(faces) + ".MV");
    if (!fs::exists(path)) {
        const auto size = static_cast<std::uintmax_t>(faces) * marvkao::kPlanarFaceBytes;
        std::FILE* made = std::fopen(path.c_str(), "wb");
        if (made != nullptr) std::fclose(made);
        fs::resize_file(path, size);
        made = std::fopen((path.string() + ".bak").c_str(), "wb");
        if (made != nullptr) std::fclose(made);
        fs::resize_file(path.string() + ".bak", size);
    }
    return path.string();
}

std::string Picture() {
    const fs::path path = BenchFolder() / "face.bmp";
    if (!fs::exists(path)) {
        const std::vector<std::uint8_t> bytes = marvkao::EncodeFaceBitmapFile({});
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path.string();
}

// Runs the command line `words(faces)` once an iteration and keeps its figures.
template <typename Words>
void RunCommand(benchmark::State& state, const char* benchmark, Words words) {
    const std::int64_t faces = state.range(0);
    const std::string name = std::string(benchmark) + "/" + std::to_string(faces);
    for (auto _ : state) {
        const auto [seconds, kilobytes] = RunChild(words(faces));
        if (seconds < 0) {
            state.SkipWithError("the command failed");
            break;
        }
        state.SetIterationTime(seconds);
        Keep(name, seconds, kilobytes);
        state.counters["peak_KiB"] = static_cast<double>(kilobytes);
    }
}

const std::string kProgram = MARVKAO_CLI_PATH;

void ImportOne(benchmark::State& state) {
    RunCommand(state, "ImportOne", [](std::int64_t faces) {
        return std::vector<std::string>{kProgram, "import", FaceFile(faces), "1", Picture()};
    });
}

void List(benchmark::State& state) {
    RunCommand(state, "List", [](std::int64_t faces) {
        return std::vector<std::string>{kProgram, "list", FaceFile(faces), "--format", "tsv"};
    });
}

void Cat(benchmark::State& state) {
    RunCommand(state, "Cat", [](std::int64_t faces) {
        return std::vector<std::string>{"cat", FaceFile(faces)};
    });
}

void ExportIds(benchmark::State& state) {
    RunCommand(state, "ExportIds", [](std::int64_t faces) {
        const std::string out = (BenchFolder() / ("ids-" + std::to_string(faces))).string();
        return std::vector<std::string>{
            kProgram, "export", FaceFile(faces), "--ids", "1-" + std::to_string(faces), out};
    });
}

void Diff(benchmark::State& state) {
    RunCommand(state, "Diff", [](std::int64_t faces) {
        return std::vector<std::string>{kProgram, "diff", FaceFile(faces)};
    });
}

void Restore(benchmark::State& state) {
    RunCommand(state, "Restore", [](std::int64_t faces) {
        return std::vector<std::string>{kProgram, "restore", FaceFile(faces), "all"};
    });
}

void ExportAll(benchmark::State& state) {
    RunCommand(state, "ExportAll", [](std::int64_t faces) {
        const std::string out = (BenchFolder() / ("all-" + std::to_string(faces))).string();
        return std::vector<std::string>{kProgram, "export", FaceFile(faces), "all", out};
    });
}

// The reference of ExportAll: the same number of bitmap files written by a plain loop.
void PlainLoopWrite(benchmark::State& state) {
    const std::int64_t faces = state.range(0);
    const std::vector<std::uint8_t> bytes = marvkao::EncodeFaceBitmapFile({});
    const fs::path folder = BenchFolder() / ("plain-" + std::to_string(faces));
    fs::create_directories(folder);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t id = 1; id <= faces; ++id) {
            const std::string path = (folder / (std::to_string(id) + ".bmp")).string();
            std::FILE* file = std::fopen(path.c_str(), "wb");
            if (file == nullptr) break;
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        Keep("PlainLoopWrite/" + std::to_string(faces), seconds, 0);
    }
}

void PrintRatio(std::FILE* out, const std::string& numerator, const std::string& denominator,
                bool memory, double goal) {
    const auto a = Measures().find(numerator);
    const auto b = Measures().find(denominator);
    if (a == Measures().end() || b == Measures().end()) return;
    const double ratio = memory ? static_cast<double>(a->second.maxKilobytes) /
                                      static_cast<double>(b->second.maxKilobytes)
                                : a->second.seconds / b->second.seconds;
    std::fprintf(out, "  %-22s / %-22s %-6s = %6.2f  (goal <= %.1f: %s)\n", numerator.c_str(),
                 denominator.c_str(), memory ? "memory" : "time", ratio, goal,
                 ratio <= goal ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
    const auto add = [](const char* name, void (*function)(benchmark::State&),
                        std::vector<std::int64_t> sizes) {
        auto* benchmark = benchmark::RegisterBenchmark(name, function);
        for (const std::int64_t size : sizes) benchmark->Arg(size);
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    add("ImportOne", ImportOne, {47, 100000});
    add("List", List, {47, 100000});
    add("Cat", Cat, {47, 100000});
    add("ExportIds", ExportIds, {47, 1000});
    add("Diff", Diff, {47, 100000});
    add("Restore", Restore, {47, 100000});
    add("ExportAll", ExportAll, {47, 10000});
    add("PlainLoopWrite", PlainLoopWrite, {47, 10000});

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Standard output may carry JSON: the ratios go to standard error.
    std::fprintf(stderr, "\nRatios of the best wall times and the largest peak memory:\n");
    PrintRatio(stderr, "ImportOne/100000", "ImportOne/47", false, 1.5);
    PrintRatio(stderr, "ImportOne/100000", "ImportOne/47", true, 1.3);
    PrintRatio(stderr, "List/100000", "Cat/100000", false, 3.0);
    PrintRatio(stderr, "ExportIds/1000", "ExportIds/47", true, 1.3);
    PrintRatio(stderr, "Diff/100000", "Diff/47", true, 1.3);
    PrintRatio(stderr, "Restore/100000", "Restore/47", true, 1.3);
    PrintRatio(stderr, "ExportAll/10000", "PlainLoopWrite/10000", false, 3.0);
    benchmark::Shutdown();
    return 0;
}
