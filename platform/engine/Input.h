#pragma once

#include <deque>
#include <set>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode { Escape, Return, Space, Backspace };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

// Keys, the mouse and touches as seen in the current frame. The host queues raw events; they
// are applied at the start of the next frame. The first touch also drives mouse button 0 and the
// mouse position, as on a phone.
class Input {
public:
    bool GetKeyDown(KeyCode k) const { return _keysDown.contains(k); }
    bool GetKey(KeyCode k) const { return _keysHeld.contains(k); }
    bool GetKeyUp(KeyCode k) const { return _keysUp.contains(k); }
    bool GetMouseButtonDown(int b) const { return b == 0 && _mouseDown; }
    bool GetMouseButton(int b) const { return b == 0 && _mouseHeld; }
    bool GetMouseButtonUp(int b) const { return b == 0 && _mouseUp; }
    glm::vec2 MousePosition() const { return _mousePosition; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int i) const { return _touches.at(static_cast<std::size_t>(i)); }
    const std::vector<Touch>& Touches() const { return _touches; }

    // Host side.
    void QueueKey(KeyCode k, bool down);
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    void QueueMouse(bool down, glm::vec2 position);
    void QueueMouseMove(glm::vec2 position);
    bool HasQueued() const { return !_queue.empty(); }

    static const Input& Current();

private:
    friend class Engine;
    struct Event {
        enum Kind { Key, TouchEv, Mouse, MouseMove } kind;
        KeyCode key{};
        bool down = false;
        int finger = 0;
        TouchPhase phase{};
        glm::vec2 position{0};
    };
    // Applies the events queued before this frame (one touch phase per finger per frame).
    void BeginFrame();

    std::deque<Event> _queue;
    std::set<KeyCode> _keysDown, _keysHeld, _keysUp;
    bool _mouseDown = false, _mouseHeld = false, _mouseUp = false;
    glm::vec2 _mousePosition{0};
    std::vector<Touch> _touches;
};

}  // namespace engine
