#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineTypes.h"
#include "engine/Object.h"

namespace ui {

// Drives view animations in the engine's tweens phase (one per engine). An animation added
// during a frame first advances in the next frame.
class ViewAnimator {
public:
    // Returns whether to go on; receives the frame's unscaled delta time.
    using Step = std::function<bool(double dt)>;

    static ViewAnimator& Instance();

    // Runs `step` each frame until it returns false or `owner` is gone.
    void Run(engine::Ref<engine::Component> owner, Step step);
    std::size_t Running() const { return _running.size(); }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        Step step;
        long addedFrame;
    };
    void Attach(engine::Engine& engine);
    void Advance();

    engine::Engine* _engine = nullptr;
    std::vector<Entry> _running;
};

}  // namespace ui
