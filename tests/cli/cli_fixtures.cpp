// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_fixtures.h"

#include <algorithm>

#include "facedata/face_codec.h"

namespace marvkao::test {

// Builds face files in memory, cuts single records back out of them and judges finished runs for
// the command-line tests. The bytes come from a generator with a fixed seed, so two calls with the
// same sizes give equal files and a test can work out the expected result from its own copy.
// FaceOf goes through RecordOf and then decodes, while the two checks return the reason for a
// failure so that the test can print it.
std::vector<std::uint8_t> FaceFileBytes(int faceCount, std::size_t trailingBytes) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(faceCount) * kPlanarFaceBytes +
                                    trailingBytes);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, so the byte is taken from
        // bits 16 to 23.
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

PlanarFaceImage RecordOf(const std::vector<std::uint8_t>& faceFile, int id) {
    PlanarFaceImage record{};
    // Ids count from 1: face 3 starts after two records, at byte 3840. The caller must pass an id
    // the file holds, as nothing is checked here.
    const auto start = faceFile.begin() + static_cast<std::ptrdiff_t>((id - 1) * kPlanarFaceBytes);
    std::copy(start, start + static_cast<std::ptrdiff_t>(kPlanarFaceBytes), record.begin());
    return record;
}

IndexedFaceImage FaceOf(const std::vector<std::uint8_t>& faceFile, int id) {
    IndexedFaceImage face{};
    DecodePlanarFace(RecordOf(faceFile, id), face);
    return face;
}

::testing::AssertionResult FailedWithOneLine(const CliRun& run, const std::string& expected,
                                             int exitStatus) {
    const std::vector<std::string> errLines = LinesOf(run.err);
    if (run.exitCode != exitStatus) {
        return ::testing::AssertionFailure()
               << "exit status " << run.exitCode << ", stderr: " << run.err;
    }
    if (!run.out.empty()) return ::testing::AssertionFailure() << "stdout: " << run.out;
    // LinesOf also gives one line for text without a final line end, so the line end is checked
    // separately.
    if (errLines.size() != 1 || !run.err.ends_with('\n')) {
        return ::testing::AssertionFailure() << "stderr is not one line: " << run.err;
    }
    if (!errLines[0].starts_with("marvkao: ") || errLines[0].find(expected) == std::string::npos) {
        return ::testing::AssertionFailure()
               << "stderr '" << errLines[0] << "' lacks '" << expected << "'";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Succeeded(const CliRun& run) {
    if (run.exitCode == 0 && run.err.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "exit status " << run.exitCode << ", stderr: " << run.err;
}

}  // namespace marvkao::test
