#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Texture.h"

namespace engine {

// How a renderer's surface looks: a main texture (a Texture2D or a RenderTexture; none samples
// white) tinted by a colour, with a scale and offset applied to the texture coordinates, drawn
// in the order of its render queue. Queues up to 2500 draw opaque, with depth writes, in queue
// order; later queues blend by their alpha, back to front, without writing depth.
//
// Several renderers can share one material; a renderer's own instance (Renderer::Materials) is a
// copy named after its source with the suffix InstanceSuffix.
class Material : public Object {
public:
    static constexpr const char* InstanceSuffix = " (Instance)";
    static constexpr int BackgroundQueue = 1000;
    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    explicit Material(std::string name = {});
    // A copy of every property of `source` under another name.
    Material(const Material& source, std::string name);
    static std::shared_ptr<Material> Create(std::string name = {});

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _mainTexture = std::move(texture); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    glm::vec2 MainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(glm::vec2 scale) { _mainTextureScale = scale; }
    glm::vec2 MainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(glm::vec2 offset) { _mainTextureOffset = offset; }
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    bool IsTransparent() const { return _renderQueue > 2500; }

private:
    std::string _name;
    std::shared_ptr<Texture> _mainTexture;
    glm::vec4 _color{1, 1, 1, 1};
    glm::vec2 _mainTextureScale{1, 1};
    glm::vec2 _mainTextureOffset{0, 0};
    int _renderQueue = GeometryQueue;
};

}  // namespace engine
