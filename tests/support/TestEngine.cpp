/*
 * Builds an engine from options that name the test's own data folder, the source tree's assets and
 * a shared device, and can rebuild it on the same three.
 */
#include "support/TestEngine.h"

namespace testing_support {

std::filesystem::path TestEngine::AssetsPath() {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "assets";
}

TestEngine::TestEngine(engine::RuntimePlatform platform, std::shared_ptr<engine::Device> device)
    : _platform(platform), _device(device ? device : std::make_shared<engine::Device>()) {
    _engine = std::make_unique<engine::Engine>(Options());
}

engine::EngineOptions TestEngine::Options() const {
    engine::EngineOptions o;
    o.app.platform = _platform;
    o.app.persistentDataPath = _data.Path();
    o.app.streamingAssetsPath = AssetsPath();
    o.device = _device;
    return o;
}

void TestEngine::Restart() {
    // The old engine is destroyed first; assigning the new one directly would construct it while
    // the old one still had the data folder in use.
    _engine.reset();
    _engine = std::make_unique<engine::Engine>(Options());
}

}  // namespace testing_support
