/*
 * Keeps placements, paintings and forced statuses in separate maps by target name, and reads the
 * known targets from the data sets on disk. Placing, painting and taking away a placed target
 * raise the version, while forcing a status only hands out a new generation. Pointers from Find,
 * PlacedTargets and ForcedStatus lead into the maps, so they must not be kept past the removal of
 * that entry.
 */
#include "tracking/PrintedBook.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Device.h"
#include "tracking/DataSetFile.h"

namespace tracking {

PrintedBook& PrintedBook::Of(engine::Device& device) {
    return device.State<PrintedBook>();
}

void PrintedBook::Place(const std::string& name, glm::vec2 size, const Placement& placement) {
    auto [it, added] = _placed.try_emplace(name);
    // An existing entry keeps its order when moved; a target removed and placed again gets a new,
    // higher one.
    if (added) it->second.order = _nextOrder++;
    it->second.name = name;
    it->second.placement = placement;
    it->second.size = size;
    _forced.erase(name);
    ++_version;
}

bool PrintedBook::Remove(const std::string& name) {
    _forced.erase(name);
    if (_placed.erase(name) == 0) return false;
    ++_version;
    return true;
}

const PrintedBook::Placed* PrintedBook::Find(const std::string& name) const {
    const auto it = _placed.find(name);
    return it == _placed.end() ? nullptr : &it->second;
}

std::vector<const PrintedBook::Placed*> PrintedBook::PlacedTargets() const {
    std::vector<const Placed*> out;
    for (const auto& [name, placed] : _placed) out.push_back(&placed);
    // The map iterates by name, hence the sort; orders are unique, so the result has no ties.
    std::sort(out.begin(), out.end(), [](const Placed* a, const Placed* b) { return a->order < b->order; });
    return out;
}

void PrintedBook::Paint(const std::string& name, std::shared_ptr<const codec::Image> picture) {
    // A null picture reads back like a name never painted. Paintings are kept when the target is
    // removed.
    _paintings[name] = std::move(picture);
    ++_version;
}

std::shared_ptr<const codec::Image> PrintedBook::Painting(const std::string& name) const {
    const auto it = _paintings.find(name);
    return it == _paintings.end() ? nullptr : it->second;
}

void PrintedBook::ForceStatus(const std::string& name, TrackableStatus status) {
    // Forcing the same status twice still gives two generations, say 1 and 2, which is how a
    // repeat can be told from the one already reported.
    _forced[name] = Forced{status, _nextGeneration++};
}

const PrintedBook::Forced* PrintedBook::ForcedStatus(const std::string& name) const {
    const auto it = _forced.find(name);
    return it == _forced.end() ? nullptr : &it->second;
}

std::map<std::string, glm::vec2> ReadBookTargets(const std::filesystem::path& assets) {
    std::map<std::string, glm::vec2> targets;
    for (const auto& xml : base::Files::List(assets / "ArData", "*.xml")) {
        std::string error;
        const auto contents = ReadDataSetFiles(xml, error);
        if (!contents) {
            base::Log::Trace("book: skipping a data set: " + error);
            continue;
        }
        // The first size seen for a name stays: 0.2 m wide in one set and 0.3 m in a later one
        // gives 0.2 m.
        for (const TargetSpec& t : contents->targets) targets.try_emplace(t.name, t.size);
    }
    return targets;
}

std::filesystem::path BookPicturePath(const std::filesystem::path& assets, const std::string& name) {
    return assets / "book" / (name + ".png");
}

}  // namespace tracking
