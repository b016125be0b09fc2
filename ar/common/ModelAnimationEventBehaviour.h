#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "rx/Disposable.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace gestures {
class TapGestureRecognizer;
}

namespace vexo::common {

// A model that plays its "Play" animation when it is tapped (a tap recogniser restricted to its
// own object), unless the animation still runs or a sound plays; with tapRepeat off taps do
// nothing. While enabled its box collider takes touches and interactableObject is shown.
class ModelAnimationEventBehaviour : public engine::Component {
public:
    explicit ModelAnimationEventBehaviour(engine::SceneObject& owner,
                                          engine::SceneObject* interactable = nullptr)
        : Component(owner), interactableObject(interactable) {}

    void Play();
    void PlayAnimation();
    // What animation events may call; they do nothing.
    void PlayChinese() {}
    void PlayEnglish() {}
    void PlaySfx(int /*index*/) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    bool tapRepeat = true;
    std::shared_ptr<engine::AudioClip> chineseClip;
    std::shared_ptr<engine::AudioClip> englishClip;
    std::vector<std::shared_ptr<engine::AudioClip>> sfxClips;
    engine::Ref<engine::SceneObject> interactableObject;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::AudioSource> _audio;
    std::shared_ptr<gestures::TapGestureRecognizer> _tapGesture;
    rx::Disposable _tap;
    bool _soundPlaying = false;
};

}  // namespace vexo::common
