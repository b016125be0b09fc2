#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;

// Plain file access. Nothing here throws for what it finds on the disk.
//
// Reads take regular files only and report anything else as nullopt: nothing at the path, a
// folder, a pipe, a file that cannot be opened or whose read fails. The overloads with an error
// code say which; IsMissing tells "nothing there" apart from "there, but not readable".
//
// Writes are atomic: the bytes go to a temporary file beside the target (TemporarySibling), are
// flushed to the disk, and the temporary is renamed over the target; a failed write leaves the
// target as it was and removes its temporary, and reports false. A write cut short by the end of
// the process leaves its temporary behind: RemoveStaleTemporaries clears those at the next start.
namespace Files {

std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path);
std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::error_code& error);
// Whether a read's error means that nothing is at the path (as opposed to something unreadable).
bool IsMissing(const std::error_code& error);

bool WriteAllBytesAtomic(const std::filesystem::path& path, const Bytes& bytes);
bool WriteAllTextAtomic(const std::filesystem::path& path, const std::string& text);

// How WriteSynced treats a file already at the path.
enum class Existing { Replace, Fail };
// Writes all of `bytes` to `path` and flushes them to the disk before closing; `mode` are the
// permissions of a file it creates. Meant for a new file (a temporary, a key): on failure what
// it began is removed. Does not create folders. Returns why it failed; an empty code on success.
[[nodiscard]] std::error_code WriteSynced(const std::filesystem::path& path,
                                          std::span<const std::uint8_t> bytes,
                                          Existing existing = Existing::Replace, unsigned mode = 0666);
// Flushes a folder's entries (a rename or a new name in it) to the disk; false when it cannot.
bool SyncFolder(const std::filesystem::path& folder);

// Files directly in `folder` whose name matches a pattern with '*' and '?' wildcards, sorted.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, const std::string& pattern);
bool WildcardMatch(const std::string& pattern, const std::string& name);

// A fresh unique name beside `target`, for writing before a rename:
// ".<target name>.<process id>.<number>.tmp".
std::filesystem::path TemporarySibling(const std::filesystem::path& target);
// Removes the temporaries in `folder` (named as TemporarySibling names them) of targets whose
// name matches `targetPattern`, where the process that wrote them is gone: no process of that id
// runs, or it is this one and the file dates from before this process started. Files of
// writers that may still be at work (this process now, another running process) are kept, and
// so is everything not named so. Returns the paths removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                          const std::string& targetPattern = "*");

}  // namespace Files
}  // namespace base
