#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "tracking/DataSetFile.h"
#include "tracking/TrackableStatus.h"

namespace tracking {

// The tracking component of one image target: the scene object that a loaded data set makes for
// each of its targets carries one. While the target is found the tracker keeps its object's world
// pose on the printed target (in front of the AR camera) and leaves it where it was when lost.
// Its enabled flag starts as the data set's: a disabled target is never found.
//
// Every change of its status goes to its status handlers, in registration order, during the
// tracker's frame (or at once when the tracker stops).
class ImageTarget : public engine::Component {
public:
    using StatusHandler = std::function<void(TrackableStatus previous, TrackableStatus current)>;
    using HandlerId = std::uint64_t;

    // Made by DataSet::Load.
    ImageTarget(engine::SceneObject& owner, TargetSpec spec, std::string dataSetName);

    const std::string& TrackableName() const { return _spec.name; }
    // Width and height in metres (scene units).
    glm::vec2 Size() const { return _spec.size; }
    const std::string& DataSetName() const { return _dataSetName; }
    TrackableStatus Status() const { return _status; }

    HandlerId RegisterStatusHandler(StatusHandler handler);
    // Unknown or already removed ids are ignored.
    void UnregisterStatusHandler(HandlerId id);

    std::string DebugState() const override;

private:
    friend class ArEngine;
    friend class DataSet;
    struct Entry {
        HandlerId id;
        StatusHandler handler;
    };
    // Sets the status and tells the handlers (also when it is the same, for a forced repeat).
    void ReportStatus(TrackableStatus status);

    TargetSpec _spec;
    std::string _dataSetName;
    TrackableStatus _status = TrackableStatus::NoPose;
    // The generation of the forced status last reported (PrintedBook::Forced); a target made while
    // a status is forced takes that one as reported.
    std::uint64_t _forcedSeen = 0;
    HandlerId _nextId = 1;
    std::vector<Entry> _handlers;
};

}  // namespace tracking
