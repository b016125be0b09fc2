#pragma once

#include <string>

namespace engine {

// A call that an animation state makes at a point of its playback: the operation's name and
// the one argument it may take.
struct AnimationEvent {
    // Where in the state it fires, as normalised time (0 the start, 1 the end of one pass).
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

// A component that takes animation events: an animator hands each event to the receivers on its
// own object, in component order. A receiver says whether the named operation is one of its own.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
