#pragma once

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "media/common/animation/FrameAnimation.h"

namespace vexo::common {

// A frame animator drawing on the sprite renderer of its object; Animation2DManager drives it
// by name.
class Animation2D : public FrameAnimation {
public:
    explicit Animation2D(engine::SceneObject& owner) : FrameAnimation(owner) {}

protected:
    void FindTarget() override;
    bool HasTarget() const override { return static_cast<bool>(_renderer); }
    void ShowFrame(const std::shared_ptr<engine::Sprite>& sprite) override { _renderer->SetSprite(sprite); }

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace vexo::common
