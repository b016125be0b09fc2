#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ar/common/model/IAnimationEventBehaviour.h"
#include "engine/AnimationEvent.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace vexo::common::model {

// Plays a model's animations through its animators and its narration and effect sounds through
// the sound manager. The animators are those on its object and below it among the objects active
// when the component is made. Its operations are also the animation events of the animator on
// its own object ("PlayChineseVoice", "PlayEnglishVoice", "PlaySfx" with an int, "ChangeSpeed"
// with a float, "SetTrigger" with a string).
class AnimationEventBehaviour : public engine::Component,
                                public IAnimationEventBehaviour,
                                public engine::IAnimationEventReceiver {
public:
    // The animator parameter that ChangeSpeed sets.
    static const std::int32_t Speed;

    explicit AnimationEventBehaviour(engine::SceneObject& owner);

    void PlayChineseVoice() override;
    void PlayEnglishVoice() override;
    // Throws std::out_of_range for an index outside sfxClips.
    void PlaySfx(int index) override;
    void ChangeSpeed(float speed) override;
    // The empty trigger switches every animator to "Idle" at once; any other is set only on the
    // animators that are in "Idle" now (asked for while a model still plays, it is dropped).
    void SetTrigger(const std::string& trigger) override;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    const std::vector<engine::Animator*>& Animators() const { return _animators; }

    std::shared_ptr<engine::AudioClip> chineseClip;
    std::shared_ptr<engine::AudioClip> englishClip;
    std::vector<std::shared_ptr<engine::AudioClip>> sfxClips;

private:
    std::vector<engine::Animator*> _animators;
};

}  // namespace vexo::common::model
