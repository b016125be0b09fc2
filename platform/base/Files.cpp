/*
 * Reads whole regular files, replaces files through a temporary that is renamed into place, and
 * lists or cleans up folders by wildcard. Both atomic writers go through WriteAtomic, which takes
 * a name from TemporarySibling, fills it with WriteSynced and then renames it. If a process dies
 * before the rename, its temporary stays behind; RemoveStaleTemporaries reads the writer's process
 * id back out of the name and deletes the file once that writer is gone. The name layout is
 * therefore shared by TemporarySibling and ParseTemporaryName and must change in both. Failed
 * system calls come back as error codes, empty optionals or false.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <limits>

#include <fmt/format.h>

namespace base::Files {
namespace {

// About when this process started (static initialisation). A temporary of this process's id
// written before then (less a second for the coarse clock of file times) was left by an earlier
// process that had the same id.
const std::filesystem::file_time_type g_started = std::filesystem::file_time_type::clock::now();

// Must be called straight after the failing call, before anything else can overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Reads take regular files only.
class NotARegularFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "base::Files"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code NotARegularFile() {
    // An error_code keeps a pointer to its category and compares it by address, so there must be
    // one instance that lives on. The value is 1 because 0 would mean success.
    static const NotARegularFileCategory category;
    return {1, category};
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    // Takes ownership of the descriptor; a negative one from a failed open is allowed and is not
    // closed.
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now; false (errno set) when the close reports a failed write.
    bool Close() {
        const int fd = _fd;
        // Cleared even if the close fails, so that the destructor cannot close the same number
        // again after it has been reused.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

template <typename Container>
std::optional<Container> ReadAll(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    // Non-blocking, so that a pipe in the file's place cannot hold the open up.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) {
        error = LastError();
        return std::nullopt;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the answer holds for the file that
    // is then read even if the path is replaced meanwhile. Opening a directory for reading
    // succeeds, hence the test after the open.
    if (::fstat(fd.Get(), &st) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotARegularFile();
        return std::nullopt;
    }
    Container data;
    constexpr off_t kMostReservedAhead = off_t{64} << 20;
    // The reported size is only a hint, capped at 64 MiB; the loop reads until end of file, so a
    // file that grows, or that reports size 0, is still read to its end.
    data.reserve(static_cast<std::size_t>(std::clamp<off_t>(st.st_size, 0, kMostReservedAhead)));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = LastError();
            return std::nullopt;
        }
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    return data;
}

bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A failure here is not checked on its own: without the folder, opening the temporary fails
    // and the function returns false.
    std::filesystem::create_directories(folder, ec);
    const auto tmp = TemporarySibling(path);
    // A set error code means failure, and WriteSynced has then dealt with the temporary itself.
    // The contents are synced before the rename, so the target name never refers to a half-written
    // file.
    if (WriteSynced(tmp, bytes)) return false;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id and the target's name of a temporary's name; nullopt for other names.
struct TemporaryName {
    long pid = 0;
    std::string target;
};

// Works from the right, because the target may itself contain dots: ".popups.json.4321.7.tmp"
// gives number 7, pid 4321 and target "popups.json".
std::optional<TemporaryName> ParseTemporaryName(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= suffix.size() + 1 || name.front() != '.' || !name.ends_with(suffix))
        return std::nullopt;
    std::string_view rest = name.substr(1, name.size() - 1 - suffix.size());
    const auto numberDot = rest.rfind('.');
    if (numberDot == std::string_view::npos || !AllDigits(rest.substr(numberDot + 1))) return std::nullopt;
    rest = rest.substr(0, numberDot);
    const auto pidDot = rest.rfind('.');
    if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
    const std::string_view pidText = rest.substr(pidDot + 1);
    if (!AllDigits(pidText) || pidText.size() > 10) return std::nullopt;
    TemporaryName parsed;
    std::from_chars(pidText.data(), pidText.data() + pidText.size(), parsed.pid);
    // A number too big for long leaves pid at 0, which is refused here. Zero must not reach kill,
    // which takes it as the caller's whole process group.
    if (parsed.pid <= 0 || parsed.pid > static_cast<long>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    parsed.target = std::string(rest.substr(0, pidDot));
    return parsed;
}

bool WriterIsGone(long pid, const std::filesystem::path& file) {
    if (pid == static_cast<long>(::getpid())) {
        std::error_code ec;
        // A file whose time cannot be read counts as still in use and is kept.
        const auto written = std::filesystem::last_write_time(file, ec);
        return !ec && written < g_started - std::chrono::seconds(1);
    }
    // Signal 0 delivers nothing and only tests for the process. ESRCH alone proves it gone; a
    // permission error means that it exists under another user.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path, std::error_code& error) {
    return ReadAll<Bytes>(path, error);
}

std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadAll<Bytes>(path, ignored);
}

std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::error_code& error) {
    return ReadAll<std::string>(path, error);
}

std::optional<std::string> ReadAllText(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadAll<std::string>(path, ignored);
}

// A path that runs through a plain file, such as "a.txt/b", counts as missing too. Other errors
// mean that something may be there but could not be read.
bool IsMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::error_code WriteSynced(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            Existing existing, unsigned mode) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (existing == Existing::Fail ? O_EXCL : O_TRUNC);
    Descriptor fd(::open(path.c_str(), flags, static_cast<mode_t>(mode)));
    // Returns before the clean-up below, so a file that made Existing::Fail refuse the open is not
    // deleted.
    if (!fd.Valid()) return LastError();
    std::error_code error;
    std::size_t done = 0;
    // A write may take only part of the bytes, so the loop goes on from `done`. A result of zero
    // is treated as a full device, which keeps the loop from spinning forever.
    while (!error && done < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            error = LastError();
        else if (n == 0)
            error = std::make_error_code(std::errc::no_space_on_device);
        else
            done += static_cast<std::size_t>(n);
    }
    while (!error && ::fsync(fd.Get()) != 0)
        if (errno != EINTR) error = LastError();
    // Closing can report a late write failure, so it counts too, but an earlier error is kept as
    // the cause.
    if (!fd.Close() && !error) error = LastError();
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return error;
}

// Flushes the folder's own entries, such as a rename just made in it, which syncing a file's
// contents need not cover.
bool SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return false;
    while (::fsync(fd.Get()) != 0)
        if (errno != EINTR) return false;
    return true;
}

std::filesystem::path TemporarySibling(const std::filesystem::path& target) {
    // The counter keeps threads of one process apart and the pid keeps processes apart. The file
    // sits beside the target so that the rename stays within one folder.
    static std::atomic<unsigned> counter{0};
    auto name = fmt::format(".{}.{}.{}.tmp", target.filename().string(), ::getpid(), counter++);
    return target.parent_path() / name;
}

// The pattern is matched against the target's name, not the temporary's. Each entry has its own
// error codes, so a file that cannot be examined or removed is skipped without ending the scan;
// only a failure of the iteration itself stops it, and what was removed so far is still returned.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                          const std::string& targetPattern) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const auto parsed = ParseTemporaryName(it->path().filename().string());
        if (!parsed || !WildcardMatch(targetPattern, parsed->target)) continue;
        if (!WriterIsGone(parsed->pid, it->path())) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) removed.push_back(it->path());
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

bool WriteAllBytesAtomic(const std::filesystem::path& path, const Bytes& bytes) {
    return WriteAtomic(path, bytes);
}

bool WriteAllTextAtomic(const std::filesystem::path& path, const std::string& text) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Matches the whole name, case-sensitively. On a mismatch it returns to the latest '*' and lets it
// take one more character; earlier stars need no retry. For "*.json" and "a.b.json", the star
// first takes "a", fails at 'b', and ends up taking "a.b".
bool WildcardMatch(const std::string& pattern, const std::string& name) {
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// A folder that cannot be opened gives an empty list. Directory order is unspecified, so the
// result is sorted to be repeatable.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, const std::string& pattern) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && WildcardMatch(pattern, it->path().filename().string()))
            out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace base::Files
