/*
 * Gives OpenGL object names single-owner, move-only semantics. The deleting function is a template
 * argument, so a handle stores just the name and handles of different object kinds are distinct
 * types that cannot be mixed up. The name 0 means that nothing is owned.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace render {

// Owns one OpenGL object name and deletes it with `Delete` (the context must be current then).
template <void (*Delete)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint name) : _name(name) {}
    ~GlHandle() { Reset(); }
    // The source is left with 0, so its destructor deletes nothing.
    GlHandle(GlHandle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this test a self-move would delete the object that the handle is meant to keep.
        if (this != &other) {
            Reset();
            _name = std::exchange(other._name, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint Get() const { return _name; }
    explicit operator bool() const { return _name != 0; }
    void Reset() {
        if (_name) Delete(_name);
        _name = 0;
    }

private:
    GLuint _name = 0;
};

namespace gl {
// The wrappers adapt GL's count-and-pointer calls to the one-name signature that GlHandle expects.
inline void DeleteTexture(GLuint n) {
    glDeleteTextures(1, &n);
}
inline void DeleteBuffer(GLuint n) {
    glDeleteBuffers(1, &n);
}
inline void DeleteFramebuffer(GLuint n) {
    glDeleteFramebuffers(1, &n);
}
inline void DeleteRenderbuffer(GLuint n) {
    glDeleteRenderbuffers(1, &n);
}
inline void DeleteVertexArray(GLuint n) {
    glDeleteVertexArrays(1, &n);
}
inline void DeleteProgram(GLuint n) {
    glDeleteProgram(n);
}
// GL keeps a deleted shader alive while it is attached to a program, so its handle may go once it
// is attached.
inline void DeleteShader(GLuint n) {
    glDeleteShader(n);
}
}  // namespace gl

using GlTexture = GlHandle<gl::DeleteTexture>;
using GlBuffer = GlHandle<gl::DeleteBuffer>;
using GlFramebuffer = GlHandle<gl::DeleteFramebuffer>;
using GlRenderbuffer = GlHandle<gl::DeleteRenderbuffer>;
using GlVertexArray = GlHandle<gl::DeleteVertexArray>;
using GlProgramName = GlHandle<gl::DeleteProgram>;
using GlShader = GlHandle<gl::DeleteShader>;

}  // namespace render
