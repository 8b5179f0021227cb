// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the face data: the codec against a plain copy of one indexed face, and the load
// of a face file with its names list at two sizes. After the run the ratios that the project's
// goals are stated in are printed:
//   DecodePlanarFace / Memcpy5120 and EncodePlanarFace / Memcpy5120   goal at most 1.5
//   LoadFacesWithNames/100000 / LoadFacesWithNames/10000              goal at most 12
//
// Run: build/bin/marvkao-bench-core [--benchmark_filter=...] [other Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "facedata/face_codec.h"
#include "facedata/face_file_store.h"
#include "facedata/face_image.h"
#include "facedata/face_names.h"
#include "facedata/face_store.h"
#include "ratio_reporter.h"
#include "split_mix.h"

namespace {

using namespace marvkao;

using bench::SplitMix64;

// Fills each byte with the low eight bits of one generator output. The same seed gives the same
// face, so every run decodes identical input.
PlanarFaceImage RandomPlanarFace(std::uint64_t seed) {
    SplitMix64 random(seed);
    // Declared without an initial value because the loop below writes every element before the
    // image is returned.
    PlanarFaceImage planar;
    for (auto& b : planar) b = static_cast<std::uint8_t>(random());
    return planar;
}

// Like RandomPlanarFace, but each element is a colour index for one pixel, so the values have to
// stay in the range that eight colours allow.
IndexedFaceImage RandomColourFace(std::uint64_t seed) {
    SplitMix64 random(seed);
    IndexedFaceImage indexed;
    // The remainder keeps the index between 0 and 7: an output of 13 becomes 5, and 16 becomes 0.
    for (auto& b : indexed) b = static_cast<std::uint8_t>(random() % 8);
    return indexed;
}

// --- Codec ----------------------------------------------------------------------------------

void Memcpy5120(benchmark::State& state) {
    const IndexedFaceImage source = RandomColourFace(1);
    IndexedFaceImage target{};
    for (auto _ : state) {
        // Hiding the source pointer from the optimiser, and below it the target pointer together
        // with a memory clobber, makes the compiler assume that the copied bytes are read. Without
        // this it could drop the memcpy and the loop would time nothing.
        benchmark::DoNotOptimize(source.data());
        std::memcpy(target.data(), source.data(), kIndexedFaceBytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    // Decode and Encode count the same indexed size per iteration, so the bytes per second of all
    // three can be compared directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kIndexedFaceBytes));
}

// With an empty `kernel` this times DecodePlanarFace, the ordinary entry point; with a value it
// times that one implementation. Main registers both forms, and the test inside the loop is part
// of the timed work in either case.
void Decode(benchmark::State& state, std::optional<FaceCodecKernel> kernel) {
    const PlanarFaceImage planar = RandomPlanarFace(2);
    IndexedFaceImage indexed{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(planar.data());
        if (kernel) {
            DecodePlanarFaceWith(*kernel, planar, indexed);
        } else {
            DecodePlanarFace(planar, indexed);
        }
        benchmark::DoNotOptimize(indexed.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kIndexedFaceBytes));
    // The label records which kernel was active for the ordinary entry point. When a kernel was
    // passed in, the benchmark's name already carries it.
    if (!kernel) state.SetLabel(FaceCodecKernelName(ActiveFaceCodecKernel()));
}

// The mirror image of Decode: the same choice by `kernel`, the same barriers and the same byte
// count, with the indexed face as input.
void Encode(benchmark::State& state, std::optional<FaceCodecKernel> kernel) {
    const IndexedFaceImage indexed = RandomColourFace(3);
    PlanarFaceImage planar{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(indexed.data());
        if (kernel) {
            EncodePlanarFaceWith(*kernel, indexed, planar);
        } else {
            EncodePlanarFace(indexed, planar);
        }
        benchmark::DoNotOptimize(planar.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kIndexedFaceBytes));
    if (!kernel) state.SetLabel(FaceCodecKernelName(ActiveFaceCodecKernel()));
}

// --- Loading a face file with its names -----------------------------------------------------

std::filesystem::path& BenchFolder() {
    // Stays empty until FilesFor first creates the folder; main reads that emptiness as a sign
    // that there is nothing to remove.
    static std::filesystem::path folder;
    return folder;
}

struct LoadFiles {
    std::string faces;
    std::string names;
};

// A face file of `count` random faces and a names list of `count` lines ("이름N=N" in code
// page 949, line ends CR LF), written once per size.
const LoadFiles& FilesFor(std::int64_t count) {
    // A std::map keeps references to its elements valid when others are inserted, so a reference
    // returned for one size still holds after files for another size are made.
    static std::map<std::int64_t, LoadFiles> files;
    auto found = files.find(count);
    if (found != files.end()) return found->second;

    std::filesystem::path& folder = BenchFolder();
    // Only the first size creates the folder; later sizes share it. The clock value in its name
    // makes it unlikely that two runs meet in the same folder.
    if (folder.empty()) {
        folder =
            std::filesystem::temp_directory_path() /
            ("marvkao-bench-" +
             std::to_string(SplitMix64(static_cast<std::uint64_t>(
                 std::filesystem::file_time_type::clock::now().time_since_epoch().count()))()));
        std::filesystem::create_directories(folder);
    }
    LoadFiles made;
    made.faces = (folder / ("KAODATA-" + std::to_string(count) + ".MV")).string();
    made.names = (folder / ("MarvData-" + std::to_string(count) + ".txt")).string();

    std::ofstream faceFile(made.faces, std::ios::binary | std::ios::trunc);
    // Seeding with the count gives a file of a given size the same contents in every run.
    SplitMix64 random(static_cast<std::uint64_t>(count));
    std::vector<std::uint8_t> record(kPlanarFaceBytes);
    for (std::int64_t n = 0; n < count; ++n) {
        // Each step stores eight whole bytes, so the record size must be a multiple of 8;
        // otherwise the last memcpy would run past the end of the vector.
        for (std::size_t j = 0; j < record.size(); j += 8) {
            const std::uint64_t bits = random();
            std::memcpy(record.data() + j, &bits, 8);
        }
        faceFile.write(reinterpret_cast<const char*>(record.data()),
                       static_cast<std::streamsize>(record.size()));
    }
    std::ofstream namesFile(made.names, std::ios::binary | std::ios::trunc);
    for (std::int64_t n = 1; n <= count; ++n) {
        // The lines are numbered from 1 to `count`, with the number on both sides of the equals
        // sign: n = 12 ends in "12 = 12". Binary mode leaves CR LF as written.
        namesFile << "\xC0\xCC\xB8\xA7" << n << " = " << n << "\r\n";
    }
    // A stream's failure state persists, so an open or write that failed earlier shows up here.
    // Throwing before the map entry is added means a later call for this size tries again.
    if (!faceFile || !namesFile) throw std::runtime_error("cannot write the benchmark files");
    return files.emplace(count, std::move(made)).first->second;
}

// One load as the window does it: the face file opened, its first page decoded, the names list
// read and indexed; everything is freed on return, as at the next load.
bool LoadOnce(const LoadFiles& files, benchmark::State& state, std::size_t& loaded) {
    auto faces = FaceFileStore::Open(files.faces);
    if (!faces.ok()) {
        state.SkipWithError("cannot open the face file");
        return false;
    }
    auto names = ReadNamesFile(files.names);
    if (!names.ok()) {
        state.SkipWithError("cannot open the names file");
        return false;
    }
    FaceNameIndex index;
    // The index needs the number of faces, so the face file has to be opened before this step.
    index.Set(names.value(), faces.value().Count());
    // The sum depends on both the decoded page and the indexed names, which keeps both results in
    // use.
    loaded = faces.value().Page(1).size() + index.Names().size();
    benchmark::DoNotOptimize(loaded);
    return true;
}

void LoadFacesWithNames(benchmark::State& state) {
    const LoadFiles* made = nullptr;
    // FilesFor throws when it cannot write; catching it here turns that into an error on this
    // benchmark alone, and the others still run.
    try {
        made = &FilesFor(state.range(0));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const LoadFiles& files = *made;
    std::size_t loaded = 0;
    // One untimed load first: the files are in the page cache and the process has met memory of
    // that size once, so the timed loads compare the work and not the first touch of the memory.
    if (!LoadOnce(files, state, loaded)) return;
    for (auto _ : state) {
        // LoadOnce has already recorded the error, but a range-based benchmark loop has to be left
        // explicitly.
        if (!LoadOnce(files, state, loaded)) break;
    }
    // Holds the sum from the last load: the size of the first page plus the number of indexed
    // names.
    state.counters["faces"] = static_cast<double>(loaded);
    // Counting faces rather than loads gives a rate per face, which can be compared between the
    // two sizes.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("Memcpy5120", Memcpy5120);
    benchmark::RegisterBenchmark("DecodePlanarFace", Decode, std::optional<FaceCodecKernel>{});
    benchmark::RegisterBenchmark("EncodePlanarFace", Encode, std::optional<FaceCodecKernel>{});
    const FaceCodecKernel kernels[] = {FaceCodecKernel::Portable, FaceCodecKernel::Avx2,
                                       FaceCodecKernel::Avx512Gfni};
    for (const FaceCodecKernel kernel : kernels) {
        // A kernel reported as unavailable is not registered, so Decode and Encode are never asked
        // to run it.
        if (!IsFaceCodecKernelAvailable(kernel)) continue;
        benchmark::RegisterBenchmark(
            (std::string("DecodePlanarFaceWith/") + FaceCodecKernelName(kernel)).c_str(), Decode,
            std::optional<FaceCodecKernel>{kernel});
        benchmark::RegisterBenchmark(
            (std::string("EncodePlanarFaceWith/") + FaceCodecKernelName(kernel)).c_str(), Encode,
            std::optional<FaceCodecKernel>{kernel});
    }
    // The sizes differ by a factor of 10, so a load whose time grows linearly gives a ratio near
    // 10; the goal of 12 leaves room for about 20 percent more.
    benchmark::RegisterBenchmark("LoadFacesWithNames", LoadFacesWithNames)
        ->Arg(10000)
        ->Arg(100000)
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);

    // Initialize takes the flags it knows out of argv, so whatever remains is reported as
    // unrecognised and ends the program before anything has been timed or written.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    if (reporter.HasAny()) {
        std::fprintf(reporter.RatioStream(),
                     "\nRatios of the best CPU times (active codec kernel: %s):\n",
                     FaceCodecKernelName(ActiveFaceCodecKernel()));
        reporter.PrintRatio("DecodePlanarFace", "Memcpy5120", 1.5);
        reporter.PrintRatio("EncodePlanarFace", "Memcpy5120", 1.5);
        reporter.PrintRatio("LoadFacesWithNames/100000", "LoadFacesWithNames/10000", 12.0);
        std::fprintf(reporter.RatioStream(), "Each implementation of the codec, for comparison:\n");
        // Availability is not checked here, so ratios are also requested for kernels that were
        // never registered and have no results.
        for (const FaceCodecKernel kernel : kernels) {
            reporter.PrintRatio(std::string("DecodePlanarFaceWith/") + FaceCodecKernelName(kernel),
                                "Memcpy5120", 0);
            reporter.PrintRatio(std::string("EncodePlanarFaceWith/") + FaceCodecKernelName(kernel),
                                "Memcpy5120", 0);
        }
    }

    benchmark::Shutdown();
    // The folder exists only if LoadFacesWithNames ran, which a filter can prevent. The error_code
    // overload reports failure without throwing, so leftover files do not change the exit code.
    if (!BenchFolder().empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(BenchFolder(), ignored);
    }
    return 0;
}
