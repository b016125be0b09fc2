#pragma once

#include <string>

#include "rx/Subject.h"
#include "ui/Selectable.h"

namespace ui {

// The basic button: raises its click on a completed tap (press and release on it) while
// interactable.
class Button : public Selectable {
public:
    explicit Button(engine::SceneObject& owner) : Selectable(owner) {}

    rx::Observable<rx::Unit> OnClick() const { return _click.AsObservable(); }

    void OnPointerClick(const PointerEventData& data) override;
    std::string DebugState() const override;

private:
    rx::Subject<rx::Unit> _click;
};

}  // namespace ui
