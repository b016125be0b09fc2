#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/AppInstance.h"
#include "app/HostOptions.h"
#include "engine/Engine.h"

namespace stub {
class StubServer;
}

namespace app {

// Runs the app for the console: makes the engine on the simulated device, steps its frames
// (virtual time, paced by real time only while external work is pending or with --realtime),
// restarts it as a user reopening the app would, and suspends it.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    void Boot();
    void Restart();
    void Shutdown();

    engine::Engine& Engine() { return *_engine; }
    AppInstance& App() { return *_app; }
    engine::Device& Device() { return *_device; }
    const HostOptions& Options() const { return _options; }

    void RunFrame();
    void RunFrames(int n);
    // While suspended only the wall clock moves.
    void RunSeconds(double seconds);
    bool QuitRequested() const { return _engine && _engine->App().IsQuitRequested(); }

    bool Paused() const { return _paused; }
    void SetPaused(bool paused);

    // Seeds the random source of this engine and of every engine a restart makes.
    void SetSeed(std::uint64_t seed);

    // The loopback stand-in servers started by --stub (null without it). They belong to the host,
    // so their accounts, faults and stored files carry over a restart.
    stub::StubServer* Stub() { return _stub.get(); }

private:
    void Pace();
    void PointAppAtStub();
    HostOptions _options;
    std::shared_ptr<engine::Device> _device;
    std::unique_ptr<stub::StubServer> _stub;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<AppInstance> _app;
    bool _paused = false;
    bool _pacing = false;
    std::chrono::steady_clock::time_point _realAnchor;
    double _virtualAnchor = 0;
};

}  // namespace app
