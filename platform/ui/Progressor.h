#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/ReactiveProperty.h"

namespace ui {

class Image;

// A progress value from 0 to 1 (a loading bar's model) shown on an optional image's fill
// amount. Its stream hands a subscriber the current value at once, then every change, so a
// view that subscribes late still shows where the progress stands.
class Progressor : public engine::Component {
public:
    explicit Progressor(engine::SceneObject& owner, Image* fill = nullptr);

    float Value() const { return _value.Value(); }
    // Clamped to 0..1 (NaN is ignored); a change is reported, an equal value is not.
    void SetProgress(float value);
    // The current value, then every change.
    rx::Observable<float> OnProgressChanged() const { return _value.AsObservable(); }

    // The image whose fill amount shows the value (null for none); it shows the value at once.
    Image* FillImage() const { return _fill.Get(); }
    void SetFillImage(Image* fill);

private:
    void ShowOnFill();

    rx::ReactiveProperty<float> _value{0.0f};
    engine::Ref<Image> _fill;
};

}  // namespace ui
