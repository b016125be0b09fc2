/*
 * Gives the locked presenter access to the parameters component of the time text, with no logic of
 * its own.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "l10n/LocalizationParamsManager.h"

namespace vexo::scene::Locked {

// The locked scene's view: the remaining-time text.
class LockedSceneView : public engine::Component {
public:
    LockedSceneView(engine::SceneObject& owner, l10n::LocalizationParamsManager& paramsManager)
        : Component(owner), localizationParamsManager(paramsManager) {}

    // Refers to a component that BuildLockedScene puts on the "Time" object, not on this view's
    // own object.
    engine::Ref<l10n::LocalizationParamsManager> localizationParamsManager;
};

}  // namespace vexo::scene::Locked
