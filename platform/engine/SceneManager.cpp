/*
 * Builds scenes from registered builders and takes them down again. Direct and queued loads both
 * end in Build; single-mode loads, queued unloads and UnloadAll go through Unload. Unload tears a
 * scene down but keeps it in _scenes, so pointers to it hold until the end of a Tick drops it. The
 * persistent scene is kept outside _scenes, so loads and lookups pass it by.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/SceneObject.h"

namespace engine {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>(PersistentSceneName)) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    _builders[name] = std::move(builder);
}

void SceneManager::LogUnknown(const std::string& name) {
    base::Log::Error("Scene '" + name + "' couldn't be loaded: no scene of the app carries that name");
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->Name() == name && s->_loaded) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : _scenes)
        if (s->_loaded) out.push_back(s.get());
    return out;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        LogUnknown(name);
        return nullptr;
    }
    return Build(name, mode);
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (auto* s : LoadedScenes()) Unload(*s);
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = _scenes.back().get();
    Scene* previous = _active;
    _active = scene;  // objects the builder makes go into the new scene
    _builders.at(name)(*scene);
    // An additive load hands the active role back, unless no scene held it or its holder was
    // unloaded meanwhile; then the new scene keeps it.
    if (mode == LoadSceneMode::Additive && previous && previous->_loaded) _active = previous;
    base::Log::Trace("scene loaded: " + name);
    _loaded.OnNext(scene);
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    if (!scene._loaded) return;
    // Cleared first: a hook that unloads this scene again returns at once, and LoadedScenes no
    // longer offers it as the next active scene.
    scene._loaded = false;
    ++_unloadCount;
    for (auto* root : scene.RootObjects()) root->Teardown();
    const std::string name = scene.Name();
    if (_active == &scene) {
        _active = nullptr;
        // The last one in load order wins: with A and B left, B becomes active.
        for (auto* s : LoadedScenes()) _active = s;
    }
    base::Log::Trace("scene unloaded: " + name);
    _unloaded.OnNext(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    op->_mode = mode;
    op->_startFrame = -1;
    _ops.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = scene.Name();
    op->_isUnload = true;
    op->_unloadTarget = &scene;
    op->_startFrame = -1;
    _ops.push_back(op);
    return op;
}

void SceneManager::Tick(long frame) {
    // Completion handlers may queue operations, so the walk uses a copy; what they add waits for
    // the next Tick.
    auto ops = _ops;
    for (auto& op : ops) {
        // A load asked for before Tick 10 is stamped there, shows 0.3, 0.6 and 0.9 on Ticks 11 to
        // 13 and, if allowed, is built on 14. A negative frame would leave it unstarted.
        if (op->_startFrame < 0) {
            // Operations begin on the frame after they were asked for.
            op->_startFrame = frame;
            if (!op->_isUnload && !HasScene(op->_sceneName)) {
                LogUnknown(op->_sceneName);
                std::erase(_ops, op);
                op->Finish(true);
            }
            continue;
        }
        if (op->_isUnload) {
            // The target may have been dropped since the request, so its address is looked up
            // before it is used; if it is not found, the operation fails.
            const bool known = std::any_of(_scenes.begin(), _scenes.end(),
                                           [&](const auto& s) { return s.get() == op->_unloadTarget; });
            if (known) Unload(*op->_unloadTarget);
            op->_progress = 1;
            std::erase(_ops, op);
            op->Finish(!known);
            continue;
        }
        if (op->_progress < 0.9f - 1e-6f) {
            op->_progress = std::min(0.9f, op->_progress + 0.3f);
            continue;
        }
        if (!op->_allow) continue;
        std::erase(_ops, op);
        // Comes before Finish so that completion handlers find the scene built.
        Build(op->_sceneName, op->_mode);
        op->_progress = 1;
        op->Finish(false);
    }
    // Scenes that are unloaded and whose objects are gone are dropped.
    std::erase_if(_scenes, [](const auto& s) { return !s->_loaded && s->RootObjects().empty(); });
}

void SceneManager::UnloadAll() {
    for (auto* s : LoadedScenes()) Unload(*s);
    // Persistent objects go last, so hooks in the other scenes can still reach them. Operations
    // still queued are then dropped without completing.
    for (auto* r : _persistent->RootObjects()) r->Teardown();
    _ops.clear();
}

}  // namespace engine
