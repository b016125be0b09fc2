#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/EngineTypes.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace base {
class Random;
}

namespace engine {

class Component;
class SceneObject;

struct EngineOptions {
    Application::Info app;
    int screenWidth = 1280;
    int screenHeight = 720;
    int fps = 60;
    // The device the app runs on; a fresh one when none is given.
    std::shared_ptr<Device> device;
};

// The seed of the random source of every engine made on a device (Device::State), so that the
// engine a restart makes draws what the one before it drew. Unset, each engine takes the
// system's entropy.
struct RandomSeed {
    std::optional<std::uint64_t> value;
};

// Owns the clock, the scenes and the queues of one app run, and runs its frames.
// There is one current engine per process (the last one made that still lives); what the app's
// design makes static lives in the engine (Static<T>) so each engine starts afresh.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame of `dt` seconds (the frame length at the configured rate when omitted).
    void Step(double dt = -1);
    void StepFrames(int n);
    // Runs frames until `seconds` of virtual time have passed.
    void StepSeconds(double seconds);
    // Runs frames until `done` holds or `maxFrames` ran; returns whether it holds.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 100000);
    double FrameLength() const { return 1.0 / _fps; }
    int Fps() const { return _fps; }

    Time& GetTime() { return _time; }
    Input& GetInput() { return _input; }
    Application& App() { return _app; }
    Screen& GetScreen() { return _screen; }
    PlayerPrefs& Prefs() { return _prefs; }
    SceneManager& Scenes() { return _scenes; }
    Device& GetDevice() { return *_device; }
    const std::shared_ptr<Device>& DevicePtr() const { return _device; }
    // The source of every random draw of the app, seeded from the device's RandomSeed.
    base::Random& Random() { return *_random; }

    // Creates a root object in the active scene (the persistent one when no scene is loaded).
    SceneObject& CreateObject(std::string name);
    // Moves a root object to the scene that no scene change unloads.
    void DontDestroyOnLoad(SceneObject& root);

    // Destroys at the end of this frame (or after `delay` seconds of scaled time, then at the end
    // of that frame). Destroying twice is harmless.
    void Destroy(SceneObject& object, double delay = 0);
    void Destroy(Component& component);

    // A callback run every frame in `phase` until removed.
    CallbackId AddFrameCallback(Phase phase, std::function<void()> fn);
    void RemoveFrameCallback(CallbackId id);
    // Runs `fn` once, the next time `phase` runs (work posted while that phase runs waits for the
    // next frame's).
    void Post(Phase phase, std::function<void()> fn);
    // Runs `fn` in the timers phase once `seconds` have passed on the given clock.
    CallbackId ScheduleAfter(double seconds, TimeKind kind, std::function<void()> fn);
    // Runs `fn` in the timers phase of the next frame.
    CallbackId ScheduleNextFrame(std::function<void()> fn);
    void CancelScheduled(CallbackId id);
    // Thread-safe: runs `fn` on the main thread in the input phase of a coming frame.
    void PostFromWorker(std::function<void()> fn);

    // External work (worker jobs, web requests) counts for the host, which then keeps virtual
    // time from running ahead of real time.
    void BeginExternalWork();
    void EndExternalWork();
    void AddExternalWorkProbe(std::function<bool()> probe);
    bool ExternalWorkPending();
    // Blocks until a worker result waits for the next frame or `maxMs` pass; returns at once when
    // one waits already (for stepping until external work is done).
    void WaitForWorkers(int maxMs);
    // Blocks until a worker posts a result after this call or `deadline` passes, whatever waits
    // already (host pacing: sleeping out the time left without spinning on waiting results).
    void WaitForNewWorkerResult(std::chrono::steady_clock::time_point deadline);

    // Host events, applied at the start of the next frame.
    void QueueFocus(bool hasFocus);
    void QueuePause(bool paused);
    // Delivers the quit notification (once) and tears down every scene.
    void Shutdown();

    template <typename T>
    T& Static() {
        auto& slot = _statics[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Called by components (registration for the frame hooks).
    void RegisterComponent(Component& c, ComponentHooks hooks = {});
    void RequestStart(Component& c);

private:
    struct Scheduled {
        CallbackId id;
        std::uint64_t seq;
        TimeKind kind;
        double due;
        long minFrame;  // > 0 for next-frame waits
        std::function<void()> fn;
    };
    struct FrameCallback {
        CallbackId id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;
    };

    void RunPhase(Phase phase);
    void RunPosted(Phase phase);
    void RunFrameCallbacks(Phase phase);
    void RunInputPhase();
    void RunStartPhase();
    void RunComponentHook(Phase phase);
    void RunTimers();
    void RunDestroyPhase();
    void DeliverFocus(bool hasFocus);
    void DeliverPause(bool paused);

    std::shared_ptr<Device> _device;
    base::WallClock::Scope _clockScope;
    int _fps;
    Time _time;
    Input _input;
    Application _app;
    Screen _screen;
    PlayerPrefs _prefs;
    SceneManager _scenes;
    std::unique_ptr<base::Random> _random;  // kept out of this header: <random> is large

    std::vector<Ref<Component>> _components;
    // The components whose class has an Update or LateUpdate hook, in registration order.
    std::vector<Ref<Component>> _updaters;
    std::vector<Ref<Component>> _lateUpdaters;
    // The scene manager's unload count when the lists above were last pruned.
    std::uint64_t _unloadsPruned = 0;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<SceneObject>> _pendingDestroy;
    std::vector<Ref<Component>> _pendingComponentDestroy;

    std::uint64_t _nextId = 1;
    std::uint64_t _nextSeq = 1;
    std::vector<Scheduled> _scheduled;
    std::vector<CallbackId> _cancelledInBatch;
    bool _inTimerBatch = false;
    std::vector<std::shared_ptr<FrameCallback>> _frameCallbacks;
    std::map<Phase, std::vector<std::function<void()>>> _posted;

    std::mutex _workerMutex;
    std::condition_variable _workerSignal;
    // How many results workers have posted (guarded by _workerMutex).
    std::uint64_t _workerPosts = 0;
    std::vector<std::function<void()>> _fromWorkers;
    int _externalWork = 0;
    std::vector<std::function<bool()>> _externalProbes;

    std::vector<std::pair<bool, bool>> _appEvents;  // (isFocus, value)
    bool _shutDown = false;
    std::map<std::type_index, std::shared_ptr<void>> _statics;
    Engine* _previous;
};

// Shorthands for the current engine.
inline Engine& CurrentEngine() {
    return Engine::Current();
}

}  // namespace engine
