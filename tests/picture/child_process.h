#pragma once

// Running a piece of a test in a forked child process: to drop root's privileges (permission
// bits do not stop root), or to set a resource limit, without touching the test process itself.
// The child must not use GoogleTest assertions; it reports through its exit code.

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace marvkao::test {

// Exit codes a child uses when the test could not be set up as it needs to be. A test that sees
// one of them fails: it must never pass without having tested anything.
inline constexpr int kChildCannotDropPrivileges = 120;
inline constexpr int kChildPreconditionFailed = 121;

// Runs `body` in a forked child and returns its exit code, or -(signal number) when a signal
// ended it, or -1000 when the fork failed.
inline int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1000;
    if (child == 0) ::_exit(body());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1000;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

// In a child: becomes the user "nobody" and the group "nogroup" (or nobody's own group), with no
// supplementary groups. True on success, and when the process is not root to begin with (then it
// is unprivileged already).
inline bool DropToUnprivilegedUser() {
    if (::geteuid() != 0) return true;
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) return false;
    const uid_t userId = nobody->pw_uid;
    const group* nogroup = ::getgrnam("nogroup");
    const gid_t groupId = nogroup != nullptr ? nogroup->gr_gid : nobody->pw_gid;
    if (::setgroups(0, nullptr) != 0) return false;
    if (::setresgid(groupId, groupId, groupId) != 0) return false;
    if (::setresuid(userId, userId, userId) != 0) return false;
    return ::geteuid() == userId && ::getegid() == groupId && ::setuid(0) != 0;
}

// Runs `body` in a child as an unprivileged user; kChildCannotDropPrivileges when that fails.
inline int RunUnprivileged(const std::function<int()>& body) {
    return RunInChild([&body] {
        if (!DropToUnprivilegedUser()) return kChildCannotDropPrivileges;
        return body();
    });
}

// Text for a failed expectation on a child's exit code.
inline std::string DescribeChildExit(int code) {
    if (code == kChildCannotDropPrivileges) return "the child could not drop root's privileges";
    if (code == kChildPreconditionFailed) return "the child found the precondition not holding";
    if (code < 0) return "the child ended by signal " + std::to_string(-code);
    return "the child exited with " + std::to_string(code);
}

}  // namespace marvkao::test
