/*
 * Turns camera events and a per-frame look at the printed book into handler calls and target
 * status reports. Of attaches the object to its engine once, which schedules TrackFrame in the
 * start phase. Initialize and CameraEnabled can come in either order: both end in ReportIfReady,
 * which acts once both have happened. TrackFrame first plans each target's status, then moves the
 * found targets, and only then reports. Handlers run in the middle of these methods and may change
 * the handler list, the targets or the camera, so ids and Refs are looked up again after each
 * call.
 */
#include "tracking/ArEngine.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "tracking/ArCamera.h"
#include "tracking/CameraVideo.h"
#include "tracking/ImageTarget.h"
#include "tracking/Placement.h"
#include "tracking/PrintedBook.h"

namespace tracking {

ArEngine& ArEngine::Current() {
    return Of(engine::Engine::Current());
}

ArEngine& ArEngine::Of(engine::Engine& engine) {
    ArEngine& ar = engine.Static<ArEngine>();
    // An unset owner marks a new object. Attaching twice would add a second frame callback and run
    // TrackFrame twice per frame.
    if (!ar._owner) ar.Attach(engine);
    return ar;
}

ArEngine::ArEngine() = default;

ArEngine::~ArEngine() = default;

CameraVideo& ArEngine::Video() {
    if (!_video) _video = std::make_unique<CameraVideo>();
    return *_video;
}

void ArEngine::Attach(engine::Engine& engine) {
    _owner = &engine;
    // The callback lives as long as the engine, and so does this engine's AR engine (a static).
    engine.AddFrameCallback(engine::Phase::Start, [this] { TrackFrame(); });
}

void ArEngine::Initialize() {
    if (_initialized) return;
    _initialized = true;
    ReportIfReady();
}

ArEngine::HandlerId ArEngine::RegisterInitializedHandler(Handler handler) {
    // Wrapped to fit the one handler type shared by all moments; the unused flag is dropped, and
    // an empty handler is accepted and does nothing.
    const HandlerId id = Register(Moment::Initialized, [handler](bool) {
        if (handler) handler();
    });
    // The last entry is the one Register has just appended. Call takes the handler by value, so it
    // stays valid if the handler itself registers others and the vector reallocates.
    if (_reportedInitialized) Call(Moment::Initialized, _handlers.back().handler, false);
    return id;
}

ArEngine::HandlerId ArEngine::RegisterStartedHandler(Handler handler) {
    const HandlerId id = Register(Moment::Started, [handler](bool) {
        if (handler) handler();
    });
    if (_started) Call(Moment::Started, _handlers.back().handler, false);
    return id;
}

ArEngine::HandlerId ArEngine::RegisterPauseHandler(PauseHandler handler) {
    return Register(Moment::Pause, std::move(handler));
}

void ArEngine::UnregisterHandler(HandlerId id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
}

std::vector<ImageTarget*> ArEngine::Trackables() const {
    std::vector<ImageTarget*> out;
    for (const DataSet* set : _tracker.ActiveDataSets())
        for (ImageTarget* t : set->Trackables()) out.push_back(t);
    return out;
}

bool ArEngine::SetMaxSimultaneousImageTargets(int count) {
    if (count < 1) return false;
    _maxTargets = count;
    return true;
}

bool ArEngine::SetFocusMode(FocusMode mode) {
    if (!HasCamera()) return false;
    _focusMode = mode;
    return true;
}

ArEngine::HandlerId ArEngine::Register(Moment moment, PauseHandler handler) {
    // Ids count up and are not reused, so a stale id cannot remove a later handler.
    const HandlerId id = _nextId++;
    _handlers.push_back({id, moment, std::move(handler)});
    return id;
}

void ArEngine::ReportIfReady() {
    if (!_initialized || !_cameraUp || _reportedInitialized) return;
    // Set before the handlers run: one registered during the notification is missing from the
    // snapshot, so its own registration has to call it. It also stops a nested call from reporting
    // twice.
    _reportedInitialized = true;
    Notify(Moment::Initialized);
    // Set only now, so a started handler registered by an initialised handler is not called at
    // once but is picked up by the Notify below, and hears the moment once.
    _started = true;
    Notify(Moment::Started);
}

void ArEngine::Notify(Moment moment, bool value) {
    // A snapshot: handlers may register or unregister others while they run.
    std::vector<HandlerId> ids;
    for (const auto& e : _handlers)
        if (e.moment == moment) ids.push_back(e.id);
    for (HandlerId id : ids) {
        // Found again by id, because an earlier handler may have moved the entries; one
        // unregistered meanwhile is skipped.
        auto it =
            std::find_if(_handlers.begin(), _handlers.end(), [id](const Entry& e) { return e.id == id; });
        if (it == _handlers.end() || !it->handler) continue;
        Call(moment, it->handler, value);
    }
}

void ArEngine::Call(Moment moment, PauseHandler handler, bool value) {
    // A failing handler is reported as an error; the others still hear the moment.
    try {
        if (handler) handler(value);
    } catch (const std::exception& e) {
        // Indexed by the Moment value, so the names have to stay in the enum's order.
        static constexpr const char* kNames[] = {"an initialised", "a started", "a pause"};
        base::Log::Error(
            fmt::format("AR engine: {} handler failed: {}", kNames[static_cast<int>(moment)], e.what()));
    }
}

bool ArEngine::Tracks() const {
    if (!_initialized || !_cameraUp || !HasCamera() || !_tracker.IsActive()) return false;
    const long frame = _owner->GetTime().frameCount();
    // Strictly later than both starts: with the tracker started in frame 10 and the camera up in
    // frame 12, tracking begins in frame 13.
    return frame > _tracker.StartFrame() && frame > _cameraOnFrame;
}

void ArEngine::ReportAllLost() {
    // Refs, not pointers, because a report may destroy a later target. The status is checked again
    // below, since a report may also have changed it.
    std::vector<engine::Ref<ImageTarget>> targets;
    for (ImageTarget* t : Trackables())
        if (t->Status() != TrackableStatus::NoPose) targets.emplace_back(t);
    for (const auto& ref : targets)
        if (auto* t = ref.Get(); t && t->Status() != TrackableStatus::NoPose)
            t->ReportStatus(TrackableStatus::NoPose);
}

void ArEngine::TrackFrame() {
    // Done before the Tracks check, so the video keeps following the book while the tracker is
    // stopped.
    if (_cameraUp && HasCamera()) Video().Sync(*_owner, PrintedBook::Of(_owner->GetDevice()));
    if (!Tracks()) {
        // The tracker stopped (reported then) or the camera went off or away since the last frame.
        ReportAllLost();
        return;
    }
    const PrintedBook& book = PrintedBook::Of(_owner->GetDevice());
    const engine::ScreenOrientation orientation = _owner->GetScreen().Orientation();
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    struct Plan {
        engine::Ref<ImageTarget> target;
        TrackableStatus status = TrackableStatus::NoPose;
        std::optional<TargetPose> pose;
        bool repeat = false;  // a forced status to report even when unchanged
        std::uint64_t generation = 0;
        std::uint64_t order = 0;
    };
    std::vector<Plan> plans;
    // Each target takes the first case that applies: disabled, then forced, then placed. One that
    // matches none keeps the plan's default of no pose.
    for (ImageTarget* t : Trackables()) {
        Plan plan{t};
        const PrintedBook::Placed* placed = book.Find(t->TrackableName());
        if (!t->IsActiveAndEnabled()) {
            // followed by nobody: no pose
        } else if (const PrintedBook::Forced* forced = book.ForcedStatus(t->TrackableName())) {
            plan.status = forced->status;
            // A forced status that counts as found, on a target that is not placed, has no pose,
            // so the target's transform stays where it is.
            if (placed && IsFound(forced->status)) plan.pose = PoseOf(placed->placement);
            // With generation 3 seen and 4 in the book, the status is reported once more; storing
            // 4 below ends the repeat.
            plan.repeat = forced->generation != t->_forcedSeen;
            plan.generation = forced->generation;
        } else if (placed) {
            const TargetPose pose = PoseOf(placed->placement);
            switch (CoverageOf(pose, placed->size, portrait)) {
                case ViewCoverage::Whole:
                    plan.status = TrackableStatus::Tracked;
                    break;
                case ViewCoverage::Part:
                    plan.status = TrackableStatus::ExtendedTracked;
                    break;
                case ViewCoverage::None:
                    break;
            }
            if (IsFound(plan.status)) {
                plan.pose = pose;
                // Set only for found targets that are not forced. The limit below passes over
                // plans whose order is still 0.
                plan.order = placed->order;
            }
        }
        plans.push_back(std::move(plan));
    }

    // The first placed of the targets in view are followed, up to the hint (forced ones aside).
    std::vector<Plan*> inView;
    for (Plan& p : plans)
        if (p.order != 0) inView.push_back(&p);
    std::stable_sort(inView.begin(), inView.end(),
                     [](const Plan* a, const Plan* b) { return a->order < b->order; });
    // With a limit of 2 and three targets in view, index 2, the last placed, loses its pose. The
    // cast cannot wrap, as the setter refuses counts below 1.
    for (std::size_t i = static_cast<std::size_t>(_maxTargets); i < inView.size(); ++i) {
        inView[i]->status = TrackableStatus::NoPose;
        inView[i]->pose.reset();
    }

    // Poses first, so that every handler sees where all found targets are.
    const engine::Transform& camera = Camera()->GetTransform();
    for (const Plan& p : plans) {
        ImageTarget* t = p.target.Get();
        if (!t || !p.pose) continue;
        engine::Transform& tf = t->GetTransform();
        // Planned poses are relative to the camera, so position and rotation are both carried into
        // world space here.
        tf.SetPosition(camera.TransformPoint(p.pose->position));
        tf.SetRotation(camera.Rotation() * p.pose->rotation);
    }
    for (const Plan& p : plans) {
        // A handler may stop the tracker or switch the camera off: nothing more is seen then.
        if (!Tracks()) return;
        // A handler called for an earlier plan may have destroyed this target.
        ImageTarget* t = p.target.Get();
        if (!t) continue;
        if (p.repeat) t->_forcedSeen = p.generation;
        if (p.status != t->Status() || p.repeat) t->ReportStatus(p.status);
    }
}

void ArEngine::CameraEnabled(ArCamera& camera) {
    _camera = &camera;
    _cameraUp = true;
    // Recorded before ReportIfReady, whose handlers may already ask about the camera.
    _cameraOnFrame = _owner->GetTime().frameCount();
    ReportIfReady();
}

void ArEngine::CameraDisabled(ArCamera& camera) {
    // Only the flag is cleared. The reported moments stay, so switching the same camera on again
    // does not repeat them; the next TrackFrame reports the targets lost.
    if (Camera() == &camera) _cameraUp = false;
}

void ArEngine::CameraDestroyed(ArCamera& camera) {
    // Another camera that still exists keeps its state. An empty reference goes on to the reset.
    if (Camera() != &camera && HasCamera()) return;
    _camera = nullptr;
    _cameraUp = false;
    if (_video) _video->TearDown();
    // Initialize's own flag is kept, so the next camera to come up triggers both moments without
    // another call to it.
    _reportedInitialized = false;
    _started = false;
}

void ArEngine::CameraPaused(ArCamera& camera, bool paused) {
    // Pauses of a camera other than the current one, or before Initialize, are not passed on.
    if (Camera() != &camera || !_initialized) return;
    // A pause stops the camera; it comes back in the phone's default focus.
    if (paused) _focusMode = FocusMode::Fixed;
    Notify(Moment::Pause, paused);
}

}  // namespace tracking
