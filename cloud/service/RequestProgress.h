#pragma once

#include <functional>
#include <memory>

#include "web/EngineWebClient.h"

namespace vexo::project::service {

// Feeds a progress reporter (0 to 1) from a web request: 0 when it is sent, the fractions the web
// layer reports while it runs (for a request with a body, half for sending it and half for the
// answer), and 1 once its answer is in. Equal values in a row are reported once.
class RequestProgress {
public:
    RequestProgress(std::function<void(float)> reporter, bool hasBody);

    void Sent() { Report(0); }
    void Answered() { Report(1); }
    // The web client's progress callback for the request (empty when there is no reporter).
    web::EngineWebClient::ProgressCallback Callback();

private:
    struct State {
        std::function<void(float)> reporter;
        bool hasBody = false;
        float last = -1;
    };
    void Report(float value) { Report(*_state, value); }
    static void Report(State& state, float value);

    std::shared_ptr<State> _state;
};

}  // namespace vexo::project::service
