#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace testing_support {

// Real conditions under which file access fails, for root as for any other user.

// While alive, no file of this process can grow beyond `bytes`: writes past it fail with EFBIG,
// as they would on a full disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    struct sigaction _previousAction {};
};

// The id of a process that has ended (a child made for it and reaped).
int EndedProcessId();

// A symbolic link at `path` that points at itself: it exists, but opening it fails (ELOOP).
void MakeLinkLoop(const std::filesystem::path& path);

// Permission bits do not stop the superuser.
bool RunningAsRoot();

}  // namespace testing_support
