#pragma once

#include <utility>

#include "tools/stub-server/StubServer.h"

namespace testing_support {

// The loopback stand-in, listening on a free port of 127.0.0.1 from construction; it stops when
// destroyed.
struct StartedStub : stub::StubServer {
    explicit StartedStub(Options options = {}) : StubServer(std::move(options)) { Start(); }
};

}  // namespace testing_support
