/*
 * Feeds one engine's touches to its recognisers from a single update callback. Instance attaches
 * the set to the current engine on first use; from then on OnUpdate builds a TouchFrame and passes
 * it to the recognisers in turn. They call back through landsOn, whose raycasts are shared by way
 * of _hits.
 */
#include "gestures/TouchGestures.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "gestures/GestureRecognizer.h"
#include "ui/Raycaster.h"

namespace gestures {

TouchGestures& TouchGestures::Instance() {
    engine::Engine& e = engine::Engine::Current();
    auto& set = e.Static<TouchGestures>();
    // Attaching once matters: a second callback would process the same touches twice in a frame.
    if (!set._engine) set.Attach(e);
    return set;
}

void TouchGestures::Attach(engine::Engine& engine) {
    _engine = &engine;
    engine.AddFrameCallback(engine::Phase::Update, [this] { OnUpdate(); });
}

void TouchGestures::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
    if (!gesture || Contains(*gesture)) return;
    _gestures.push_back(std::move(gesture));
}

void TouchGestures::RemoveGesture(const GestureRecognizer& gesture) {
    std::erase_if(_gestures, [&](const auto& g) { return g.get() == &gesture; });
}

bool TouchGestures::Contains(const GestureRecognizer& gesture) const {
    return std::any_of(_gestures.begin(), _gestures.end(),
                       [&](const auto& g) { return g.get() == &gesture; });
}

engine::SceneObject* TouchGestures::HitAt(const engine::Touch& touch) {
    // A touch that hit nothing is remembered too, as a null entry, so it is not cast again for the
    // next recogniser.
    for (const auto& [finger, hit] : _hits)
        if (finger == touch.fingerId) return hit.Get();
    engine::SceneObject* hit = ui::Raycaster::Raycast(*_engine, touch.position);
    _hits.emplace_back(touch.fingerId, hit);
    return hit;
}

void TouchGestures::OnUpdate() {
    const auto& touches = _engine->GetInput().Touches();
    // Hits hold for one frame, since objects move and a finger id may come back for another touch.
    _hits.clear();
    TouchFrame frame{touches, _engine->GetTime().unscaledTime(), _engine->GetScreen().Dpi(),
                     [this](const engine::Touch& t, const engine::SceneObject& view) {
                         const engine::SceneObject* hit = HitAt(t);
                         return hit && (hit == &view || hit->IsDescendantOf(view));
                     }};
    // A snapshot: state handlers may add or remove recognisers; one removed meanwhile is skipped.
    const auto snapshot = _gestures;
    // The snapshot's shared pointers also keep a recogniser alive when a handler removes it during
    // its own ProcessFrame.
    for (const auto& g : snapshot)
        if (Contains(*g)) g->ProcessFrame(frame);
}

}  // namespace gestures
