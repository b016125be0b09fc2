#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Texture2D.h"
#include "rx/Disposable.h"
#include "shell/project/so/ModelData.h"
#include "tasks/Task.h"

namespace vexo::common::model {

class IAnimationEventBehaviour;
class IClickBehaviour;
class IColoringBehaviour;
class IEscapeBehaviour;

// A model that plays its animation on its own: each click of the click component beside it sets
// the trigger "Play" on the animation-event component beside it. (The model holder does the same
// itself; this component is for models that stand without one.)
class ModelBehaviour : public engine::Component {
public:
    explicit ModelBehaviour(engine::SceneObject& owner) : Component(owner) {}

    // Logs "FindColoringTexture: " and the path Coloring/<id>.png in the persistent data folder,
    // asks the engine's web client for that path as it is (no scheme), and yields the picture it
    // gets, or null when the request fails or its body is not a picture.
    tasks::Task<std::shared_ptr<engine::Texture2D>> FindColoringTexture(std::string id);

    void Awake() override;
    void Start() override;
    void OnDestroy() override { _click.Dispose(); }

    project::so::ModelData data;

private:
    IColoringBehaviour* _coloringBehaviour = nullptr;
    IEscapeBehaviour* _escapeBehaviour = nullptr;
    IClickBehaviour* _clickBehaviour = nullptr;
    IAnimationEventBehaviour* _animationEventBehaviour = nullptr;
    rx::Disposable _click;
};

}  // namespace vexo::common::model
