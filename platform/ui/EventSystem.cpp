/*
 * Turns the frame's mouse input into calls on pointer handlers. Each update first runs the
 * deferred functions, then passes the pointer through PointerDown, PointerMove and PointerUp,
 * which share the press and drag state in _pointer. Press and Release are a second way in that
 * keeps its own pressed object, so the two do not disturb each other; both ways meet in
 * UpdateSelection, HandlersOf and Click. Objects are held through Ref and fetched again after
 * callbacks, since a handler may have destroyed them.
 */
#include "ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/IPointerHandler.h"
#include "ui/InputField.h"
#include "ui/PopupStack.h"
#include "ui/Raycaster.h"
#include "ui/RectMask2D.h"
#include "ui/Selectable.h"
#include "ui/UIPopup.h"

namespace ui {
namespace {

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The object of the mask that clips all of `object` away (nothing of it shows), or nullptr. An
// object without an area of its own counts as shown where its centre is.
const engine::SceneObject* ClippingMaskObject(const engine::SceneObject& object) {
    const engine::Rect own = object.GetTransform().WorldRect();
    // Written as a negated comparison so that a NaN size counts as no area, just like zero or a
    // negative one.
    const bool point = !(own.width > 0) || !(own.height > 0);
    engine::Rect visible = own;
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        for (const auto* mask : o->GetComponents<RectMask2D>()) {
            if (!mask->Enabled()) continue;
            const engine::Rect clip = o->GetTransform().WorldRect();
            if (point) {
                const glm::vec2 c = own.Center();
                if (c.x < clip.x || c.y < clip.y || c.x > clip.x + clip.width || c.y > clip.y + clip.height)
                    return o;
                continue;
            }
            // The visible part shrinks from mask to mask, so two masks can hide an object
            // together: one 0 to 100 wide under masks covering 0 to 40 and 60 to 100 has nothing
            // left at the second, and that mask's object is returned.
            visible = RectMask2D::Intersect(visible, clip);
            if (!(visible.width > 0) || !(visible.height > 0)) return o;
        }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    engine::Engine& e = engine::Engine::Current();
    auto& events = e.Static<EventSystem>();
    // The engine pointer doubles as the mark that the callbacks are registered, so they are added
    // once per engine.
    if (!events._engine) events.Attach(e);
    return events;
}

void EventSystem::Attach(engine::Engine& engine) {
    _engine = &engine;
    // Made during a frame as a rule (by the first UI component); assume one is under way.
    _lastFinishedFrame = engine.GetTime().frameCount() - 1;
    engine.AddFrameCallback(engine::Phase::Update, [this] { OnUpdate(); });
    // Marks the frame as finished, which RunInNextUpdate relies on to tell a call during a frame
    // from one between frames.
    engine.AddFrameCallback(engine::Phase::Destroy,
                            [this] { _lastFinishedFrame = _engine->GetTime().frameCount(); });
}

void EventSystem::SetSelectedObject(engine::SceneObject* object) {
    engine::SceneObject* previous = _selected.Get();
    // The new selection is stored before the old field is deactivated, so code run by the
    // deactivation already sees the new one.
    _selected = object;
    if (!previous || previous == object) return;
    if (auto* field = previous->GetComponent<InputField>()) field->DeactivateInputField();
}

void EventSystem::RunInNextUpdate(std::function<void()> fn) {
    const long frame = _engine->GetTime().frameCount();
    // With the clock at 7 and frame 6 finished, frame 7 is under way and fn runs in frame 8. If
    // frame 7 has finished too, afterFrame becomes 8 and fn runs in frame 9.
    const bool underWay = frame > _lastFinishedFrame;
    _deferred.push_back({underWay ? frame : frame + 1, std::move(fn)});
}

void EventSystem::OnUpdate() {
    RunDeferred();
    ProcessPointer();
}

void EventSystem::RunDeferred() {
    const long frame = _engine->GetTime().frameCount();
    // Due entries are moved out before they are called, because a function may queue another one
    // and so change _deferred. Such a new entry waits for the next frame.
    std::vector<Deferred> due;
    std::erase_if(_deferred, [&](Deferred& d) {
        if (d.afterFrame >= frame) return false;
        due.push_back(std::move(d));
        return true;
    });
    for (auto& d : due) d.fn();
}

void EventSystem::ProcessPointer() {
    const engine::Input& input = _engine->GetInput();
    const glm::vec2 position = input.MousePosition();
    if (input.GetMouseButtonDown(0))
        PointerDown(position);
    else if (_pointer.down && position != _pointer.lastPosition)
        PointerMove(position);
    // Tested apart from the press, so a press and release within one frame are both handled, in
    // that order.
    if (input.GetMouseButtonUp(0)) PointerUp(position);
}

PointerEventData EventSystem::EventAt(glm::vec2 position, engine::SceneObject* target) const {
    PointerEventData data;
    data.position = position;
    data.delta = position - _pointer.lastPosition;
    data.pressPosition = _pointer.pressPosition;
    data.target = target;
    data.pressObject = _pointer.pressed.Get();
    data.dragging = _pointer.dragging;
    return data;
}

// The selection changes before the handlers hear of the press. A press on nothing, or on something
// that cannot be pressed, clears the selection and so ends the edit of a selected input field.
void EventSystem::PointerDown(glm::vec2 position) {
    _pointer = {};
    _pointer.down = true;
    _pointer.pressPosition = _pointer.lastPosition = position;
    engine::SceneObject* hit = Raycaster::Raycast(*_engine, position);
    engine::SceneObject* handlerObject = hit ? FindHandlerObject(*hit) : nullptr;
    if (handlerObject && !CanPress(*handlerObject)) handlerObject = nullptr;
    UpdateSelection(handlerObject);
    // Searched from the hit object whether or not the press was accepted, so a drag can begin on a
    // button that is not interactable and still reach a parent that wants drags.
    if (hit) _pointer.dragged = FindDragObject(*hit);
    if (!handlerObject) return;
    _pointer.pressed = handlerObject;
    const PointerEventData data = EventAt(position, hit);
    for (auto* h : HandlersOf(*handlerObject)) h->OnPointerDown(data);
}

void EventSystem::PointerMove(glm::vec2 position) {
    // Built before lastPosition is updated; afterwards the delta would be zero.
    PointerEventData data = EventAt(position, nullptr);
    _pointer.lastPosition = position;
    engine::SceneObject* dragged = _pointer.dragged.Get();
    if (!dragged) return;
    // Measured from the press position, and the threshold itself is not enough: a move by (6, 8)
    // has length 10 and starts nothing, while (6, 9) does. The first drag frame sends both
    // begin-drag and drag.
    if (!_pointer.dragging && glm::length(position - _pointer.pressPosition) > DragThreshold) {
        _pointer.dragging = data.dragging = true;
        // When the pressed object is also the dragged one, the press stays, so it gets its pointer
        // up at the release and may still be clicked.
        if (engine::SceneObject* pressed = _pointer.pressed.Get(); pressed && pressed != dragged) {
            // The drag takes the pointer over: the press ends without a click.
            _pointer.pressed.Reset();
            for (auto* h : HandlersOf(*pressed)) h->OnPointerUp(data);
        }
        for (auto* h : HandlersOf(*dragged))
            if (h->WantsDrag()) h->OnBeginDrag(data);
    }
    if (!_pointer.dragging) return;
    for (auto* h : HandlersOf(*dragged))
        if (h->WantsDrag()) h->OnDrag(data);
}

void EventSystem::PointerUp(glm::vec2 position) {
    // Delivers the last movement first, so a drag can still begin or advance in the frame of the
    // release.
    if (position != _pointer.lastPosition) PointerMove(position);
    const PointerState state = _pointer;
    // Reset before the handlers run, so PressedObject is already null inside their callbacks; the
    // rest of the method works from the copy.
    _pointer = {};
    engine::SceneObject* hit = Raycaster::Raycast(*_engine, position);
    PointerEventData data;
    data.position = position;
    data.pressPosition = state.pressPosition;
    data.target = hit;
    data.pressObject = state.pressed.Get();
    data.dragging = state.dragging;
    if (engine::SceneObject* pressed = state.pressed.Get()) {
        for (auto* h : HandlersOf(*pressed)) h->OnPointerUp(data);
    }
    if (engine::SceneObject* dragged = state.dragged.Get(); dragged && state.dragging) {
        for (auto* h : HandlersOf(*dragged))
            if (h->WantsDrag()) h->OnEndDrag(data);
    }
    engine::SceneObject* pressed = state.pressed.Get();
    // Compares handler objects rather than hit objects, so pressing a button's label and releasing
    // on its icon is a click. CanPress is asked again because the up or end-drag handlers may have
    // changed the answer.
    if (!pressed || !hit || FindHandlerObject(*hit) != pressed || !CanPress(*pressed)) return;
    Click(*pressed, data);
}

void EventSystem::UpdateSelection(engine::SceneObject* handlerObject) {
    const bool selectable = handlerObject && handlerObject->GetComponent<Selectable>();
    SetSelectedObject(selectable ? handlerObject : nullptr);
}

void EventSystem::Click(engine::SceneObject& handlerObject, const PointerEventData& data) {
    engine::Ref<engine::SceneObject> object(handlerObject);
    UIPopup* popup = handlerObject.GetComponentInParent<UIPopup>();
    // Looked up before the click, which may destroy the popup or move the object. A popup whose
    // own object was clicked is left out, so OnClickWithin reports clicks on objects below it.
    engine::Ref<UIPopup> enclosing(popup && &popup->GameObject() != &handlerObject ? popup : nullptr);
    for (auto* h : HandlersOf(handlerObject)) h->OnPointerClick(data);
    if (auto* p = enclosing.Get()) p->OnClickWithin();
}

bool EventSystem::Press(engine::SceneObject& object) {
    // Passing this check also means that a handler object exists, so the one found next is not
    // null.
    if (WhyNotInteractable(object)) return false;
    engine::SceneObject* handlerObject = FindHandlerObject(object);
    _directPress = handlerObject;
    UpdateSelection(handlerObject);
    PointerEventData data;
    data.position = data.pressPosition = object.GetTransform().WorldRect().Center();
    data.target = &object;
    data.pressObject = handlerObject;
    for (auto* h : HandlersOf(*handlerObject)) h->OnPointerDown(data);
    return true;
}

bool EventSystem::Release(engine::SceneObject& object) {
    engine::SceneObject* handlerObject = FindHandlerObject(object);
    engine::SceneObject* pressed = _directPress.Get();
    // Forgotten whatever the outcome, so a second release without a new press sends no events and
    // returns false.
    _directPress.Reset();
    PointerEventData data;
    data.position = data.pressPosition = object.GetTransform().WorldRect().Center();
    data.target = &object;
    data.pressObject = pressed;
    if (pressed)
        for (auto* h : HandlersOf(*pressed)) h->OnPointerUp(data);
    // Asked after the pointer up, so a handler can still prevent the click, for instance by
    // disabling itself. The null test comes first because two null objects would otherwise compare
    // as equal.
    if (!handlerObject || pressed != handlerObject || WhyNotInteractable(object)) return false;
    Click(*handlerObject, data);
    return true;
}

// Returns a fresh list, so handlers may add or disable components while a caller loops over it;
// one disabled during the loop still gets its event.
std::vector<IPointerHandler*> EventSystem::HandlersOf(const engine::SceneObject& object) {
    std::vector<IPointerHandler*> out;
    for (auto* c : object.Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<IPointerHandler*>(c)) out.push_back(h);
    return out;
}

// Does not ask whether a handler is interactable: a button that is not still stops the search, and
// its parent does not get the press in its place.
engine::SceneObject* EventSystem::FindHandlerObject(const engine::SceneObject& object) {
    for (auto* o = const_cast<engine::SceneObject*>(&object); o; o = o->Parent())
        if (!HandlersOf(*o).empty()) return o;
    return nullptr;
}

engine::SceneObject* EventSystem::FindDragObject(const engine::SceneObject& object) {
    for (auto* o = const_cast<engine::SceneObject*>(&object); o; o = o->Parent())
        for (auto* h : HandlersOf(*o))
            if (h->WantsDrag()) return o;
    return nullptr;
}

// One interactable handler is enough for the whole object. Activity, masks and disabled canvases
// are not checked here, unlike in WhyNotInteractable.
bool EventSystem::CanPress(const engine::SceneObject& handlerObject) const {
    bool interactable = false;
    for (auto* h : HandlersOf(handlerObject)) interactable = interactable || h->IsInteractable();
    return interactable && CanvasGroup::AllowsInteraction(handlerObject) && !BlockingModal(handlerObject);
}

const UIPopup* EventSystem::BlockingModal(const engine::SceneObject& object) {
    const PopupStack& stack = PopupStack::Instance();
    const UIPopup* own = object.GetComponentInParent<UIPopup>();
    // An object outside popups gets -1, so it lies below the whole stack. One in the popup at
    // index 1 of three is blocked only by index 2, as the loop stops on reaching its own popup.
    const int ownIndex = own ? stack.IndexOf(*own) : -1;
    for (const UIPopup* popup : stack.TopDown()) {
        if (stack.IndexOf(*popup) <= ownIndex) break;
        if (popup->Modal() && popup->GameObject().ActiveInHierarchy()) return popup;
    }
    return nullptr;
}

// The first failed check gives the reason, so the order decides which one is reported. Activity
// and clipping are judged on the object itself, the other checks on its handler object.
std::optional<std::string> EventSystem::WhyNotInteractable(const engine::SceneObject& object) const {
    if (!object.ActiveInHierarchy()) return "is inactive";
    const engine::SceneObject* handlerObject = FindHandlerObject(object);
    if (!handlerObject) return "has nothing to press (no button, toggle, input field or pointer handler)";
    bool interactable = false;
    for (auto* h : HandlersOf(*handlerObject)) interactable = interactable || h->IsInteractable();
    if (!interactable) return "is not interactable";
    if (const CanvasGroup* group = CanvasGroup::NonInteractableGroup(*handlerObject))
        return "is not interactable (canvas group on " + Quoted(group->GameObject().Name()) + ")";
    if (const CanvasGroup* group = CanvasGroup::NonBlockingGroup(*handlerObject))
        return "is hidden from the pointer by a canvas group that blocks no raycasts (on " +
               Quoted(group->GameObject().Name()) + ")";
    if (const engine::SceneObject* mask = ClippingMaskObject(object))
        return "is out of view (clipped away by the mask on " + Quoted(mask->Name()) + ")";
    for (const engine::SceneObject* o = handlerObject; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->Enabled())
            return "is on a disabled canvas (" + Quoted(o->Name()) + ")";
    if (const UIPopup* modal = BlockingModal(*handlerObject))
        return "is behind the modal popup " + Quoted(modal->PopupName());
    return std::nullopt;
}

}  // namespace ui
