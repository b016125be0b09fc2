#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "l10n/DeviceLocale.h"
#include "support/TempDir.h"

namespace l10n_test {

// The test's own localisation folder (two small term files).
inline std::filesystem::path SampleAssets() {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "tests" / "platform" / "l10n" / "data";
}

// An engine on a fresh data folder whose streaming assets are `assets`, on a device whose
// language can be set; Restart makes a new engine on the same folder and device.
class LocalizedEngine {
public:
    explicit LocalizedEngine(std::filesystem::path assets = SampleAssets(),
                             std::string deviceLocale = "zh-TW")
        : _assets(std::move(assets)), _device(std::make_shared<engine::Device>()) {
        _device->State<l10n::DeviceLocale>().code = std::move(deviceLocale);
        Restart();
    }
    engine::Engine& Engine() { return *_engine; }
    engine::Engine* operator->() { return _engine.get(); }
    void Restart() {
        _engine.reset();
        engine::EngineOptions o;
        o.app.persistentDataPath = _data.Path();
        o.app.streamingAssetsPath = _assets;
        o.device = _device;
        _engine = std::make_unique<engine::Engine>(o);
    }

private:
    testing_support::TempDir _data;
    std::filesystem::path _assets;
    std::shared_ptr<engine::Device> _device;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace l10n_test
