// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of comparing a face file with its backup copy (what `marvkao diff` does): both files
// read whole and compared face by face, against reading the same two files once. After the run
// the ratio is printed:
//   DiffFaceFiles/100000/P / ReadBothFaceFiles/100000   goal at most 2 (P: percent of faces
//   changed)
//
// Run: build/bin/marvkao-bench-diff [--benchmark_filter=...] [other Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "facedata/face_image.h"
#include "picture/face_file_compare.h"
#include "random_record.h"
#include "ratio_reporter.h"
#include "scratch_folder.h"
#include "split_mix.h"

namespace {

using namespace marvkao;

using bench::SplitMix64;

const std::filesystem::path& BenchFolder() {
    static const bench::ScratchFolder folder("marvkao-diff-bench");
    return folder.Path();
}

struct FilePair {
    std::string current;
    std::string original;
};

// A face file of `count` random faces and a copy of it in which `changedPercent` of the faces
// (spread evenly) differ in a few pixels each; made once per size and kept for the run.
const FilePair& FilesFor(std::int64_t count, std::int64_t changedPercent) {
    static std::map<std::pair<std::int64_t, std::int64_t>, FilePair> files;
    const auto key = std::make_pair(count, changedPercent);
    if (const auto found = files.find(key); found != files.end()) return found->second;

    const std::string stem = (BenchFolder() / ("KAODATA-" + std::to_string(count) + "-" +
                                               std::to_string(changedPercent)))
                                 .string();
    FilePair made{stem + ".MV", stem + ".MV.bak"};
    std::ofstream current(made.current, std::ios::binary | std::ios::trunc);
    std::ofstream original(made.original, std::ios::binary | std::ios::trunc);
    SplitMix64 random(static_cast<std::uint64_t>(count));
    for (std::int64_t n = 0; n < count; ++n) {
        PlanarFaceImage record = bench::RandomRecord(random);
        original.write(reinterpret_cast<const char*>(record.data()), kPlanarFaceBytes);
        if (n * changedPercent / 100 != (n + 1) * changedPercent / 100) {
            record[n % kPlanarFaceBytes] ^= 0x81;
        }
        current.write(reinterpret_cast<const char*>(record.data()), kPlanarFaceBytes);
    }
    if (!current || !original) throw std::runtime_error("cannot write the benchmark files");
    return files.emplace(key, std::move(made)).first->second;
}

const FilePair* FilesOrSkip(benchmark::State& state, std::int64_t changedPercent) {
    try {
        return &FilesFor(state.range(0), changedPercent);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// The reference: both files read whole, as the comparison reads them.
void ReadBothFaceFiles(benchmark::State& state) {
    const FilePair* files = FilesOrSkip(state, 0);
    if (files == nullptr) return;
    for (auto _ : state) {
        auto current = ReadFaceFileBytes(files->current);
        auto original = ReadFaceFileBytes(files->original);
        if (!current || !original) {
            state.SkipWithError("cannot read the benchmark files");
            break;
        }
        benchmark::DoNotOptimize(current.value().data());
        benchmark::DoNotOptimize(original.value().data());
    }
}

void DiffFaceFiles(benchmark::State& state) {
    const FilePair* files = FilesOrSkip(state, state.range(1));
    if (files == nullptr) return;
    std::size_t changed = 0;
    for (auto _ : state) {
        auto current = ReadFaceFileBytes(files->current);
        auto original = ReadFaceFileBytes(files->original);
        if (!current || !original) {
            state.SkipWithError("cannot read the benchmark files");
            break;
        }
        const FaceFileComparison comparison = CompareFaceRecords(current.value(), original.value());
        changed = comparison.changed.size();
        benchmark::DoNotOptimize(changed);
    }
    state.counters["changed"] = static_cast<double>(changed);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("ReadBothFaceFiles", ReadBothFaceFiles)
        ->Arg(1000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DiffFaceFiles", DiffFaceFiles)
        ->Args({1000, 1})
        ->Args({100000, 1})
        ->Args({100000, 100})
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.HasAny()) {
        std::fprintf(reporter.RatioStream(), "\nRatios of the best CPU times:\n");
        reporter.PrintRatio("DiffFaceFiles/100000/1", "ReadBothFaceFiles/100000", 2.0);
        reporter.PrintRatio("DiffFaceFiles/100000/100", "ReadBothFaceFiles/100000", 2.0);
    }
    benchmark::Shutdown();
    return 0;
}
