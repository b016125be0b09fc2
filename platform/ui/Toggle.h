#pragma once

#include <string>

#include "engine/Object.h"
#include "rx/Subject.h"
#include "ui/Image.h"
#include "ui/Selectable.h"

namespace ui {

class ToggleGroup;

// An on/off control. Only a user's tap raises its actions (value changed, then on or off); a
// state set from code is silent. In a group, turning one on turns the others off (raising
// their off actions when a tap caused it), and the last one on stays on unless the group
// allows switching off.
class Toggle : public Selectable {
public:
    explicit Toggle(engine::SceneObject& owner, bool isOn = false) : Selectable(owner), _isOn(isOn) {}

    bool IsOn() const { return _isOn; }
    void SetIsOnWithoutNotify(bool on) { SetState(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // The picture that shows the toggle on: enabled exactly while the toggle is on, whoever sets
    // the state. Null for none.
    Image* Graphic() const { return _graphic.Get(); }
    void SetGraphic(Image* graphic);

    rx::Observable<bool> OnValueChanged() const { return _valueChanged.AsObservable(); }
    rx::Observable<rx::Unit> OnToggleOn() const { return _on.AsObservable(); }
    rx::Observable<rx::Unit> OnToggleOff() const { return _off.AsObservable(); }

    void OnPointerClick(const PointerEventData& data) override;
    void OnDestroy() override;
    std::string DebugState() const override;

private:
    friend class ToggleGroup;
    void SetState(bool on, bool notify);

    void ShowGraphic();

    bool _isOn;
    engine::Ref<ToggleGroup> _group;
    engine::Ref<Image> _graphic;
    rx::Subject<bool> _valueChanged;
    rx::Subject<rx::Unit> _on;
    rx::Subject<rx::Unit> _off;
};

}  // namespace ui
