/*
 * Holds one target's description and status and passes status changes on to registered handlers.
 * ReportStatus stores the new status before it calls them, so a handler that asks the target sees
 * the new one.
 */
#include "tracking/ImageTarget.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Object.h"

namespace tracking {

ImageTarget::ImageTarget(engine::SceneObject& owner, TargetSpec spec, std::string dataSetName)
    : Component(owner), _spec(std::move(spec)), _dataSetName(std::move(dataSetName)) {}

// Ids count up and are not reused, so unregistering an old id cannot remove a later handler.
ImageTarget::HandlerId ImageTarget::RegisterStatusHandler(StatusHandler handler) {
    const HandlerId id = _nextId++;
    _handlers.push_back({id, std::move(handler)});
    return id;
}

void ImageTarget::UnregisterStatusHandler(HandlerId id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
}

std::string ImageTarget::DebugState() const {
    return _spec.name + " " + (Enabled() ? std::string(SessionName(_status)) : "disabled");
}

void ImageTarget::ReportStatus(TrackableStatus status) {
    const TrackableStatus previous = _status;
    _status = status;
    // A snapshot: a handler may register or unregister others, or destroy this target.
    std::vector<HandlerId> ids;
    for (const auto& e : _handlers) ids.push_back(e.id);
    const engine::Ref<ImageTarget> self(this);
    for (const HandlerId id : ids) {
        // Comes before any member is touched, as the previous handler may have destroyed this
        // target.
        if (!self.Get()) return;
        const auto it =
            std::find_if(_handlers.begin(), _handlers.end(), [id](const Entry& e) { return e.id == id; });
        // Looked up afresh each time: a handler removed meanwhile is skipped, and one added
        // meanwhile first hears the next change.
        if (it == _handlers.end() || !it->handler) continue;
        // The copy keeps the function alive if it unregisters itself while running.
        const StatusHandler handler = it->handler;
        // A failing handler is reported as an error; the others still hear the change.
        try {
            handler(previous, status);
        } catch (const std::exception& e) {
            base::Log::Error(
                fmt::format("AR engine: a status handler of '{}' failed: {}", _spec.name, e.what()));
        }
    }
}

}  // namespace tracking
