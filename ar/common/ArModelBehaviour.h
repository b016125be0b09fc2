#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Texture2D.h"
#include "fsm/StateMachine.h"
#include "rx/Disposable.h"
#include "shell/project/so/ModelData.h"

namespace engine {
class Transform;
}
namespace tracking {
class ImageTarget;
}
namespace vexo::ar::regionCapture {
class CustomRegionCapture;
}

namespace vexo::common {

class GestureBehaviour;
namespace model {
class IAnimationEventBehaviour;
class IClickBehaviour;
class IColoringBehaviour;
class IEscapeBehaviour;
}  // namespace model

// The model holder of one image target: from the target's ModelData it makes, once each, the 3D
// model, the target outline and the capture plane, and shows them according to its state:
// hidden, capturing the colours (outline and plane on the target), shown on the target (taps
// play its animation), or escaped into a container in front of the camera, where gestures move
// it and a loud microphone blows out the cake's candle. A change to the state it is in does
// nothing; before SetModelData it has no state.
class ArModelBehaviour : public engine::Component {
public:
    enum class States { Init = 0, Hide = 1, Capture = 2, Show = 3, Escape = 4 };
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    explicit ArModelBehaviour(engine::SceneObject& owner);

    // The target's name (empty without a target).
    std::string TrackableName() const;
    project::so::ModelData::ModelType ModelType() const { return _data.type; }

    // Makes the pieces that are missing and enters Init (which goes on to Hide). Throws
    // std::runtime_error, before Init, for a model without a GestureBehaviour below its root, a
    // cake model without "FireMain" below its root, an outline without a sprite renderer on its
    // root or a capture plane without a CustomRegionCapture.
    void SetModelData(const project::so::ModelData& data);
    void ChangeStateToCapture();
    // Throws std::runtime_error, before the state changes, when an effect is asked for and the
    // data has no show-effect template.
    void ChangeStateToShow(bool showEffect);
    void ChangeStateToHide();
    void ChangeStateToEscape(engine::Transform& tf, bool showEffect);
    // Saves what the capture plane sees as Coloring/<target>.jpg and hands the texture on at the
    // end of the frame. Throws std::logic_error without a capture plane.
    void SaveTexture(TextureCallback callback);
    // Gives the texture to the textured parts below the model's root that show this target (or
    // name none), hidden ones too.
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    void SetDataSetTrackableTarget(tracking::ImageTarget* target);

    std::optional<States> State() const { return _fsm.State(); }
    engine::SceneObject* Model() const { return _modelEntity.Get(); }
    engine::SceneObject* TargetBounds() const { return _targetBoundsEntity.Get(); }
    ar::regionCapture::CustomRegionCapture* RegionCapture() const { return _regionCapture.Get(); }
    engine::SceneObject* Candle() const { return _candle.Get(); }

    void Update() override { _fsm.Update(); }
    void OnDestroy() override { _clickDisposable.Dispose(); }

    // The gift box's open flag (kept for the show scene).
    bool isOpened = false;

private:
    void EnterInit();
    void EnterHide();
    void EnterCapture();
    void EnterShow();
    void EnterEscape();
    void UpdateEscape();
    void ExitEscape();

    void AttachTo(engine::SceneObject& parent);
    void AttachToTarget();
    void SwitchGestures(bool value);
    void ShowModel();
    void HideModel();
    void ShowPiece(engine::SceneObject* piece, bool show);
    void PlayShowEffect();
    void OnTap();
    std::string TypeName() const;

    engine::Ref<tracking::ImageTarget> _target;
    project::so::ModelData _data;
    engine::Ref<engine::SceneObject> _modelEntity;
    engine::Ref<engine::SceneObject> _targetBoundsEntity;
    engine::Ref<engine::SceneObject> _regionCaptureEntity;
    engine::Ref<ar::regionCapture::CustomRegionCapture> _regionCapture;
    engine::Ref<GestureBehaviour> _gestureBehaviour;
    engine::Ref<engine::SceneObject> _escapeContainer;
    fsm::StateMachine<States> _fsm;
    model::IColoringBehaviour* _coloringBehaviour = nullptr;
    model::IEscapeBehaviour* _escapeBehaviour = nullptr;
    model::IClickBehaviour* _clickBehaviour = nullptr;
    model::IAnimationEventBehaviour* _animationEventBehaviour = nullptr;
    // The components above belong to these objects' components; gone with them.
    engine::Ref<engine::Component> _clickOwner;
    engine::Ref<engine::Component> _animationOwner;
    rx::Disposable _clickDisposable;
    engine::Ref<engine::SceneObject> _candle;
};

}  // namespace vexo::common
