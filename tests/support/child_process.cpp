// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/child_process.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace marvkao::test {

// Runs test code in a forked child, as an unprivileged user if asked, and turns the way it ended
// into one integer. RunUnprivileged looks the user up in the parent, forks through RunInChild, and
// drops privileges in the child before the body runs. Tests run by an ordinary user take the same
// path, with the drop doing nothing.
int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1000;
    // _exit skips exit handlers and stream flushing, so output the parent had buffered at the fork
    // is not written twice. The parent sees only the low 8 bits: 256 arrives as 0.
    if (child == 0) ::_exit(body());
    int status = 0;
    // A signal handled in the parent can interrupt the wait, which is then simply repeated.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1000;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Negated to stay apart from exit codes, which run from 0 to 255: signal 11 gives -11.
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

std::optional<UnprivilegedUser> FindUnprivilegedUser() {
    const passwd* nobody = ::getpwnam("nobody");
    // A user with id 0 would still be root, so it counts as not found.
    if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
    const uid_t user = nobody->pw_uid;
    const gid_t ownGroup = nobody->pw_gid;
    const group* nogroup = ::getgrnam("nogroup");
    return UnprivilegedUser{user, nogroup != nullptr ? nogroup->gr_gid : ownGroup};
}

bool BecomeUnprivileged(const std::optional<UnprivilegedUser>& user) {
    if (::geteuid() != 0) return true;
    if (!user) return false;
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. Real, effective and saved ids are all set, because a saved id of 0 would let root
    // come back.
    if (::setgroups(0, nullptr) != 0) return false;
    if (::setresgid(user->group, user->group, user->group) != 0) return false;
    if (::setresuid(user->user, user->user, user->user) != 0) return false;
    // The last test tries to regain root and succeeds only if that is refused.
    return ::geteuid() == user->user && ::getegid() == user->group && ::setuid(0) != 0;
}

int RunUnprivileged(const std::function<int()>& body) {
    const std::optional<UnprivilegedUser> user = FindUnprivilegedUser();
    return RunInChild([&] {
        if (!BecomeUnprivileged(user)) return kChildCannotDropPrivileges;
        return body();
    });
}

std::string DescribeChildExit(int code) {
    if (code == kChildCannotDropPrivileges) return "the child could not drop root's privileges";
    if (code == kChildPreconditionFailed) return "the child found the precondition not holding";
    if (code == kChildCannotReachProgram) return "the child could not reach the program to run";
    if (code < 0) return "the child ended by signal " + std::to_string(-code);
    return "the child exited with " + std::to_string(code);
}

ProgramCopyForAnyUser::ProgramCopyForAnyUser(const std::string& program) {
    namespace fs = std::filesystem;
    const fs::path copy = m_folder.path() / fs::path(program).filename();
    fs::copy_file(program, copy);
    // Modes are set outright to 0755, so the umask has no say in them.
    fs::permissions(m_folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    m_path = copy.string();
    m_whyUnreachable = "cannot run the copy " + m_path +
                       " as an unprivileged user: a folder above it is closed to that user. "
                       "Point TMPDIR to a folder every user can enter.\n";
}

}  // namespace marvkao::test
