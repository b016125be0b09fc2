#pragma once

#include "ar/common/model/IClickBehaviour.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

namespace engine {
class Collider;
}
namespace ui {
class PointerEventSource;
}

namespace vexo::common::model {

// Reports pointer clicks on its object (through the pointer event source beside it) while it is
// enabled: each logs "click" and emits on OnClick. Without a pointer event source on its object it
// logs an error when it starts and never emits.
class ClickBehaviour : public engine::Component, public IClickBehaviour {
public:
    explicit ClickBehaviour(engine::SceneObject& owner) : Component(owner) {}

    rx::Observable<rx::Unit> OnClick() const override { return _click.AsObservable(); }

    void Start() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Subject<rx::Unit> _click;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<ui::PointerEventSource> _eventTrigger;
    rx::Disposable _subscription;
};

}  // namespace vexo::common::model
