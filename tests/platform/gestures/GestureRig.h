#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "gestures/GestureRecognizer.h"
#include "gestures/TouchGestures.h"
#include "rx/Disposable.h"
#include "support/TestEngine.h"

namespace gestures_test {

// One recogniser in the active set of a test engine, its published states written down as they
// come, and touches queued the way the console's touch verb queues them (each applied at the
// start of the next frame, which runs).
template <typename G>
class Rig {
public:
    explicit Rig(testing_support::TestEngine& t) : _t(t) {
        gesture = std::make_shared<G>();
        gestures::TouchGestures::Instance().AddGesture(gesture);
        _subscription = gesture->StateUpdated().Subscribe([this](const gestures::GestureState& s) {
            states.push_back(gestures::ToString(s));
            if (onState) onState(s);
        });
    }
    ~Rig() { _subscription.Dispose(); }

    void Down(int id, glm::vec2 p) { Touch(id, engine::TouchPhase::Began, p); }
    void Move(int id, glm::vec2 p) { Touch(id, engine::TouchPhase::Moved, p); }
    void Up(int id, glm::vec2 p) { Touch(id, engine::TouchPhase::Ended, p); }
    // Queues without running a frame (several fingers in one frame).
    void Queue(int id, engine::TouchPhase phase, glm::vec2 p) { _t->GetInput().QueueTouch(id, phase, p); }
    void Frames(int n) { _t.Step(n); }

    std::shared_ptr<G> gesture;
    std::vector<std::string> states;
    std::function<void(gestures::GestureState)> onState;

private:
    void Touch(int id, engine::TouchPhase phase, glm::vec2 p) {
        Queue(id, phase, p);
        _t.Step();
    }
    testing_support::TestEngine& _t;
    rx::Disposable _subscription;
};

using States = std::vector<std::string>;

// One line of a touch script: down, move or up of a finger at a point, or a wait of some frames.
struct Step {
    char op;  // 'd', 'm', 'u', 'w'
    int id = 0;
    float x = 0, y = 0;
    int frames = 0;
};
inline Step D(int id, float x, float y) {
    return {'d', id, x, y};
}
inline Step M(int id, float x, float y) {
    return {'m', id, x, y};
}
inline Step U(int id, float x, float y) {
    return {'u', id, x, y};
}
inline Step W(int frames) {
    return {'w', 0, 0, 0, frames};
}

template <typename G>
void Play(Rig<G>& rig, const std::vector<Step>& script) {
    for (const auto& s : script) {
        switch (s.op) {
            case 'd':
                rig.Down(s.id, {s.x, s.y});
                break;
            case 'm':
                rig.Move(s.id, {s.x, s.y});
                break;
            case 'u':
                rig.Up(s.id, {s.x, s.y});
                break;
            default:
                rig.Frames(s.frames);
                break;
        }
    }
}

}  // namespace gestures_test
