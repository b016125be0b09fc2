#include "app/Host.h"

#include "app/AppInfo.h"
#include "cloud/service/CloudService.h"
#include "engine/MicrophoneFeed.h"
#include "l10n/DeviceLocale.h"

#include <malloc.h>

#include <thread>

#include "base/Log.h"
#include "base/Random.h"
#include "base/TimeSpan.h"
#include "tools/stub-server/StubServer.h"

namespace app {

namespace {

// Blocks from 1 MB up (a recording's samples, its WAV bytes, the encoder's buffers) are mapped
// from the system and given back to it when freed. The allocator would otherwise raise that
// bound to the largest block freed so far and serve recordings from its heap, where freed ones
// stay resident: a sitting that records page after page would hold every recording it made.
void KeepLargeBlocksMapped() {
    constexpr int kLargeBlock = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    ::mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

}  // namespace

Host::Host(HostOptions options) : _options(std::move(options)), _device(std::make_shared<engine::Device>()) {
    KeepLargeBlocksMapped();
    // The simulated phone as the options describe it; it carries over restarts.
    engine::MicrophoneFeed::Of(*_device).SetPresent(!_options.noMic);
    if (_options.lang) _device->State<l10n::DeviceLocale>().code = *_options.lang;
    if (_options.seed) _device->State<engine::RandomSeed>().value = *_options.seed;
    if (_options.stub) {
        _stub = std::make_unique<stub::StubServer>();
        _stub->Start();
    }
}

Host::~Host() {
    Shutdown();
}

void Host::Boot() {
    engine::EngineOptions eo;
    eo.app.platform = _options.platform;
    eo.app.debugBuild = _options.debugBuild;
    eo.app.persistentDataPath = _options.dataPath;
    eo.app.streamingAssetsPath = _options.assetsPath;
    ReadAppInfo(_options.assetsPath, eo.app);
    eo.screenWidth = _options.screenWidth;
    eo.screenHeight = _options.screenHeight;
    eo.fps = _options.fps;
    eo.device = _device;
    std::filesystem::create_directories(_options.dataPath);
    _engine = std::make_unique<engine::Engine>(eo);
    _paused = false;
    if (_stub) PointAppAtStub();
    _app = StartApp(*_engine, _options);
}

void Host::PointAppAtStub() {
    // Both regions go to the stand-in, whose clients are those the app's settings name (the
    // secrets may come from the environment).
    using vexo::project::service::CloudService;
    CloudService::PointDomainsAt(_stub->BaseUrl());
    for (const auto& domain : CloudService::Domains()) _stub->AddClient(domain.Id, domain.Secret);
}

void Host::Shutdown() {
    if (!_engine) return;
    _engine->Shutdown();
    _app.reset();
    _engine.reset();
}

void Host::Restart() {
    Shutdown();
    Boot();
}

void Host::Pace() {
    const bool pending = _engine->ExternalWorkPending();
    const auto now = std::chrono::steady_clock::now();
    const double virtualNow = _engine->GetTime().unscaledTime();
    if (!_options.realtime && !pending) {
        _pacing = false;
        return;
    }
    if (!_pacing) {
        _pacing = true;
        _realAnchor = now;
        _virtualAnchor = virtualNow;
        return;
    }
    // Keep virtual time from running ahead of real time: sleep out the time left, waking for a
    // worker's new result (results that wait already do not shorten the wait).
    const auto deadline = _realAnchor + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(virtualNow - _virtualAnchor));
    while (std::chrono::steady_clock::now() < deadline) {
        if (_options.realtime && !_engine->ExternalWorkPending()) {
            std::this_thread::sleep_until(deadline);
            break;
        }
        _engine->WaitForNewWorkerResult(deadline);
    }
}

void Host::RunFrame() {
    if (_paused) {
        _device->Clock().Advance(base::TimeSpan::FromSeconds(_engine->FrameLength()));
        return;
    }
    Pace();
    _engine->Step();
}

void Host::RunFrames(int n) {
    for (int i = 0; i < n && !QuitRequested(); ++i) RunFrame();
}

void Host::RunSeconds(double seconds) {
    if (_paused) {
        _device->Clock().Advance(base::TimeSpan::FromSeconds(seconds));
        return;
    }
    const double end = _engine->GetTime().unscaledTime() + seconds - 1e-9;
    while (_engine->GetTime().unscaledTime() < end && !QuitRequested()) RunFrame();
}

void Host::SetPaused(bool paused) {
    if (paused == _paused) return;
    if (paused) {
        // The pause event is delivered in one last frame; then the frame clock stands still.
        _engine->QueuePause(true);
        _engine->Step();
        _paused = true;
    } else {
        _paused = false;
        _engine->QueuePause(false);
        RunFrame();
    }
}

void Host::SetSeed(std::uint64_t seed) {
    _device->State<engine::RandomSeed>().value = seed;
    if (_engine) _engine->Random().Seed(seed);
}

}  // namespace app
