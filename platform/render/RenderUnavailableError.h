#pragma once

#include <stdexcept>

namespace render {

// Raised when no OpenGL ES 3 context can be made (no EGL, no driver, no surfaceless platform).
class RenderUnavailableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace render
