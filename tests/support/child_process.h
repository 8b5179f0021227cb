// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running a piece of a test in a forked child process: as an unprivileged user (permission bits
// do not stop root, as whom the tests may run), or under a resource limit, without touching the
// test process itself. The child must not use GoogleTest assertions; it reports through its exit
// code, and a test that gets one of the codes below fails: it never passes without having tested
// anything.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace marvkao::test {

// Exit codes a child uses when the test could not be set up as it needs to be.
inline constexpr int kChildCannotDropPrivileges = 120;
inline constexpr int kChildPreconditionFailed = 121;
inline constexpr int kChildCannotReachProgram = 122;

// Runs `body` in a forked child and returns its exit code, or -(signal number) when a signal
// ended it, or -1000 when the fork failed.
int RunInChild(const std::function<int()>& body);

// The user a child becomes to lose root's privileges: "nobody" with the group "nogroup" (or
// nobody's own group).
struct UnprivilegedUser {
    uid_t user;
    gid_t group;
};

// Looked up before the fork (the lookup is not safe in a child of a threaded process). Nothing
// when the system has no such user.
std::optional<UnprivilegedUser> FindUnprivilegedUser();

// In a child, when it runs as root: becomes `user` with no supplementary groups, for good (root
// cannot be regained). Async-signal-safe. True on success, and at once when the process is not
// root to begin with (then it is unprivileged already).
bool BecomeUnprivileged(const std::optional<UnprivilegedUser>& user);

// Runs `body` in a child as an unprivileged user; kChildCannotDropPrivileges when that fails.
int RunUnprivileged(const std::function<int()>& body);

// Text for a failed expectation on a child's exit code.
std::string DescribeChildExit(int code);

// A copy of the executable `program` in a fresh folder every user can enter, for a child that
// runs it as another user: the program's own folder may be one only its owner can enter (a
// checkout under /root or inside a `chmod 700` folder). The system's temporary folder must be
// reachable for that user too; where it is not, the child exits with kChildCannotReachProgram
// after writing WhyUnreachable() to its standard error.
class ProgramCopyForAnyUser {
public:
    explicit ProgramCopyForAnyUser(const std::string& program);

    const std::string& path() const { return m_path; }
    // The message a child writes when it cannot run the copy.
    const std::string& WhyUnreachable() const { return m_whyUnreachable; }

private:
    TempFolder m_folder;
    std::string m_path;
    std::string m_whyUnreachable;
};

}  // namespace marvkao::test
