#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "base/Files.h"

namespace vexo::helper {

// Puts files written in the background into place so that the latest write of a path wins,
// whatever order the writers finish in. A write is numbered when it is asked for; its bytes go to
// a temporary file beside the target, which is renamed over the target only when no later write
// of that path has been put in place already, and removed otherwise. A write that fails leaves
// the target as it was. One per engine; commits may come from any thread.
class FileCommitOrder {
public:
    static std::shared_ptr<FileCommitOrder> Current();

    // Numbers a coming write of `target`: later calls get higher numbers.
    std::uint64_t Issue(const std::filesystem::path& target);
    // Writes `bytes` for write `ticket` of `target`. Returns whether they were put in place
    // (false: a later write is there already). Throws std::runtime_error when the temporary file
    // cannot be written or renamed; it is removed then.
    bool Commit(const std::filesystem::path& target, std::uint64_t ticket, const base::Bytes& bytes);

private:
    struct Entry {
        std::uint64_t issued = 0;
        std::uint64_t committed = 0;
    };

    std::mutex _mutex;
    std::map<std::filesystem::path, Entry> _entries;
};

}  // namespace vexo::helper
