#pragma once

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace marvkao::test {

// Runs `body` as the unprivileged user "nobody" (uid and gid 65534) in a child process when the
// tests run as root, whom permission bits do not stop; otherwise runs it here. Returns what
// `body` returned, or -1 when the child could not be started or could not drop its rights.
inline int RunUnprivileged(const std::function<int()>& body) {
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
        ::_exit(body() & 0x7F);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    const int code = WEXITSTATUS(status);
    return code == 255 ? -1 : code;
}

}  // namespace marvkao::test
