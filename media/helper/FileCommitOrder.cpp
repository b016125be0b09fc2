/*
 * Orders competing writes of a path by ticket. Issue hands out the number when a write is
 * requested, and Commit later compares it with the highest one already in place.
 */
#include "media/helper/FileCommitOrder.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace vexo::helper {
namespace {

struct Holder {
    std::shared_ptr<FileCommitOrder> order = std::make_shared<FileCommitOrder>();
};

}  // namespace

std::shared_ptr<FileCommitOrder> FileCommitOrder::Current() {
    return engine::Engine::Current().Static<Holder>().order;
}

std::uint64_t FileCommitOrder::Issue(const std::filesystem::path& target) {
    const std::lock_guard lock(_mutex);
    // The first ticket is 1, above the initial `committed` of 0; a ticket of 0 would count as
    // outdated.
    return ++_entries[target].issued;
}

bool FileCommitOrder::Commit(const std::filesystem::path& target, std::uint64_t ticket,
                             const base::Bytes& bytes) {
    const std::filesystem::path temporary = base::Files::TemporarySibling(target);
    std::error_code ec;
    // Flushed to the disk before the rename, so that the target is always a whole file.
    if (const auto error = base::Files::WriteSynced(temporary, bytes))
        throw std::runtime_error(fmt::format("could not write {}: {}", temporary.string(), error.message()));
    // Taken after the slow disk write, so writers don't wait for each other's. The comparison, the
    // rename and the update of `committed` need one lock, or an older write could land over a
    // newer one.
    const std::lock_guard lock(_mutex);
    Entry& entry = _entries[target];
    if (ticket <= entry.committed) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(
            fmt::format("could not move {} into place: {}", target.string(), ec.message()));
    }
    // Set only after the rename succeeded, so a failed write does not shut out an older one still
    // to come.
    entry.committed = ticket;
    return true;
}

}  // namespace vexo::helper
