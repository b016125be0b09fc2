/*
 * Builds an offscreen framebuffer from a colour texture and an optional depth renderbuffer, checks
 * it and clears it. Construction changes GL state: the new framebuffer and texture stay bound, the
 * scissor test stays off and the clear values are replaced.
 */
#include "render/GlTarget.h"

#include <string>

#include "render/RenderUnavailableError.h"

namespace render {

GlTarget::GlTarget(int width, int height, bool rgb, bool depth) : _width(width), _height(height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    // Each name goes into its handle at once, so the throw below frees whatever was made.
    _color = GlTexture(name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, rgb ? GL_RGB8 : GL_RGBA8, width, height);
    // The texture has a single level, and the default minifying filter expects mipmaps; without
    // this it would be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &name);
    _framebuffer = GlFramebuffer(name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Get(), 0);
    if (depth) {
        glGenRenderbuffers(1, &name);
        _depth = GlRenderbuffer(name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, name);
    }
    // Completeness depends on the attachments, so it is checked after the last one.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw RenderUnavailableError("the driver cannot draw into a " + std::to_string(width) + " x " +
                                     std::to_string(height) + " picture (framebuffer status " +
                                     std::to_string(status) + ")");
    // A new picture is transparent black.
    glClearColor(0, 0, 0, 0);
    // 1 is the far end of the depth range, so under the usual less-than test anything nearer
    // passes.
    glClearDepthf(1);
    // An enabled scissor test would confine the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
}

}  // namespace render
