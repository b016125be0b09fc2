#pragma once

#include "engine/Object.h"
#include "media/common/animation/FrameAnimation.h"
#include "ui/Image.h"

namespace vexo::common {

// A frame animator drawing on the UI image of its object (AnimationImage, AnimationUi).
class ImageFrameAnimation : public FrameAnimation {
protected:
    explicit ImageFrameAnimation(engine::SceneObject& owner) : FrameAnimation(owner) {}

    void FindTarget() override;
    bool HasTarget() const override { return static_cast<bool>(_image); }
    void ShowFrame(const std::shared_ptr<engine::Sprite>& sprite) override { _image->SetSprite(sprite); }

private:
    engine::Ref<ui::Image> _image;
};

}  // namespace vexo::common
