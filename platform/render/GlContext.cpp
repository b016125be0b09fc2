/*
 * Sets up windowless OpenGL ES 3 contexts on one EGL display shared by the process. SharedDisplay
 * opens the display on first use and records either the handle or the failure text; each GlContext
 * then creates its own context on it and makes it current. After another context has been current
 * on the thread, MakeCurrent must run before GL calls meant for this one. The destructor leaves
 * the display initialised, since other contexts may be using it.
 */
#include "render/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <mutex>

#include "render/RenderUnavailableError.h"

namespace render {
namespace {

// Formats the low 16 bits as four digits, highest first: 0x3008 is taken apart by shifts of 12, 8,
// 4 and 0.
std::string Hex(EGLint code) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(code >> shift) & 0xf];
    return out;
}

[[noreturn]] void Fail(const std::string& step) {
    throw RenderUnavailableError("OpenGL ES is not available: " + step + " failed (EGL error " +
                                 Hex(eglGetError()) + ")");
}

// The surfaceless display, initialised once per process; what failed is remembered, so that
// every engine reports it the same way without trying again.
struct Display {
    EGLDisplay display = EGL_NO_DISPLAY;
    std::string failure;
};

const Display& SharedDisplay() {
    static Display shared;
    static std::once_flag once;
    // The failure is caught inside the lambda because an exception leaving call_once would leave
    // the flag unset, and the next caller would run the whole setup again.
    std::call_once(once, [] {
        try {
            // Without a display this asks for client extensions; EGL returns null if it does not
            // support that query.
            const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
            if (!extensions) Fail("querying the client extensions");
            const std::string list = extensions;
            if (list.find("EGL_MESA_platform_surfaceless") == std::string::npos)
                throw RenderUnavailableError(
                    "OpenGL ES is not available: EGL has no surfaceless platform "
                    "(EGL_MESA_platform_surfaceless)");
            // An extension function has to be looked up at run time, and only after its platform
            // is known to be present.
            auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
                eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (!getPlatformDisplay) Fail("finding eglGetPlatformDisplayEXT");
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display == EGL_NO_DISPLAY) Fail("opening the surfaceless display");
            EGLint major = 0, minor = 0;
            if (!eglInitialize(display, &major, &minor)) Fail("initialising the surfaceless display");
            // Stored only once initialisation has succeeded, so an empty failure text goes with a
            // usable display.
            shared.display = display;
        } catch (const RenderUnavailableError& e) {
            shared.failure = e.what();
        }
    });
    return shared;
}

}  // namespace

struct GlContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

GlContext::GlContext() : _egl(std::make_unique<Egl>()) {
    const Display& shared = SharedDisplay();
    if (!shared.failure.empty()) throw RenderUnavailableError(shared.failure);
    _egl->display = shared.display;
    // The bound API is per-thread state and decides which kind of context eglCreateContext makes.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) Fail("choosing the OpenGL ES API");
    // Surfaceless drawing needs no configuration: every picture is a framebuffer object.
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    _egl->context = eglCreateContext(_egl->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (_egl->context == EGL_NO_CONTEXT) Fail("making an OpenGL ES 3 context");
    if (!eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _egl->context)) {
        // The destructor does not run when a constructor throws, and Egl holds plain handles, so
        // the context is destroyed by hand.
        eglDestroyContext(_egl->display, _egl->context);
        Fail("making the context current");
    }
    // glGetString needs a current context, so the name is read last.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _rendererName = name ? name : "";
}

GlContext::~GlContext() {
    // EGL defers destroying a context that is still current, so it is released first. Another
    // context that is current on this thread stays so.
    if (eglGetCurrentContext() == _egl->context)
        eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_egl->display, _egl->context);
}

void GlContext::MakeCurrent() {
    if (eglGetCurrentContext() == _egl->context) return;
    if (!eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _egl->context))
        Fail("making the context current");
}

}  // namespace render
