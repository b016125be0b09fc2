#pragma once

#include "engine/Object.h"

namespace engine {

// What a material can show: a picture in memory (Texture2D) or one the renderer draws into
// (RenderTexture).
class Texture : public Object {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

}  // namespace engine
