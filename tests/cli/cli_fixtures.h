// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Face files, names lists and checks shared by the command-line tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "facedata/face_image.h"

namespace marvkao::test {

// A face file of `faceCount` records of varied bytes (every byte value is a valid record),
// followed by `trailingBytes` bytes that make no face.
std::vector<std::uint8_t> FaceFileBytes(int faceCount, std::size_t trailingBytes = 0);

// The record of face `id` (from 1) in such bytes, and its decoded picture.
PlanarFaceImage RecordOf(const std::vector<std::uint8_t>& faceFile, int id);
IndexedFaceImage FaceOf(const std::vector<std::uint8_t>& faceFile, int id);

// The run failed as a command-line refusal should: status 1 (diff: 2), nothing on standard
// output, one line on standard error that starts with "marvkao: " and contains `expected`.
::testing::AssertionResult FailedWithOneLine(const CliRun& run, const std::string& expected,
                                             int exitStatus = 1);

// The run succeeded: status 0 and nothing on standard error.
::testing::AssertionResult Succeeded(const CliRun& run);

}  // namespace marvkao::test
