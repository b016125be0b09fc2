/*
 * Compiles and links the GLSL ES 3.00 program of the world pass and wraps its uniforms. The
 * constructor does all the work that can fail, so a constructed object is ready to draw with. The
 * setters write to whichever program is in use, so Use comes before them.
 */
#include "render/UnlitProgram.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "render/RenderUnavailableError.h"

namespace render {
namespace {

// The version directive has to be the very first text of the source, hence no line break after the
// opening parenthesis. A uUvTransform of (0.5, 1, 0.5, 0) maps u from 0..1 to 0.5..1, the right
// half of the texture.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
uniform vec4 uUvTransform;
out vec2 vUv;
void main() {
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uTint;
in vec2 vUv;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * uTint;
}
)";

GlShader Compile(GLenum kind, const char* source) {
    GlShader shader(glCreateShader(kind));
    glShaderSource(shader.Get(), 1, &source, nullptr);
    glCompileShader(shader.Get());
    GLint ok = 0;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    // A failed compile raises no GL error of its own; the status has to be asked for.
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader.Get(), sizeof log, nullptr, log);
        throw RenderUnavailableError(std::string("the driver cannot compile the world shader: ") + log);
    }
    return shader;
}

}  // namespace

UnlitProgram::UnlitProgram() {
    const GlShader vertex = Compile(GL_VERTEX_SHADER, kVertex);
    const GlShader fragment = Compile(GL_FRAGMENT_SHADER, kFragment);
    _program = GlProgramName(glCreateProgram());
    glAttachShader(_program.Get(), vertex.Get());
    glAttachShader(_program.Get(), fragment.Get());
    glLinkProgram(_program.Get());
    GLint ok = 0;
    glGetProgramiv(_program.Get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetProgramInfoLog(_program.Get(), sizeof log, nullptr, log);
        throw RenderUnavailableError(std::string("the driver cannot link the world shader: ") + log);
    }
    // Locations exist only after a successful link, so they are looked up here and kept, sparing a
    // lookup by name for each draw.
    _matrix = glGetUniformLocation(_program.Get(), "uMatrix");
    _tint = glGetUniformLocation(_program.Get(), "uTint");
    _uvTransform = glGetUniformLocation(_program.Get(), "uUvTransform");
    // glUniform1i acts on the program in use, so it is bound first. The sampler's unit stays set
    // in the program and need not be repeated. The program is left in use.
    glUseProgram(_program.Get());
    glUniform1i(glGetUniformLocation(_program.Get(), "uTexture"), 0);
}

void UnlitProgram::Use() const {
    glUseProgram(_program.Get());
}

void UnlitProgram::SetMatrix(const glm::mat4& modelViewProjection) const {
    glUniformMatrix4fv(_matrix, 1, GL_FALSE, glm::value_ptr(modelViewProjection));
}

void UnlitProgram::SetTint(glm::vec4 color) const {
    glUniform4fv(_tint, 1, glm::value_ptr(color));
}

void UnlitProgram::SetUvTransform(glm::vec4 scaleOffset) const {
    glUniform4fv(_uvTransform, 1, glm::value_ptr(scaleOffset));
}

}  // namespace render
