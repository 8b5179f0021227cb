// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bmp_suite.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace marvkao::test {
namespace {

// Finds the bitmaps of the suite on disk, tells a test whether the suite is complete, and sets the
// fill byte for heap memory. The completeness check and the file list share one directory walk
// over the folders named here, so both follow this table. Names stay relative to the suite folder
// until BmpSuitePath puts it back in front.
const char* const kSuiteParts[] = {"default", "64x80", "clr8"};

std::vector<std::string> BitmapsUnder(const std::string& part) {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path root(BmpSuiteFolder());
    // A folder that is absent sets the error code instead of throwing, so the result is empty,
    // which MissingBmpSuiteParts reads as missing.
    for (auto it = std::filesystem::recursive_directory_iterator(root / part, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".bmp") {
            names.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    return names;
}

}  // namespace

std::string BmpSuiteFolder() { return MARVKAO_BMPSUITE_DIR; }

std::string MissingBmpSuiteParts() {
    std::string missing;
    for (const char* part : kSuiteParts) {
        if (BitmapsUnder(part).empty()) missing += std::string(missing.empty() ? "" : ", ") + part;
    }
    if (missing.empty()) return {};
    return "the BMP test suite is missing (" + missing + " without bitmaps) in " +
           BmpSuiteFolder() +
           ": it belongs beside the checkout, as ../shared/bmpsuite of the project folder "
           "(the tests that read it are skipped without it, and fail where CI is set)";
}

std::vector<std::string> BmpSuiteFiles() {
    std::vector<std::string> names;
    for (const char* part : kSuiteParts) {
        const std::vector<std::string> files = BitmapsUnder(part);
        names.insert(names.end(), files.begin(), files.end());
    }
    // The walk order is unspecified. Sorting puts 64x80 first, then clr8, then default.
    std::sort(names.begin(), names.end());
    return names;
}

std::string BmpSuitePath(const std::string& name) { return BmpSuiteFolder() + "/" + name; }

bool BmpSuiteRequired() {
    const char* ci = std::getenv("CI");
    // A CI variable that is set but empty counts as not set.
    return ci != nullptr && *ci != '\0';
}

#if defined(__GLIBC__)
// The setting belongs to the whole process and ends at 0, not at an earlier value, so lifetimes
// must not overlap.
HeapFill::HeapFill(int fill) { ::mallopt(M_PERTURB, fill); }
HeapFill::~HeapFill() { ::mallopt(M_PERTURB, 0); }
#else
HeapFill::HeapFill(int) {}
HeapFill::~HeapFill() {}
#endif

}  // namespace marvkao::test
