// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The BMP test suite that lies beside the checkout (../shared/bmpsuite: good, questionable and
// bad files in default/, 64x80/ and clr8/), and a way to fill freed and new heap memory with a
// chosen byte, so that a reader that takes pixels from memory gives another answer.

#include <string>
#include <vector>

namespace marvkao::test {

// The suite's folder.
std::string BmpSuiteFolder();

// What is missing of the suite (each of its three folders must hold bitmaps), as a message that
// says where it belongs; empty when it is all there.
std::string MissingBmpSuiteParts();

// Every .bmp file of the three folders, as "64x80/b/shortfile.bmp", sorted.
std::vector<std::string> BmpSuiteFiles();

// The full path of a suite file named as BmpSuiteFiles names it.
std::string BmpSuitePath(const std::string& name);

// Whether a missing suite fails the tests that need it: yes where the environment variable CI is
// set (CI provides the suite), no on a plain clone, where those tests are skipped instead.
bool BmpSuiteRequired();

// While it lives, every block the C library's allocator hands out or takes back is filled with
// bytes derived from `fill` (glibc's M_PERTURB, as MALLOC_PERTURB_ does); afterwards no filling.
// Without glibc (or under a sanitizer's allocator) it changes nothing.
class HeapFill {
public:
    explicit HeapFill(int fill);
    ~HeapFill();
    HeapFill(const HeapFill&) = delete;
    HeapFill& operator=(const HeapFill&) = delete;
};

}  // namespace marvkao::test

// At the top of a test that reads the suite: without it the test is skipped, saying why and where
// the suite is expected, or fails where the suite is required (CI).
#define MARVKAO_NEED_BMPSUITE()                                                          \
    do {                                                                                 \
        const std::string marvkaoMissingSuite = ::marvkao::test::MissingBmpSuiteParts(); \
        if (!marvkaoMissingSuite.empty()) {                                              \
            if (::marvkao::test::BmpSuiteRequired()) FAIL() << marvkaoMissingSuite;      \
            GTEST_SKIP() << marvkaoMissingSuite;                                         \
        }                                                                                \
    } while (false)
