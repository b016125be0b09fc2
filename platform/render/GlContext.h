#pragma once

#include <memory>
#include <string>

namespace render {

// An OpenGL ES 3 context without a window: on Mesa's surfaceless EGL platform (llvmpipe when there
// is no GPU), drawing only into framebuffer objects. The EGL display is the process's, set up
// on first use and kept; each context is its own.
class GlContext {
public:
    // Throws RenderUnavailableError, naming the step that failed.
    GlContext();
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Makes this context the thread's current one (cheap when it already is).
    void MakeCurrent();
    // The driver's name, as "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& RendererName() const { return _rendererName; }

private:
    struct Egl;
    std::unique_ptr<Egl> _egl;
    std::string _rendererName;
};

}  // namespace render
