#include "web/EngineWebClient.h"

#include <optional>
#include <utility>

#include "rx/Subject.h"
#include "tasks/CancellationRegistration.h"
#include "tasks/OperationCanceledError.h"
#include "tasks/RxBridge.h"

namespace web {
namespace {

// The per-engine slot: the client is made with its engine, which Engine::Static cannot pass.
struct Slot {
    std::unique_ptr<EngineWebClient> client;
};

// Aborts a request whose waiting frame goes away before it completes (Abort does nothing to a
// request that is done).
class AbortOnExit {
public:
    explicit AbortOnExit(std::shared_ptr<RequestHandle> handle) : _handle(std::move(handle)) {}
    ~AbortOnExit() { _handle->Abort(); }
    AbortOnExit(const AbortOnExit&) = delete;
    AbortOnExit& operator=(const AbortOnExit&) = delete;
    const std::shared_ptr<RequestHandle>& Handle() const { return _handle; }

private:
    std::shared_ptr<RequestHandle> _handle;
};

}  // namespace

EngineWebClient::EngineWebClient(engine::Engine& engine)
    : _engine(engine), _client(std::make_shared<WebClient>()) {
    const std::weak_ptr<WebClient> weak = _client;
    _poll = _engine.AddFrameCallback(engine::Phase::Input, [weak] {
        if (const auto client = weak.lock()) client->Poll();
    });
    _engine.AddExternalWorkProbe([weak] {
        const auto client = weak.lock();
        return client && client->HasPending();
    });
}

EngineWebClient::~EngineWebClient() {
    _engine.RemoveFrameCallback(_poll);
}

EngineWebClient& EngineWebClient::Of(engine::Engine& engine) {
    auto& slot = engine.Static<Slot>();
    if (!slot.client) slot.client = std::make_unique<EngineWebClient>(engine);
    return *slot.client;
}

EngineWebClient& EngineWebClient::Current() {
    return Of(engine::Engine::Current());
}

tasks::Task<Response> EngineWebClient::Send(Request request, tasks::CancellationToken token,
                                            ProgressCallback onProgress) {
    token.ThrowIfCancellationRequested();
    const rx::Subject<Response> completed;
    Callbacks callbacks;
    callbacks.onComplete = [completed](const Response& response) { completed.OnNext(response); };
    callbacks.onProgress = std::move(onProgress);
    const AbortOnExit sent(_client->Send(std::move(request), std::move(callbacks)));
    const tasks::CancellationRegistration registration =
        token.Register([handle = sent.Handle()] { handle->Abort(); });
    // The wait subscribes as it is awaited, before control goes back to the frame loop, so no
    // Poll can deliver the completion ahead of it.
    auto wait = tasks::ToTask(completed.AsObservable());
    Response response = co_await std::move(wait);
    if (response.result == Result::Aborted && token.IsCancellationRequested())
        throw tasks::OperationCanceledError();
    co_return response;
}

}  // namespace web
