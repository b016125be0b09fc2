/*
 * Buffers host events in one queue and turns them, once per frame, into the key, mouse and touch
 * state that the getters report. The Queue methods only append; BeginFrame first clears what
 * lasted a single frame, then drains the queue in arrival order. Whatever it can't apply yet stays
 * queued for the next frame, while held keys, the held button and the mouse position carry over.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

const Input& Input::Current() {
    return Engine::Current().GetInput();
}

void Input::QueueKey(KeyCode k, bool down) {
    _queue.push_back({Event::Key, k, down});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    Event e{Event::TouchEv};
    e.finger = fingerId;
    e.phase = phase;
    e.position = position;
    _queue.push_back(e);
}

void Input::QueueMouse(bool down, glm::vec2 position) {
    Event e{Event::Mouse};
    e.down = down;
    e.position = position;
    _queue.push_back(e);
}

void Input::QueueMouseMove(glm::vec2 position) {
    Event e{Event::MouseMove};
    e.position = position;
    _queue.push_back(e);
}

void Input::BeginFrame() {
    _keysDown.clear();
    _keysUp.clear();
    _mouseDown = _mouseUp = false;
    // Touches that ended last frame go away; the rest are stationary unless moved again.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::set<int> fingersThisFrame;
    while (!_queue.empty()) {
        const Event e = _queue.front();
        // A finger gets one phase per frame: Began and Ended queued together show as Began now and
        // Ended in the next frame, so a quick tap is not lost. Stopping, rather than skipping the
        // event, also keeps later keys and mouse events in order behind it.
        if (e.kind == Event::TouchEv && fingersThisFrame.contains(e.finger)) break;  // next frame
        _queue.pop_front();
        switch (e.kind) {
            case Event::Key:
                // A press and release drained in one frame leave the key in both _keysDown and
                // _keysUp but not in _keysHeld.
                if (e.down) {
                    _keysDown.insert(e.key);
                    _keysHeld.insert(e.key);
                } else {
                    _keysUp.insert(e.key);
                    _keysHeld.erase(e.key);
                }
                break;
            case Event::Mouse:
                _mousePosition = e.position;
                if (e.down) {
                    _mouseDown = _mouseHeld = true;
                } else {
                    _mouseUp = true;
                    _mouseHeld = false;
                }
                break;
            case Event::MouseMove:
                _mousePosition = e.position;
                break;
            case Event::TouchEv: {
                fingersThisFrame.insert(e.finger);
                auto it = std::find_if(_touches.begin(), _touches.end(),
                                       [&](const Touch& t) { return t.fingerId == e.finger; });
                // Decided before the push_back below, which makes the list non-empty and may
                // invalidate the iterator.
                const bool primary = _touches.empty() || (it != _touches.end() && it == _touches.begin());
                if (e.phase == TouchPhase::Began) {
                    if (it == _touches.end()) {
                        _touches.push_back({e.finger, e.position, {0, 0}, TouchPhase::Began});
                        if (primary) _mouseDown = _mouseHeld = true;
                    }
                } else if (it != _touches.end()) {
                    // Needs the old position, so it precedes the assignment: a move from (10, 10)
                    // to (15, 12) gives (5, 2).
                    it->deltaPosition = e.position - it->position;
                    it->position = e.position;
                    it->phase = e.phase;
                    if (primary && (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)) {
                        _mouseUp = true;
                        _mouseHeld = false;
                    }
                }
                if (primary) _mousePosition = e.position;
                break;
            }
        }
    }
}

}  // namespace engine
