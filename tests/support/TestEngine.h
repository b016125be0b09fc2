#pragma once

#include <memory>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace testing_support {

// An engine on a fresh temporary data folder, with the project's assets, stepped by the test.
// Header-only, so that the compiled test support stays below the engine and a test program links
// the engine only when it makes one.
class TestEngine {
public:
    explicit TestEngine(engine::RuntimePlatform platform = engine::RuntimePlatform::Android,
                        std::shared_ptr<engine::Device> device = nullptr)
        : _platform(platform), _device(device ? std::move(device) : std::make_shared<engine::Device>()) {
        _engine = std::make_unique<engine::Engine>(Options());
    }
    engine::Engine& Engine() { return *_engine; }
    engine::Engine* operator->() { return _engine.get(); }
    const std::filesystem::path& DataPath() const { return _data.Path(); }
    // Makes a new engine on the same data folder and device (as an app restart would).
    void Restart() {
        _engine.reset();
        _engine = std::make_unique<engine::Engine>(Options());
    }
    void Step(int frames = 1) { _engine->StepFrames(frames); }
    void StepSeconds(double s) { _engine->StepSeconds(s); }

    static std::filesystem::path AssetsPath() { return std::filesystem::path(VEXO_SOURCE_DIR) / "assets"; }

private:
    engine::EngineOptions Options() const {
        engine::EngineOptions o;
        o.app.platform = _platform;
        o.app.persistentDataPath = _data.Path();
        o.app.streamingAssetsPath = AssetsPath();
        o.device = _device;
        return o;
    }
    TempDir _data;
    engine::RuntimePlatform _platform;
    std::shared_ptr<engine::Device> _device;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace testing_support
