#include "cloud/service/RequestProgress.h"

#include <algorithm>

namespace vexo::project::service {

RequestProgress::RequestProgress(std::function<void(float)> reporter, bool hasBody)
    : _state(std::make_shared<State>(State{std::move(reporter), hasBody, -1})) {}

web::EngineWebClient::ProgressCallback RequestProgress::Callback() {
    if (!_state->reporter) return {};
    return [state = _state](double up, double down) {
        const double fraction = state->hasBody ? 0.5 * up + 0.5 * down : down;
        Report(*state, static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
    };
}

void RequestProgress::Report(State& state, float value) {
    if (!state.reporter || value == state.last) return;
    state.last = value;
    state.reporter(value);
}

}  // namespace vexo::project::service
