#pragma once

#include <memory>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace testing_support {

// An engine on a fresh temporary data folder, with the project's assets, stepped by the test.
class TestEngine {
public:
    explicit TestEngine(engine::RuntimePlatform platform = engine::RuntimePlatform::Android,
                        std::shared_ptr<engine::Device> device = nullptr);
    engine::Engine& Engine() { return *_engine; }
    engine::Engine* operator->() { return _engine.get(); }
    const std::filesystem::path& DataPath() const { return _data.Path(); }
    // Makes a new engine on the same data folder and device (as an app restart would).
    void Restart();
    void Step(int frames = 1) { _engine->StepFrames(frames); }
    void StepSeconds(double s) { _engine->StepSeconds(s); }

    static std::filesystem::path AssetsPath();

private:
    engine::EngineOptions Options() const;
    TempDir _data;
    engine::RuntimePlatform _platform;
    std::shared_ptr<engine::Device> _device;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace testing_support
