/*
 * Holds the app's fixed description together with its focus, pause and quit state. The description
 * is set at construction and is read-only from outside. Focus and pause can be read as flags or
 * followed as streams, and the code that changes them is Engine, a friend of the class. Quit only
 * records a request, which the host reads through IsQuitRequested.
 */
#pragma once

#include <filesystem>
#include <string>

#include "rx/Subject.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

// What the running app knows of itself and of its place on the device.
class Application {
public:
    struct Info {
        RuntimePlatform platform = RuntimePlatform::Android;
        bool debugBuild = false;
        std::string version = "1.0.0";
        std::string productName = "Vexo";
        std::filesystem::path persistentDataPath;
        std::filesystem::path streamingAssetsPath;
    };

    explicit Application(Info info) : _info(std::move(info)) {}

    RuntimePlatform Platform() const { return _info.platform; }
    bool IsDebugBuild() const { return _info.debugBuild; }
    const std::string& Version() const { return _info.version; }
    const std::string& ProductName() const { return _info.productName; }
    // The app's own writable folder.
    const std::filesystem::path& PersistentDataPath() const { return _info.persistentDataPath; }
    // The read-only assets shipped with the app.
    const std::filesystem::path& StreamingAssetsPath() const { return _info.streamingAssetsPath; }

    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Asks the host to end the app after the current frame.
    void Quit() { _quitRequested = true; }

    rx::Observable<bool> OnFocusChanged() const { return _focus.AsObservable(); }
    rx::Observable<bool> OnPauseChanged() const { return _pause.AsObservable(); }
    rx::Observable<rx::Unit> OnQuitting() const { return _quitting.AsObservable(); }

    static Application& Current();

private:
    // No public member changes the focus or pause flags or fires the three subjects, so Engine has
    // to keep each flag and its stream in step.
    friend class Engine;
    Info _info;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    rx::Subject<bool> _focus;
    rx::Subject<bool> _pause;
    rx::Subject<rx::Unit> _quitting;
};

inline const char* ToString(RuntimePlatform p) {
    switch (p) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        // This text differs from the enumerator's name, so the result cannot be matched against
        // "Desktop".
        case RuntimePlatform::Desktop:
            return "LinuxPlayer";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace engine
