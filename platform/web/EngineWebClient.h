#pragma once

#include <functional>
#include <memory>

#include "engine/EngineTypes.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"
#include "web/Request.h"
#include "web/Response.h"
#include "web/WebClient.h"

namespace web {

// The web client of one engine. It is polled in the input phase of every frame, and the engine
// counts its pending requests as external work, so the host paces virtual time while a request
// runs and tests step frames until it is done.
class EngineWebClient {
public:
    using ProgressCallback = std::function<void(double uploadProgress, double downloadProgress)>;

    explicit EngineWebClient(engine::Engine& engine);
    ~EngineWebClient();
    EngineWebClient(const EngineWebClient&) = delete;
    EngineWebClient& operator=(const EngineWebClient&) = delete;

    // The client of `engine`, made on first use; it goes with the engine.
    static EngineWebClient& Of(engine::Engine& engine);
    static EngineWebClient& Current();

    // Sends `request` when the task starts and finishes with its response, whatever the result:
    // HTTP and transport errors are values for the caller to judge (Response::IsSuccess). The
    // task resumes on the main thread. Cancelling `token` aborts the request and the task fails
    // with tasks::OperationCanceledError; so does starting it with a cancelled token, which sends
    // nothing. Destroying the task while it waits aborts the request. `onProgress` is called
    // from the frame loop whenever a fraction changed.
    tasks::Task<Response> Send(Request request, tasks::CancellationToken token = {},
                               ProgressCallback onProgress = {});

    // The underlying client, for callers that want its callbacks; it is polled by this.
    WebClient& Client() { return *_client; }
    bool HasPending() const { return _client->HasPending(); }

private:
    engine::Engine& _engine;
    std::shared_ptr<WebClient> _client;
    engine::CallbackId _poll = 0;
};

}  // namespace web
