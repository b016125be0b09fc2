/*
 * Plays an animation when its object is tapped. Awake looks up the optional components, which
 * later methods test before use. Start registers the recogniser, whose tap goes through Play, the
 * guarded way, to PlayAnimation, which sets the trigger whatever state the animator is in.
 * OnDestroy undoes the registration.
 */
#include "ar/common/ModelAnimationEventBehaviour.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "gestures/GestureState.h"
#include "gestures/TapGestureRecognizer.h"
#include "gestures/TouchGestures.h"

namespace vexo::common {

void ModelAnimationEventBehaviour::Awake() {
    _animator = GameObject().GetComponent<engine::Animator>();
    _audio = GameObject().GetComponent<engine::AudioSource>();
    if (auto* audio = _audio.Get()) {
        audio->SetLoop(false);
        audio->SetPlayOnAwake(false);
    }
    _collider = GameObject().GetComponent<engine::BoxCollider>();
}

void ModelAnimationEventBehaviour::OnEnable() {
    if (auto* c = _collider.Get()) c->SetEnabled(true);
    _soundPlaying = false;
    if (auto* o = interactableObject.Get()) o->SetActive(true);
}

void ModelAnimationEventBehaviour::OnDisable() {
    if (auto* c = _collider.Get()) c->SetEnabled(false);
    if (auto* o = interactableObject.Get()) o->SetActive(false);
}

void ModelAnimationEventBehaviour::Start() {
    _tapGesture = std::make_shared<gestures::TapGestureRecognizer>();
    _tapGesture->SetPlatformSpecificView(&GameObject());
    _tapGesture->SetMinimumNumberOfTouchesToTrack(1);
    _tapGesture->SetNumberOfTapsRequired(1);
    gestures::TouchGestures::Instance().AddGesture(_tapGesture);
    engine::Ref<ModelAnimationEventBehaviour> self(this);
    _tap = _tapGesture->StateUpdated().Subscribe([self](const gestures::GestureState& s) {
        auto* me = self.Get();
        // The recogniser stays registered while the component is disabled, so the state is checked
        // at each tap.
        if (!me || !me->IsActiveAndEnabled() || s != gestures::GestureState::Ended) return;
        if (me->tapRepeat) me->Play();
    });
}

void ModelAnimationEventBehaviour::OnDestroy() {
    _tap.Dispose();
    // The removal is skipped when no engine is left or Start never ran.
    if (_tapGesture && engine::Engine::TryCurrent())
        gestures::TouchGestures::Instance().RemoveGesture(*_tapGesture);
}

void ModelAnimationEventBehaviour::Play() {
    if (auto* animator = _animator.Get()) {
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        // A tap at normalizedTime 0.4 is ignored, while at 1 or more the first pass is over and
        // the animation may start again. The animator needs a state and a trigger both named
        // "Play".
        if (info.IsName("Play") && info.normalizedTime < 1) return;
    }
    if (_soundPlaying) return;
    PlayAnimation();
}

void ModelAnimationEventBehaviour::PlayAnimation() {
    if (auto* animator = _animator.Get()) animator->SetTrigger("Play");
}

}  // namespace vexo::common
