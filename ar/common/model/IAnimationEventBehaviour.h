#pragma once

#include <string>

namespace vexo::common::model {

// A model's animations and narration, driven by triggers.
class IAnimationEventBehaviour {
public:
    virtual ~IAnimationEventBehaviour() = default;
    virtual void PlayChineseVoice() = 0;
    virtual void PlayEnglishVoice() = 0;
    virtual void PlaySfx(int index) = 0;
    virtual void ChangeSpeed(float speed) = 0;
    virtual void SetTrigger(const std::string& trigger) = 0;
};

}  // namespace vexo::common::model
