#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/HostOptions.h"
#include "engine/EngineTypes.h"

namespace app {

// A start-up failure the host reports as one clear error (a missing or incomplete assets folder).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app running on one engine: its project container and scenes. Made anew at every start.
class AppInstance {
public:
    virtual ~AppInstance() = default;
    // Fires the scene-change signal, as a scene's button would.
    virtual void ChangeScene(const std::string& sceneName) = 0;
    // Stored preferences whose values the console masks.
    virtual bool IsSecretPref(const std::string& key) const = 0;
    // Stores a text preference as the app stores it: a password sealed with the device's key for
    // the app. Throws std::runtime_error, storing nothing, when a password cannot be sealed.
    virtual void SetTextPref(const std::string& key, const std::string& text) = 0;
};

// Builds the app on a fresh engine: checks the assets, registers the scenes and popups, builds
// the project container and loads the first scene. Throws StartupError.
std::unique_ptr<AppInstance> StartApp(engine::Engine& engine, const HostOptions& options);

}  // namespace app
