#include "tracking/ArEngine.h"

#include <algorithm>

#include "engine/Engine.h"

namespace tracking {

ArEngine& ArEngine::Current() {
    return engine::Engine::Current().Static<ArEngine>();
}

void ArEngine::Initialize() {
    if (_initialized) return;
    _initialized = true;
    ReportIfReady();
}

ArEngine::HandlerId ArEngine::RegisterInitializedHandler(Handler handler) {
    const HandlerId id = Register(Moment::Initialized, handler);
    if (_reportedInitialized && handler) handler();
    return id;
}

ArEngine::HandlerId ArEngine::RegisterStartedHandler(Handler handler) {
    const HandlerId id = Register(Moment::Started, handler);
    if (_started && handler) handler();
    return id;
}

void ArEngine::UnregisterHandler(HandlerId id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
}

void ArEngine::CameraCreated() {
    _hasCamera = true;
    ReportIfReady();
}

void ArEngine::CameraDestroyed() {
    _hasCamera = false;
    _reportedInitialized = false;
    _started = false;
}

ArEngine::HandlerId ArEngine::Register(Moment moment, Handler handler) {
    const HandlerId id = _nextId++;
    _handlers.push_back({id, moment, std::move(handler)});
    return id;
}

void ArEngine::ReportIfReady() {
    if (!_initialized || !_hasCamera || _reportedInitialized) return;
    _reportedInitialized = true;
    Notify(Moment::Initialized);
    _started = true;
    Notify(Moment::Started);
}

void ArEngine::Notify(Moment moment) {
    // A snapshot: handlers may register or unregister others while they run.
    std::vector<HandlerId> ids;
    for (const auto& e : _handlers)
        if (e.moment == moment) ids.push_back(e.id);
    for (HandlerId id : ids) {
        auto it =
            std::find_if(_handlers.begin(), _handlers.end(), [id](const Entry& e) { return e.id == id; });
        if (it == _handlers.end() || !it->handler) continue;
        Handler handler = it->handler;
        handler();
    }
}

}  // namespace tracking
