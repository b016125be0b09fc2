#pragma once

#include "engine/Component.h"
#include "rx/Subject.h"

namespace ui {

// A progress value from 0 to 1 (a loading bar's model) with a change stream.
class Progressor : public engine::Component {
public:
    explicit Progressor(engine::SceneObject& owner) : Component(owner) {}

    float Value() const { return _value; }
    // Clamped to 0..1; a change is reported, an equal value is not.
    void SetProgress(float value);
    rx::Observable<float> OnProgressChanged() const { return _changed.AsObservable(); }

private:
    float _value = 0;
    rx::Subject<float> _changed;
};

}  // namespace ui
