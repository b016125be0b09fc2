#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "codec/Image.h"
#include "tracking/Placement.h"
#include "tracking/TrackableStatus.h"

namespace engine {
class Device;
}

namespace tracking {

// The printed book in front of the simulated phone: which of its pages and cards are held in
// front of the camera and how, which of them a child has coloured in, and the statuses a session
// forces on the tracker. It is device state (Of(device)), so it outlives an app restart.
class PrintedBook {
public:
    struct Placed {
        std::string name;
        Placement placement;
        glm::vec2 size{0};
        // Rises with each new placement; a target moved while placed keeps its order.
        std::uint64_t order = 0;
    };
    struct Forced {
        TrackableStatus status = TrackableStatus::NoPose;
        // A new one each time a status is forced, so that each forcing is reported once.
        std::uint64_t generation = 0;
    };

    static PrintedBook& Of(engine::Device& device);

    // Puts the target (`size` metres) in front of the camera, or moves it there when it is
    // already placed. Ends a forced status.
    void Place(const std::string& name, glm::vec2 size, const Placement& placement);
    // Takes it away; false when it was not placed. Ends a forced status either way.
    bool Remove(const std::string& name);
    const Placed* Find(const std::string& name) const;
    // In placement order.
    std::vector<const Placed*> PlacedTargets() const;

    // Replaces the printed picture by a coloured-in one (rows top-down).
    void Paint(const std::string& name, std::shared_ptr<const codec::Image> picture);
    std::shared_ptr<const codec::Image> Painting(const std::string& name) const;

    // The tracker reports `status` for the target until its next Place, Remove or ForceStatus.
    void ForceStatus(const std::string& name, TrackableStatus status);
    const Forced* ForcedStatus(const std::string& name) const;

    // Changes whenever what the camera films changes (a placement, a removal, a painting).
    std::uint64_t Version() const { return _version; }

private:
    std::map<std::string, Placed> _placed;
    std::map<std::string, std::shared_ptr<const codec::Image>> _paintings;
    std::map<std::string, Forced> _forced;
    std::uint64_t _nextOrder = 1;
    std::uint64_t _nextGeneration = 1;
    std::uint64_t _version = 0;
};

// The book's targets: every target of the data sets shipped in `assets`/ArData (each XML with
// the DAT that agrees with it; the others are skipped), by name, with its printed size. A name
// in several data sets takes its size from the first in file-name order.
std::map<std::string, glm::vec2> ReadBookTargets(const std::filesystem::path& assets);

// The printed picture of a target: `assets`/book/<name>.png.
std::filesystem::path BookPicturePath(const std::filesystem::path& assets, const std::string& name);

}  // namespace tracking
