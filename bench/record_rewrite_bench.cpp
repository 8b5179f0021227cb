// Benchmark of the checked write that "그림 교체", undo and redo of the editor use
// (FaceFileStore::Write): the record and the file size read and compared, then the record
// written in place and flushed,
// against the plain in-place write of one record ("그림 교체" without its backup step). Only the
// one record may be read, so the size of the face file must not matter. After the run the
// ratios are printed:
//   FaceFileStore::Write/100000 / WriteFaceRecord/100000           goal at most 2
//   FaceFileStore::Write/100000 / FaceFileStore::Write/1000         goal at most 2
//
// Run: build/bin/marvkao-bench-rewrite [--benchmark_filter=...] [other Google Benchmark flags]

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "facedata/face_file_store.h"
#include "facedata/face_image.h"
#include "picture/record_write.h"
#include "random_record.h"
#include "ratio_reporter.h"
#include "scratch_folder.h"
#include "split_mix.h"

namespace {

using namespace marvkao;

using bench::RandomRecord;
using bench::SplitMix64;

const std::filesystem::path& BenchFolder() {
    static const bench::ScratchFolder folder("marvkao-rewrite-bench");
    return folder.Path();
}

void SyncToDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot open the benchmark file");
    const int synced = ::fsync(fd);
    ::close(fd);
    if (synced != 0) throw std::runtime_error("cannot flush the benchmark file");
}

// A face file of `count` random faces, made once per size and kept for the run.
const std::string& FaceFileFor(std::int64_t count) {
    static std::map<std::int64_t, std::string> files;
    if (const auto found = files.find(count); found != files.end()) return found->second;
    const std::string path =
        (BenchFolder() / ("KAODATA-" + std::to_string(count) + ".MV")).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    SplitMix64 random(static_cast<std::uint64_t>(count));
    for (std::int64_t n = 0; n < count; ++n) {
        const PlanarFaceImage record = RandomRecord(random);
        file.write(reinterpret_cast<const char*>(record.data()), kPlanarFaceBytes);
    }
    file.close();
    if (!file) throw std::runtime_error("cannot write the benchmark file");
    // On disk before any measurement: the first flushed write would otherwise pay for writing
    // out the whole new file.
    SyncToDisk(path);
    return files.emplace(count, path).first->second;
}

const std::string* FaceFileOrSkip(benchmark::State& state) {
    try {
        return &FaceFileFor(state.range(0));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// The face in the middle of the file, as a step of the history names it.
int MiddleId(const benchmark::State& state) { return static_cast<int>(state.range(0) / 2 + 1); }

// The reference: the record written in place and flushed, with no check.
void WriteFaceRecordBench(benchmark::State& state) {
    const std::string* path = FaceFileOrSkip(state);
    if (path == nullptr) return;
    SplitMix64 random(7);
    const PlanarFaceImage records[2] = {RandomRecord(random), RandomRecord(random)};
    int next = 0;
    for (auto _ : state) {
        if (!WriteFaceRecord(*path, MiddleId(state), records[next])) {
            state.SkipWithError("cannot write the benchmark file");
            break;
        }
        next = 1 - next;
    }
}

// Undo and redo in turn through the face file's store: each write checks that the record and
// the size are what the other left, keeps the backup (made before the run) and is whole or
// nothing.
void StoreWriteBench(benchmark::State& state) {
    const std::string* path = FaceFileOrSkip(state);
    if (path == nullptr) return;
    const int id = MiddleId(state);
    SplitMix64 random(11);
    const PlanarFaceImage records[2] = {RandomRecord(random), RandomRecord(random)};
    auto opened = FaceFileStore::Open(*path);
    if (!opened || !WriteFaceRecord(*path, id, records[0]) || !opened.value().EnsureBackup()) {
        state.SkipWithError("cannot write the benchmark file");
        return;
    }
    FaceFileStore& store = opened.value();
    DiskRecord expected{std::filesystem::file_size(*path), records[0]};
    int next = 1;
    for (auto _ : state) {
        if (!store.Write(id, records[next], expected)) {
            state.SkipWithError("the checked write was refused");
            break;
        }
        expected.record = records[next];
        next = 1 - next;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("WriteFaceRecord", WriteFaceRecordBench)
        ->Arg(1000)
        ->Arg(100000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FaceFileStore::Write", StoreWriteBench)
        ->Arg(1000)
        ->Arg(100000)
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.HasAny()) {
        std::fprintf(reporter.RatioStream(), "\nRatios of the best CPU times:\n");
        reporter.PrintRatio("FaceFileStore::Write/100000", "WriteFaceRecord/100000", 2.0);
        reporter.PrintRatio("FaceFileStore::Write/100000", "FaceFileStore::Write/1000", 2.0);
    }
    benchmark::Shutdown();
    return 0;
}
