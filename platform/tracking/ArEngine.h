#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/Object.h"
#include "tracking/ImageTracker.h"

namespace engine {
class Engine;
}

namespace tracking {

class ArCamera;
class CameraVideo;
class ImageTarget;

// How the camera focuses. It starts each time the camera comes up (or back from a pause) in the
// phone's default, fixed focus.
enum class FocusMode { Fixed, ContinuousAuto };

// The AR engine of the current app run (per engine). It does not start with the app: the app
// asks for it once (Initialize). Within a scene it reports two moments to its handlers:
// initialised (the engine is initialised and the scene's AR camera has come up) and started (the
// camera's tracking runs). A handler registered after its moment in the current scene is called
// at once, during the registration. When the scene's AR camera is destroyed, the engine forgets
// both moments, so the next AR scene reports them again. Pause handlers hear the app's pauses
// (true) and resumes (false) while an AR camera exists.
//
// Each frame, after the start hooks, the camera films the book (CameraVideo) and the tracker looks at the
// printed book through the camera (PrintedBook) and reports its targets' status changes: a target of an
// active data set is tracked while it lies wholly in view, extended-tracked while partly, and has no pose
// when it is taken away or out of view; at most MaxSimultaneousImageTargets are followed, the first placed
// first. A status forced on a target is reported instead (once per forcing, even when it is the
// status it has) until the book changes it.
class ArEngine {
public:
    using Handler = std::function<void()>;
    using PauseHandler = std::function<void(bool paused)>;
    using HandlerId = std::uint64_t;

    static ArEngine& Current();
    static ArEngine& Of(engine::Engine& engine);

    // Made by Of through the engine's statics.
    ArEngine();
    ~ArEngine();
    ArEngine(const ArEngine&) = delete;
    ArEngine& operator=(const ArEngine&) = delete;

    // Initialises the engine; later calls do nothing. When an AR camera is already up, the
    // initialised and started moments follow at once.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // Whether the initialised and started moments have happened in the current scene.
    bool HasReportedInitialized() const { return _reportedInitialized; }
    bool HasStarted() const { return _started; }

    HandlerId RegisterInitializedHandler(Handler handler);
    HandlerId RegisterStartedHandler(Handler handler);
    HandlerId RegisterPauseHandler(PauseHandler handler);
    // Unknown or already removed ids are ignored.
    void UnregisterHandler(HandlerId id);

    ImageTracker& Tracker() { return _tracker; }
    // The tracking components of the targets of every active data set whose objects exist, in
    // activation order and each data set's order.
    std::vector<ImageTarget*> Trackables() const;

    // The most targets followed at once (1 at first); false, changing nothing, below 1.
    bool SetMaxSimultaneousImageTargets(int count);
    int MaxSimultaneousImageTargets() const { return _maxTargets; }

    // False, changing nothing, while no camera is up.
    bool SetFocusMode(FocusMode mode);
    FocusMode GetFocusMode() const { return _focusMode; }

    // The scene's AR camera component, or nullptr.
    ArCamera* Camera() const { return _camera.Get(); }
    bool HasCamera() const { return _camera.Get() != nullptr; }

    // The camera's video (made on first use).
    CameraVideo& Video();

    // One frame of the tracker (the engine runs it each frame): the camera films the book (the
    // video follows it) and the tracker derives what it sees.
    void TrackFrame();

    engine::Engine& Owner() const { return *_owner; }

private:
    friend class ArCamera;
    friend class ImageTracker;

    enum class Moment { Initialized, Started, Pause };
    struct Entry {
        HandlerId id;
        Moment moment;
        PauseHandler handler;
    };

    void Attach(engine::Engine& engine);
    HandlerId Register(Moment moment, PauseHandler handler);
    void ReportIfReady();
    void Notify(Moment moment, bool value = false);
    // Calls one handler (a copy: it may unregister itself), logging what it raises.
    static void Call(Moment moment, PauseHandler handler, bool value);
    // Whether the camera films for the tracker in this frame.
    bool Tracks() const;
    // Every target that is not lost goes to no pose.
    void ReportAllLost();

    void CameraEnabled(ArCamera& camera);
    void CameraDisabled(ArCamera& camera);
    void CameraDestroyed(ArCamera& camera);
    void CameraPaused(ArCamera& camera, bool paused);

    engine::Engine* _owner = nullptr;
    ImageTracker _tracker{*this};
    std::unique_ptr<CameraVideo> _video;
    bool _initialized = false;
    engine::Ref<ArCamera> _camera;
    bool _cameraUp = false;
    long _cameraOnFrame = 0;
    bool _reportedInitialized = false;
    bool _started = false;
    int _maxTargets = 1;
    FocusMode _focusMode = FocusMode::Fixed;
    HandlerId _nextId = 1;
    std::vector<Entry> _handlers;
};

}  // namespace tracking
