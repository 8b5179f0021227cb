// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace marvkao::test {

// Runs `program` with `arguments` (UTF-8; on Windows passed through the wide command line, as a
// user's shell does) and waits for it; its exit code, or -1 when it could not be started or did
// not end normally. Its standard output and error go where this program's go.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The full path of the program `name` that the build puts beside the running test program
// (".exe" added on Windows).
std::string ProgramBesideThisOne(const std::string& name);

}  // namespace marvkao::test
