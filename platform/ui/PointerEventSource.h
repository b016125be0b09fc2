#pragma once

#include "engine/Component.h"
#include "rx/Subject.h"
#include "ui/IPointerHandler.h"
#include "ui/PointerEventData.h"

namespace engine {
class SceneObject;
}

namespace ui {

// The pointer events of an object as streams: down, up, click, and the drags, which this source
// takes (a drag that starts on a child goes here unless a nearer object takes drags).
class PointerEventSource : public engine::Component, public IPointerHandler {
public:
    explicit PointerEventSource(engine::SceneObject& owner) : Component(owner) {}

    // The object's source, added when it has none.
    static PointerEventSource& Of(engine::SceneObject& object);

    rx::Observable<PointerEventData> OnPointerDownAsObservable() const { return _down.AsObservable(); }
    rx::Observable<PointerEventData> OnPointerUpAsObservable() const { return _up.AsObservable(); }
    rx::Observable<PointerEventData> OnPointerClickAsObservable() const { return _click.AsObservable(); }
    rx::Observable<PointerEventData> OnBeginDragAsObservable() const { return _beginDrag.AsObservable(); }
    rx::Observable<PointerEventData> OnDragAsObservable() const { return _drag.AsObservable(); }
    rx::Observable<PointerEventData> OnEndDragAsObservable() const { return _endDrag.AsObservable(); }

    void OnPointerDown(const PointerEventData& data) override { _down.OnNext(data); }
    void OnPointerUp(const PointerEventData& data) override { _up.OnNext(data); }
    void OnPointerClick(const PointerEventData& data) override { _click.OnNext(data); }
    void OnBeginDrag(const PointerEventData& data) override { _beginDrag.OnNext(data); }
    void OnDrag(const PointerEventData& data) override { _drag.OnNext(data); }
    void OnEndDrag(const PointerEventData& data) override { _endDrag.OnNext(data); }
    bool WantsDrag() const override { return true; }

private:
    rx::Subject<PointerEventData> _down;
    rx::Subject<PointerEventData> _up;
    rx::Subject<PointerEventData> _click;
    rx::Subject<PointerEventData> _beginDrag;
    rx::Subject<PointerEventData> _drag;
    rx::Subject<PointerEventData> _endDrag;
};

}  // namespace ui
