#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;

// Plain file access. Reads report a missing or unreadable file as nullopt; writes are atomic
// (written beside the target, then renamed over it) and report failure as false.
namespace Files {

std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);
bool WriteAllBytesAtomic(const std::filesystem::path& path, const Bytes& bytes);
bool WriteAllTextAtomic(const std::filesystem::path& path, const std::string& text);
// Files directly in `folder` whose name matches a pattern with '*' and '?' wildcards, sorted.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, const std::string& pattern);
bool WildcardMatch(const std::string& pattern, const std::string& name);
// A fresh unique name beside `target`, for writing before a rename.
std::filesystem::path TemporarySibling(const std::filesystem::path& target);

}  // namespace Files
}  // namespace base
