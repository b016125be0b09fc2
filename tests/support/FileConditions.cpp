/*
 * Creates real operating system conditions for tests: a file size limit, the id of an ended
 * process, and a link that leads to itself.
 */
#include "support/FileConditions.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &_previous) != 0) throw std::runtime_error("getrlimit failed");
    // Ignored before the limit drops, because SIGXFSZ ends a process by default.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &_previousAction);
    rlimit limit = _previous;
    // Lowers the soft limit alone; with the hard limit unchanged, the destructor may raise it
    // again without privileges.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    ::sigaction(SIGXFSZ, &_previousAction, nullptr);
}

int EndedProcessId() {
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    // Leaves the child without running the exit handlers copied from the parent.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<int>(child);
}

void MakeLinkLoop(const std::filesystem::path& path) {
    // The target is the link's own file name, resolved relative to its folder.
    std::filesystem::create_symlink(path.filename(), path);
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

}  // namespace testing_support
