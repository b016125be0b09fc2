#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tracking {

// The AR engine of the current app run (per engine). It does not start with the app: the app
// asks for it once (Initialize). Within a scene it reports two moments to its handlers:
// initialised (the engine is initialised and the scene's AR camera has come up) and started (the
// camera's tracking runs). A handler registered after its moment in the current scene is called
// at once, during the registration. When the scene's AR camera goes, the engine forgets both
// moments, so the next AR scene reports them again.
class ArEngine {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint64_t;

    static ArEngine& Current();

    // Initialises the engine; later calls do nothing. When an AR camera is already up, the
    // initialised and started moments follow at once.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // Whether the initialised and started moments have happened in the current scene.
    bool HasReportedInitialized() const { return _reportedInitialized; }
    bool HasStarted() const { return _started; }

    HandlerId RegisterInitializedHandler(Handler handler);
    HandlerId RegisterStartedHandler(Handler handler);
    // Unknown or already removed ids are ignored.
    void UnregisterHandler(HandlerId id);

    // The scene's AR camera reports that it has come up, and that it has gone.
    void CameraCreated();
    void CameraDestroyed();
    bool HasCamera() const { return _hasCamera; }

private:
    enum class Moment { Initialized, Started };
    struct Entry {
        HandlerId id;
        Moment moment;
        Handler handler;
    };

    HandlerId Register(Moment moment, Handler handler);
    void ReportIfReady();
    void Notify(Moment moment);

    bool _initialized = false;
    bool _hasCamera = false;
    bool _reportedInitialized = false;
    bool _started = false;
    HandlerId _nextId = 1;
    std::vector<Entry> _handlers;
};

}  // namespace tracking
