#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
struct Touch;
}  // namespace engine

namespace gestures {

class GestureRecognizer;

// The active set of touch-gesture recognisers of one engine. Each frame, in the update phase
// (after the components' updates), it hands the engine's touches to every recogniser in the set,
// in the order they were added. A touch lands on a view when what lies on top under the point
// where it began, a UI element first, is the view or an object below it.
class TouchGestures {
public:
    static TouchGestures& Instance();

    // Adding a recogniser twice keeps it once; removing one that is not in the set does nothing.
    // The set holds its recognisers until they are removed.
    void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
    void RemoveGesture(const GestureRecognizer& gesture);
    bool Contains(const GestureRecognizer& gesture) const;
    int Count() const { return static_cast<int>(_gestures.size()); }

private:
    void Attach(engine::Engine& engine);
    void OnUpdate();
    // What lies on top where `touch` is, found once a frame per touch.
    engine::SceneObject* HitAt(const engine::Touch& touch);

    engine::Engine* _engine = nullptr;
    std::vector<std::shared_ptr<GestureRecognizer>> _gestures;
    std::vector<std::pair<int, engine::Ref<engine::SceneObject>>> _hits;
};

}  // namespace gestures
