#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "rx/Subject.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A scene load or unload under way. A load reports progress over several frames in steps of
// 0.3 up to 0.9; held back (AllowSceneActivation false) it stops there; once allowed it
// activates on a later frame, reaching 1 and done. A load of an unknown scene fails: it is done
// at once with Failed() true and an error in the log.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    bool AllowSceneActivation() const { return _allow; }
    void SetAllowSceneActivation(bool allow) { _allow = allow; }
    // Completes (with one value) when the operation is done.
    rx::Observable<rx::Unit> OnCompleted() const { return _completed.AsObservable(); }
    const std::string& SceneName() const { return _sceneName; }

private:
    friend class SceneManager;
    void Finish(bool failed) {
        _done = true;
        _failed = failed;
        _completed.OnNext({});
        _completed.OnCompleted();
    }
    std::string _sceneName;
    bool _isUnload = false;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0;
    bool _allow = true;
    bool _done = false;
    bool _failed = false;
    long _startFrame = 0;
    Scene* _unloadTarget = nullptr;
    rx::Subject<rx::Unit> _completed;
};

// The scenes the app carries (registered builders, the stand-in for scene files) and the loaded
// ones. A builder fills a fresh scene with its objects and components.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.contains(name); }

    // Loads at once. Returns nullptr (with an error in the log) for an unknown name.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene* GetSceneByName(const std::string& name) const;
    // Loaded scenes in load order, the persistent one excluded.
    std::vector<Scene*> LoadedScenes() const;
    // How many scenes were unloaded so far.
    std::uint64_t UnloadCount() const { return _unloadCount; }
    Scene& PersistentScene() { return *_persistent; }

    rx::Observable<Scene*> OnSceneLoaded() const { return _loaded.AsObservable(); }
    rx::Observable<std::string> OnSceneUnloaded() const { return _unloaded.AsObservable(); }

    // Advances pending operations; called by the engine once a frame.
    void Tick(long frame);
    // Tears down every scene (at engine shutdown).
    void UnloadAll();
    bool HasPendingOperations() const { return !_ops.empty(); }

private:
    Scene* Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);
    static void LogUnknown(const std::string& name);

    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::uint64_t _unloadCount = 0;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _ops;
    rx::Subject<Scene*> _loaded;
    rx::Subject<std::string> _unloaded;
};

}  // namespace engine
