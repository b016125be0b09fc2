/*
 * Turns the pointer by handing one of four preset angles to a shared tween, while Start sets its
 * angle at once.
 */
#include "scenes/home/component/PointerBehaviour.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tweening.h"

namespace vexo::scene::home::component {

void PointerBehaviour::Start() {
    GetTransform().SetLocalEulerAngles({0, 0, noneAngle});
}

void PointerBehaviour::SetPointerToNone() {
    TweenRotate(noneAngle);
}

void PointerBehaviour::SetPointerToLanguage() {
    TweenRotate(languageAngle);
}

void PointerBehaviour::SetPointerToGuide() {
    TweenRotate(guideAngle);
}

void PointerBehaviour::SetPointerToLogin() {
    TweenRotate(loginAngle);
}

void PointerBehaviour::TweenRotate(float angle) {
    // The target is an absolute angle, so the calls need no particular order.
    tween::LocalRotate(GameObject(), glm::vec3(0, 0, angle), duration).SetEase(tween::Ease::OutBack);
}

}  // namespace vexo::scene::home::component
