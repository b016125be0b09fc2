#pragma once

namespace web {

// Initialises libcurl once for the process, on first use (cleaned up at exit). Main thread only.
void EnsureCurlGlobal();

}  // namespace web
