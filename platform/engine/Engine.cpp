/*
 * Runs one app's frame loop: Step advances the clocks, then takes input, starts, updates, timers,
 * tweens, late updates, rendering and destruction in a fixed order. Other calls leave work in
 * queues, and a phase moves its batch out before running it, so callbacks can add work without
 * disturbing the batch in progress. Components and objects are held through Ref, so entries whose
 * target has gone read as null and are skipped. Only the worker queue and its post count are
 * guarded by a mutex; everything else belongs to the thread that steps the engine.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Slack for rounding in summed frame times: a timer due at 0.5 s still fires when the clock reads
// 0.4999999999.
constexpr double kEpsilon = 1e-9;

std::unique_ptr<base::Random> SeededFrom(Device& device) {
    const auto& seed = device.State<RandomSeed>().value;
    return seed ? std::make_unique<base::Random>(*seed) : std::make_unique<base::Random>();
}
}  // namespace

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

const Time& Time::Current() {
    return Engine::Current().GetTime();
}
Application& Application::Current() {
    return Engine::Current().App();
}
const Screen& Screen::Current() {
    return Engine::Current().GetScreen();
}

// The device comes first because the clock scope and the random source are built from it. The
// engine becomes current only in the body, so while its members are being built Current() still
// gives the previous one.
Engine::Engine(EngineOptions options)
    : _device(options.device ? options.device : std::make_shared<Device>()),
      _clockScope(_device->Clock()),
      _fps(options.fps > 0 ? options.fps : 60),
      _app(options.app),
      _screen(options.screenWidth, options.screenHeight),
      _prefs(options.app.persistentDataPath / "prefs.json"),
      _random(SeededFrom(*_device)),
      _previous(g_current) {
    g_current = this;
}

// Scenes and statics go while this engine is still current, so teardown code can reach it through
// Current(). The second unload covers scenes loaded after an earlier, explicit Shutdown.
Engine::~Engine() {
    Shutdown();
    _scenes.UnloadAll();
    _statics.clear();
    g_current = _previous;
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set first, so a quit handler that calls Shutdown again returns at once.
    _shutDown = true;
    _app._quitting.OnNext({});
    _app._quitting.OnCompleted();
    _scenes.UnloadAll();
}

SceneObject& Engine::CreateObject(std::string name) {
    Scene* scene = _scenes.ActiveScene();
    return (scene ? *scene : _scenes.PersistentScene()).CreateRoot(std::move(name));
}

void Engine::DontDestroyOnLoad(SceneObject& root) {
    if (root.Parent()) throw std::logic_error("only root objects can outlive scene changes");
    Scene& persistent = _scenes.PersistentScene();
    if (&root.GetScene() == &persistent) return;
    persistent.AdoptRoot(root.GetScene().DetachRoot(root));
}

void Engine::Destroy(SceneObject& object, double delay) {
    if (object.IsDestroyPending() || !object.IsAlive()) return;
    // A delayed destroy does not mark the object as pending, so an immediate one can still
    // overtake it; the timer then finds a null Ref and does nothing.
    if (delay > 0) {
        Ref<SceneObject> ref(object);
        ScheduleAfter(delay, TimeKind::Scaled, [this, ref] {
            if (auto* o = ref.Get()) Destroy(*o);
        });
        return;
    }
    object._destroyPending = true;
    _pendingDestroy.emplace_back(object);
}

void Engine::Destroy(Component& component) {
    _pendingComponentDestroy.emplace_back(component);
}

CallbackId Engine::AddFrameCallback(Phase phase, std::function<void()> fn) {
    auto cb = std::make_shared<FrameCallback>(FrameCallback{_nextId++, phase, std::move(fn)});
    _frameCallbacks.push_back(cb);
    return cb->id;
}

// The flag reaches snapshots that RunFrameCallbacks is still walking, since they share the entry:
// a callback removed by an earlier one in the same phase no longer runs.
void Engine::RemoveFrameCallback(CallbackId id) {
    for (auto& cb : _frameCallbacks)
        if (cb->id == id) cb->removed = true;
    std::erase_if(_frameCallbacks, [id](const auto& cb) { return cb->id == id; });
}

void Engine::Post(Phase phase, std::function<void()> fn) {
    _posted[phase].push_back(std::move(fn));
}

CallbackId Engine::ScheduleAfter(double seconds, TimeKind kind, std::function<void()> fn) {
    const double now = kind == TimeKind::Scaled ? _time.time() : _time.unscaledTime();
    const CallbackId id = _nextId++;
    _scheduled.push_back({id, _nextSeq++, kind, now + std::max(0.0, seconds), 0, std::move(fn)});
    return id;
}

CallbackId Engine::ScheduleNextFrame(std::function<void()> fn) {
    const CallbackId id = _nextId++;
    // A wait made in frame 10 gets minFrame 11, so the timers phase of frame 10 passes over it
    // whatever its due time.
    _scheduled.push_back(
        {id, _nextSeq++, TimeKind::Unscaled, _time.unscaledTime(), _time.frameCount() + 1, std::move(fn)});
    return id;
}

void Engine::CancelScheduled(CallbackId id) {
    // Entries of the running batch have already left _scheduled, so erasing there would miss them;
    // RunTimers checks this list before each call.
    if (_inTimerBatch) _cancelledInBatch.push_back(id);
    std::erase_if(_scheduled, [id](const Scheduled& s) { return s.id == id; });
}

void Engine::PostFromWorker(std::function<void()> fn) {
    {
        std::lock_guard lock(_workerMutex);
        _fromWorkers.push_back(std::move(fn));
        ++_workerPosts;
    }
    _workerSignal.notify_all();
}

// A plain counter outside the worker mutex: begin and end calls must balance and come from the
// thread that runs the frames.
void Engine::BeginExternalWork() {
    ++_externalWork;
}
void Engine::EndExternalWork() {
    --_externalWork;
}
void Engine::AddExternalWorkProbe(std::function<bool()> probe) {
    _externalProbes.push_back(std::move(probe));
}

bool Engine::ExternalWorkPending() {
    if (_externalWork > 0) return true;
    {
        std::lock_guard lock(_workerMutex);
        if (!_fromWorkers.empty()) return true;
    }
    return std::any_of(_externalProbes.begin(), _externalProbes.end(), [](auto& p) { return p(); });
}

void Engine::WaitForWorkers(int maxMs) {
    std::unique_lock lock(_workerMutex);
    _workerSignal.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return !_fromWorkers.empty(); });
}

void Engine::WaitForNewWorkerResult(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_workerMutex);
    // Compares the running count, not the queue: with two results already waiting, only a third
    // post ends the wait early.
    const std::uint64_t seen = _workerPosts;
    _workerSignal.wait_until(lock, deadline, [this, seen] { return _workerPosts != seen; });
}

void Engine::QueueFocus(bool hasFocus) {
    _appEvents.emplace_back(true, hasFocus);
}
void Engine::QueuePause(bool paused) {
    _appEvents.emplace_back(false, paused);
}

void Engine::RegisterComponent(Component& c, ComponentHooks hooks) {
    _components.emplace_back(c);
    if (hooks.update) _updaters.emplace_back(c);
    if (hooks.lateUpdate) _lateUpdaters.emplace_back(c);
}
// A component toggled before its first frame can be queued twice; RunStartPhase skips the second
// entry because _started is set by then.
void Engine::RequestStart(Component& c) {
    _pendingStart.emplace_back(c);
}

// Time moves before any phase, so the whole frame sees one time, and destruction comes last, so
// objects destroyed during the frame last through its other phases. A negative dt means the
// configured frame length; zero is taken as given.
void Engine::Step(double dt) {
    if (dt < 0) dt = FrameLength();
    Engine* previous = g_current;
    g_current = this;
    _time.Advance(dt);
    _device->Clock().Advance(base::TimeSpan::FromSeconds(dt));
    RunInputPhase();
    RunStartPhase();
    RunComponentHook(Phase::Update);
    RunFrameCallbacks(Phase::Update);
    RunPosted(Phase::Update);
    RunTimers();
    RunPhase(Phase::Tweens);
    RunComponentHook(Phase::LateUpdate);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Render);
    RunPhase(Phase::EndOfFrame);
    RunDestroyPhase();
    g_current = previous ? previous : this;
}

void Engine::StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    // Whole frames only, so the end may be overshot: 0.04 s at 60 fps takes three frames, about
    // 0.05 s.
    const double end = _time.unscaledTime() + seconds - kEpsilon;
    while (_time.unscaledTime() < end) Step();
}

bool Engine::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void Engine::RunPhase(Phase phase) {
    RunFrameCallbacks(phase);
    RunPosted(phase);
}

void Engine::RunPosted(Phase phase) {
    auto it = _posted.find(phase);
    if (it == _posted.end() || it->second.empty()) return;
    // Moved out first, so a function that posts to this phase again fills the emptied list for the
    // next run. The map iterator stays valid even if a function adds another phase.
    auto batch = std::move(it->second);
    it->second.clear();
    for (auto& fn : batch) fn();
}

void Engine::RunFrameCallbacks(Phase phase) {
    auto snapshot = _frameCallbacks;
    for (auto& cb : snapshot)
        if (cb->phase == phase && !cb->removed) cb->fn();
}

void Engine::RunInputPhase() {
    _input.BeginFrame();
    auto events = std::move(_appEvents);
    _appEvents.clear();
    for (auto [isFocus, value] : events) {
        if (isFocus)
            DeliverFocus(value);
        else
            DeliverPause(value);
    }
    std::vector<std::function<void()>> fromWorkers;
    {
        std::lock_guard lock(_workerMutex);
        // Swapped under the lock but run outside it, so a result may itself call PostFromWorker
        // without deadlock.
        fromWorkers.swap(_fromWorkers);
    }
    for (auto& fn : fromWorkers) fn();
    _scenes.Tick(_time.frameCount());
    RunPhase(Phase::Input);
}

void Engine::DeliverFocus(bool hasFocus) {
    _app._focused = hasFocus;
    // Iterates over a copy, because a handler may register components and reallocate the list;
    // those newcomers miss this notification.
    auto comps = _components;
    for (auto& c : comps)
        if (auto* p = c.Get(); p && p->IsActiveAndEnabled()) p->OnApplicationFocus(hasFocus);
    _app._focus.OnNext(hasFocus);
}

void Engine::DeliverPause(bool paused) {
    _app._paused = paused;
    auto comps = _components;
    for (auto& c : comps)
        if (auto* p = c.Get(); p && p->IsActiveAndEnabled()) p->OnApplicationPause(paused);
    _app._pause.OnNext(paused);
}

void Engine::RunStartPhase() {
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& ref : pending) {
        auto* c = ref.Get();
        if (!c || c->_started) continue;
        if (!c->IsActiveAndEnabled()) continue;  // started when next enabled
        // Set before the call, so a Start that disables and re-enables its own component does not
        // queue a second start.
        c->_started = true;
        c->Start();
    }
    RunPhase(Phase::Start);
}

void Engine::RunComponentHook(Phase phase) {
    // Components registered while the hook runs wait for the next frame (they are not started).
    const std::vector<Ref<Component>>& hooked = phase == Phase::Update ? _updaters : _lateUpdaters;
    // Walks by index up to a fixed length: a hook that registers components may reallocate the
    // vector, which would invalidate iterators.
    const std::size_t n = hooked.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = hooked[i].Get();
        if (!c || !c->_started || !c->IsActiveAndEnabled()) continue;
        if (phase == Phase::Update)
            c->Update();
        else
            c->LateUpdate();
    }
}

void Engine::RunTimers() {
    const std::uint64_t seqLimit = _nextSeq;
    const long frame = _time.frameCount();
    // Due entries are taken out before any callback runs, so even a zero-delay timer set by a
    // callback waits for the next frame.
    std::vector<Scheduled> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        const double now = it->kind == TimeKind::Scaled ? _time.time() : _time.unscaledTime();
        const bool ready =
            it->seq < seqLimit && (it->minFrame > 0 ? frame >= it->minFrame : now + kEpsilon >= it->due);
        if (ready) {
            due.push_back(std::move(*it));
            it = _scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Late timers keep their intended order: two due at 1.0 and 1.2 s, both collected at 1.25 s,
    // run in that order. Equal due times run in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    _inTimerBatch = true;
    _cancelledInBatch.clear();
    for (auto& s : due) {
        if (std::find(_cancelledInBatch.begin(), _cancelledInBatch.end(), s.id) != _cancelledInBatch.end())
            continue;
        s.fn();
    }
    _inTimerBatch = false;
    _cancelledInBatch.clear();
    RunPhase(Phase::Timers);
}

void Engine::RunDestroyPhase() {
    RunPhase(Phase::Destroy);
    // Taken after the Destroy callbacks, so objects they destroy still go this frame; those
    // destroyed by an OnDestroy hook wait for the next. Components are taken after the objects'
    // teardown, so ones queued by that teardown are included.
    auto objects = std::move(_pendingDestroy);
    _pendingDestroy.clear();
    for (auto& ref : objects)
        if (auto* o = ref.Get()) o->Teardown();
    auto comps = std::move(_pendingComponentDestroy);
    _pendingComponentDestroy.clear();
    for (auto& ref : comps)
        if (auto* c = ref.Get()) c->Teardown();
    // Only scenes where something was destroyed are walked; the lists of components are pruned
    // after a reap or a scene unload.
    bool reaped = false;
    // Reap stands left of the ||, so it runs for every scene; the other way round, the first
    // success would skip the remaining scenes.
    for (auto* s : _scenes.LoadedScenes()) reaped = s->Reap() || reaped;
    reaped = _scenes.PersistentScene().Reap() || reaped;
    if (!reaped && _unloadsPruned == _scenes.UnloadCount()) return;
    _unloadsPruned = _scenes.UnloadCount();
    const auto gone = [](const Ref<Component>& c) { return !c; };
    std::erase_if(_components, gone);
    std::erase_if(_updaters, gone);
    std::erase_if(_lateUpdaters, gone);
}

}  // namespace engine
