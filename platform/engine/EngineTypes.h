#pragma once

#include <cstdint>

// What a header needs of the engine when a reference is all it holds: the engine's name, the
// phases of a frame, the two clocks and the id of a registered callback.
namespace engine {

class Engine;

// The phases of one frame, in order.
enum class Phase {
    Input = 1,   // host input and app events, finished web requests and worker jobs, scene loads
    Start,       // start hooks of components enabled since the last frame
    Update,      // update hooks, every-frame streams, gesture recognisers
    Timers,      // due timers, intervals, delays and next-frame waits
    Tweens,      // tweens
    LateUpdate,  // late-update hooks
    Render,      // render-texture cameras, then the screen
    EndOfFrame,  // end-of-frame waits
    Destroy,     // deferred destroys
};

enum class TimeKind { Scaled, Unscaled };

using CallbackId = std::uint64_t;

}  // namespace engine
