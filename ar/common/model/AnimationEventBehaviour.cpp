/*
 * Carries out animation events by name: OnAnimationEvent picks the method, hands it the parameter
 * it takes, if any, and returns false for an unknown name. Sounds go to the shared SoundManager,
 * while speed and triggers go to the animators collected once in the constructor, so animators
 * added later are not reached.
 */
#include "ar/common/model/AnimationEventBehaviour.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "ui/SoundManager.h"

namespace vexo::common::model {

const std::int32_t AnimationEventBehaviour::Speed = engine::Animator::StringToHash("Speed");

namespace {
const std::int32_t kIdle = engine::Animator::StringToHash("Idle");
}

AnimationEventBehaviour::AnimationEventBehaviour(engine::SceneObject& owner) : Component(owner) {
    _animators = owner.GetComponentsInChildren<engine::Animator>(false);
}

void AnimationEventBehaviour::PlayChineseVoice() {
    ui::SoundManager::Instance().Play(chineseClip);
}

void AnimationEventBehaviour::PlayEnglishVoice() {
    ui::SoundManager::Instance().Play(englishClip);
}

void AnimationEventBehaviour::PlaySfx(int index) {
    // Tested before the cast, which would turn -1 into a huge index; an index past the end makes
    // at() throw the same exception type.
    if (index < 0) throw std::out_of_range("sfx index " + std::to_string(index) + " is below 0");
    ui::SoundManager::Instance().Play(sfxClips.at(static_cast<std::size_t>(index)));
}

void AnimationEventBehaviour::ChangeSpeed(float speed) {
    for (auto* animator : _animators) animator->SetFloat(Speed, speed);
}

void AnimationEventBehaviour::SetTrigger(const std::string& trigger) {
    for (auto* animator : _animators) {
        if (trigger.empty()) {
            animator->Play("Idle", 0);
            continue;
        }
        // An animator in another state skips the trigger, so it is not left set to fire later; an
        // empty trigger, handled above, starts Idle from any state.
        if (animator->GetCurrentAnimatorStateInfo(0).shortNameHash == kIdle) animator->SetTrigger(trigger);
    }
}

bool AnimationEventBehaviour::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string& f = event.functionName;
    if (f == "PlayChineseVoice")
        PlayChineseVoice();
    else if (f == "PlayEnglishVoice")
        PlayEnglishVoice();
    else if (f == "PlaySfx")
        PlaySfx(event.intParameter);
    else if (f == "ChangeSpeed")
        ChangeSpeed(event.floatParameter);
    else if (f == "SetTrigger")
        SetTrigger(event.stringParameter);
    else
        return false;
    return true;
}

}  // namespace vexo::common::model
