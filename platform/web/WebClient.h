#pragma once

#include <memory>
#include <vector>

#include "web/Callbacks.h"
#include "web/CurlHandles.h"
#include "web/Request.h"
#include "web/RequestHandle.h"
#include "web/Response.h"

namespace web {

class Transfer;

// Web requests on libcurl's multi interface, driven by the caller: nothing happens between
// calls to Poll, and every callback is called from inside Poll on the polling (main) thread.
// Callbacks may send new requests and abort any request; they must not destroy the client.
class WebClient {
public:
    WebClient();
    // Stops every pending request; no callback is called for them.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a request. Its callbacks run from a later Poll, never from inside Send. A request
    // that cannot be set up completes with a DataProcessingError in the next Poll.
    std::shared_ptr<RequestHandle> Send(Request request, Callbacks callbacks = {});

    // Does not block: moves every transfer on, then reports progress that changed and delivers
    // the completions of the requests done by now. A request that finishes or is aborted during
    // these callbacks is delivered by the next Poll.
    void Poll();
    // True while some request has not had its completion delivered.
    bool HasPending() const;
    // Blocks until a transfer has something to do, at most `maxMs` milliseconds; returns at once
    // when nothing is pending or a completion awaits delivery. For the host's pacing only.
    void WaitForActivity(int maxMs);

private:
    CurlMulti _multi;
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace web
