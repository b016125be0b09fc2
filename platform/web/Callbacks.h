#pragma once

#include <functional>

#include "web/Response.h"

namespace web {

// What a request reports back. Both are called from WebClient::Poll on the thread that polls;
// either may be empty.
struct Callbacks {
    // Exactly once per request (unless the client is destroyed first), after the final progress.
    std::function<void(const Response&)> onComplete;
    // When either fraction (0..1) changed since the last call.
    std::function<void(double uploadProgress, double downloadProgress)> onProgress;
};

}  // namespace web
