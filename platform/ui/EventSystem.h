#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/EngineTypes.h"
#include "engine/Object.h"
#include "ui/PointerEventData.h"

namespace ui {

class IPointerHandler;
class UIPopup;

// The pointer and the selection of one engine. Each frame, in the update phase, it reads the
// engine's input (mouse button 0, driven by the first touch) and sends pointer events to the
// handlers under the pointer (see Raycaster for what is on top): down and up, a click when down
// and up land on the same handler object, and begin-drag, drag and end-drag once the pointer has
// moved past DragThreshold while pressed (see IPointerHandler). Handlers that are not interactable
// (own flag or a canvas group) or that a modal popup keeps from being pressed get nothing.
// The console presses objects directly with Press and Release.
class EventSystem {
public:
    static constexpr float DragThreshold = 10;

    static EventSystem& Instance();

    engine::SceneObject* SelectedObject() const { return _selected.Get(); }
    // Selecting another object ends the edit of a focused input field that was selected.
    void SetSelectedObject(engine::SceneObject* object);

    // A press and a release of `object` (its nearest handler object) without a pointer
    // position, as the console's press, release and tap do. A press that WhyNotInteractable
    // refuses does nothing and returns false; a release sends the pointer up to a handler object
    // pressed before, and the click when it is the same one and may still be pressed.
    bool Press(engine::SceneObject& object);
    bool Release(engine::SceneObject& object);
    // Why `object` cannot be pressed now, or nothing when it can (among the reasons: a RectMask2D
    // above it clips all of it out of view, as a scroll view does with items scrolled away).
    std::optional<std::string> WhyNotInteractable(const engine::SceneObject& object) const;

    // The nearest object at or above `object` with an enabled pointer handler, or nullptr.
    static engine::SceneObject* FindHandlerObject(const engine::SceneObject& object);
    // The modal popup on screen that keeps `object` from being pressed, or nullptr.
    static const UIPopup* BlockingModal(const engine::SceneObject& object);

    // Runs `fn` in the update phase of the frame after the current one (after the next frame
    // starts, when called between frames).
    void RunInNextUpdate(std::function<void()> fn);

    // The object whose handlers hold the current pointer press, or nullptr.
    engine::SceneObject* PressedObject() const { return _pointer.pressed.Get(); }

private:
    struct PointerState {
        bool down = false;
        engine::Ref<engine::SceneObject> pressed;
        engine::Ref<engine::SceneObject> dragged;
        glm::vec2 pressPosition{0};
        glm::vec2 lastPosition{0};
        bool dragging = false;
    };
    struct Deferred {
        long afterFrame;
        std::function<void()> fn;
    };

    void Attach(engine::Engine& engine);
    void OnUpdate();
    void RunDeferred();
    void ProcessPointer();
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    bool CanPress(const engine::SceneObject& handlerObject) const;
    void Click(engine::SceneObject& handlerObject, const PointerEventData& data);
    static std::vector<IPointerHandler*> HandlersOf(const engine::SceneObject& object);
    static engine::SceneObject* FindDragObject(const engine::SceneObject& object);
    void UpdateSelection(engine::SceneObject* handlerObject);
    PointerEventData EventAt(glm::vec2 position, engine::SceneObject* target) const;

    engine::Engine* _engine = nullptr;
    // The last frame whose phases have all run (a frame is under way when the clock is past it).
    long _lastFinishedFrame = -1;
    engine::Ref<engine::SceneObject> _selected;
    PointerState _pointer;
    engine::Ref<engine::SceneObject> _directPress;
    std::vector<Deferred> _deferred;
};

}  // namespace ui
