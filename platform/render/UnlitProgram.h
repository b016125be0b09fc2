#pragma once

#include <glm/glm.hpp>

#include "render/GlHandle.h"

namespace render {

// The one shader the world is drawn with: positions through a model-view-projection matrix,
// texture coordinates scaled and offset, the texture's colour times a tint. Attribute 0 is the
// position, 1 the texture coordinate; the texture is unit 0.
class UnlitProgram {
public:
    static constexpr GLuint PositionAttribute = 0;
    static constexpr GLuint UvAttribute = 1;

    // Throws RenderUnavailableError when the driver cannot build it.
    UnlitProgram();

    void Use() const;
    void SetMatrix(const glm::mat4& modelViewProjection) const;
    void SetTint(glm::vec4 color) const;
    // (scale x, scale y, offset x, offset y)
    void SetUvTransform(glm::vec4 scaleOffset) const;

private:
    GlProgramName _program;
    GLint _matrix = -1;
    GLint _tint = -1;
    GLint _uvTransform = -1;
};

}  // namespace render
