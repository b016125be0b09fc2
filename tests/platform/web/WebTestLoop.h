#pragma once

#include <functional>
#include <optional>

#include "web/Response.h"
#include "web/WebClient.h"

namespace web_test {

// Polls the client until `done` holds, waiting for socket activity between polls; gives up
// after a bounded number of rounds. Returns whether `done` came true.
inline bool PollUntil(web::WebClient& client, const std::function<bool()>& done, int maxRounds = 1000) {
    for (int round = 0; round < maxRounds; ++round) {
        client.Poll();
        if (done()) return true;
        client.WaitForActivity(20);
    }
    return done();
}

// Records what a request's callbacks report.
struct Outcome {
    std::optional<web::Response> response;
    int completions = 0;

    web::Callbacks Callbacks() {
        return {[this](const web::Response& r) {
                    response = r;
                    ++completions;
                },
                {}};
    }
};

// Sends `request` and polls until it completes; the response, or nullopt when it never did.
inline std::optional<web::Response> Fetch(web::WebClient& client, web::Request request) {
    Outcome outcome;
    client.Send(std::move(request), outcome.Callbacks());
    PollUntil(client, [&] { return outcome.completions > 0; });
    return outcome.response;
}

}  // namespace web_test
