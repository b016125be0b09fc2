#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "tween/Sequence.h"
#include "ui/Image.h"

namespace vexo::scene::record::component {

// The 3-2-1 of a countdown. The three digit images pop up one after the other (each grows with
// an overshoot and shrinks away): 3 from 0.0 s to 1.2 s, 2 from 1.2 s to 2.2 s, 1 from 2.2 s to
// 3.2 s. At 3.2 s the nearest animated view on the component's object or among its parents (a
// UIView or a UIPopup) is hidden, animated; what follows that hide is up to the view's owner (a
// popup leaves the popup stack, raises its hide-finished event and is destroyed).
//
// Every enable plays the countdown from its start (so a view or popup that carries it counts
// down each time it is shown); every disable puts it back at its start, all digits at scale 0.
// Scene data decides which views carry it: the record scene's and the greeting card's
// "Countdown" popup, and the show scene's capture countdown view.
class Countdown : public engine::Component {
public:
    static constexpr double Seconds = 3.2;

    // `num3`, `num2` and `num1`: the digits' images (usually children of the component's object).
    // They are set to scale 0 at once.
    Countdown(engine::SceneObject& owner, ui::Image& num3, ui::Image& num2, ui::Image& num1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HideView();

    engine::Ref<ui::Image> _num3;
    engine::Ref<ui::Image> _num2;
    engine::Ref<ui::Image> _num1;
    // Built once and kept when it has finished, so it can be played again.
    tween::Sequence _sequence;
};

}  // namespace vexo::scene::record::component
