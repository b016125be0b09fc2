/*
 * Builds the model, outline and capture plane of one image target and switches them through a
 * state machine. SetModelData makes the pieces and enters Init, which looks up the behaviours and
 * goes straight on to Hide. From then on the ChangeStateTo methods pick a state, and its Enter
 * method attaches the holder, shows or hides the pieces and switches the gestures. Hide, Capture
 * and Show keep the holder under its target, while Escape moves it into the container it was
 * given.
 */
#include "ar/common/ArModelBehaviour.h"

#include <stdexcept>

#include <fmt/format.h>

#include "ar/common/GestureBehaviour.h"
#include "ar/common/model/AnimationEventBehaviour.h"
#include "ar/common/model/IAnimationEventBehaviour.h"
#include "ar/common/model/IClickBehaviour.h"
#include "ar/common/model/IColoringBehaviour.h"
#include "ar/common/model/IEscapeBehaviour.h"
#include "ar/regionCapture/CustomRegionCapture.h"
#include "ar/regionCapture/TextureBehaviour.h"
#include "base/Log.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "media/common/MicrophoneInput.h"
#include "media/helper/FileHelper.h"
#include "tracking/ImageTarget.h"

namespace vexo::common {
namespace {

using ModelType = project::so::ModelData::ModelType;

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// The first component of a kind on the objects below `root` (the root itself not searched).
template <typename T>
T* FirstBelow(engine::SceneObject& root) {
    // The first argument is false here, but true in SetTexture, which wants hidden parts too.
    for (auto* o : root.Descendants(false, false))
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace

ArModelBehaviour::ArModelBehaviour(engine::SceneObject& owner) : Component(owner) {
    // The callbacks capture this, which works because _fsm is a member and ends with the holder.
    // Only Escape has work to do each frame and on leaving.
    _fsm.On(States::Init).Enter([this] { EnterInit(); });
    _fsm.On(States::Hide).Enter([this] { EnterHide(); });
    _fsm.On(States::Capture).Enter([this] { EnterCapture(); });
    _fsm.On(States::Show).Enter([this] { EnterShow(); });
    _fsm.On(States::Escape).Enter([this] { EnterEscape(); }).Update([this] { UpdateEscape(); }).Exit([this] {
        ExitEscape();
    });
}

std::string ArModelBehaviour::TrackableName() const {
    const auto* target = _target.Get();
    return target ? target->TrackableName() : std::string();
}

std::string ArModelBehaviour::TypeName() const {
    switch (_data.type) {
        case ModelType::Card:
            return "Card";
        case ModelType::Cake:
            return "Cake";
        case ModelType::Page:
            return "Page";
        case ModelType::Box:
            return "Box";
    }
    // Reached for a type without a case above, which is logged as its number.
    return std::to_string(static_cast<int>(_data.type));
}

void ArModelBehaviour::SetDataSetTrackableTarget(tracking::ImageTarget* target) {
    _target = target;
}

void ArModelBehaviour::SetModelData(const project::so::ModelData& data) {
    // Kept as a copy, because later states still read the type, id, clips and show effect from it.
    _data = data;
    tracking::ImageTarget* target = _target.Get();
    // Each piece is made only while its reference is empty. A second call therefore replaces _data
    // but keeps an outline, plane or model that still exists, and makes one again if it was
    // destroyed.
    if (!_targetBoundsEntity && data.imageTargetBoundsPrefab.IsValid()) {
        auto& outline = data.imageTargetBoundsPrefab.Instantiate(&GameObject());
        _targetBoundsEntity = outline;
        // Only a target gives a size, so without one the outline keeps the size of its template.
        if (target) {
            auto* sprite = outline.GetComponent<engine::SpriteRenderer>();
            if (!sprite)
                throw std::runtime_error(
                    fmt::format("the outline of {} has no sprite renderer", target->TrackableName()));
            sprite->SetSize(target->Size());
        }
    }
    if (!_regionCaptureEntity && data.regionCapturePrefab.IsValid()) {
        auto& plane = data.regionCapturePrefab.Instantiate(&GameObject());
        _regionCaptureEntity = plane;
        _regionCapture = plane.GetComponentInChildren<ar::regionCapture::CustomRegionCapture>(true);
        if (target) {
            if (!_regionCapture)
                throw std::runtime_error(fmt::format("the capture plane of {} has no CustomRegionCapture",
                                                     target->TrackableName()));
            _regionCapture->SetImageTarget(target);
        }
    }
    if (!_modelEntity && data.modelPrefab.IsValid()) {
        auto& model = data.modelPrefab.Instantiate(&GameObject());
        _modelEntity = model;
        _gestureBehaviour = FirstBelow<GestureBehaviour>(model);
        if (!_gestureBehaviour)
            throw std::runtime_error(
                fmt::format("the model of {} has no GestureBehaviour below its root", data.id));
        // Only a cake gets a candle. For the other types _candle stays empty, and the candle steps
        // of Escape then do nothing.
        if (data.type == ModelType::Cake) {
            for (auto* o : model.Descendants(true, false))
                if (o->Name() == "FireMain") {
                    _candle = o;
                    break;
                }
            if (!_candle)
                throw std::runtime_error(fmt::format("the cake model of {} has no FireMain", data.id));
        }
    }
    _fsm.ChangeState(States::Init);
}

void ArModelBehaviour::ChangeStateToCapture() {
    _fsm.ChangeState(States::Capture);
}

void ArModelBehaviour::ChangeStateToShow(bool showEffect) {
    // The effect comes before the state change and apart from it, so it plays even when the holder
    // is already in Show and the change does nothing.
    if (showEffect) PlayShowEffect();
    _fsm.ChangeState(States::Show);
}

void ArModelBehaviour::ChangeStateToHide() {
    _fsm.ChangeState(States::Hide);
}

void ArModelBehaviour::ChangeStateToEscape(engine::Transform& tf, bool showEffect) {
    // Stored before the change because EnterEscape reads it. When the holder is already in Escape
    // the change does nothing, so it is not moved to the new container.
    _escapeContainer = tf.GameObject();
    if (showEffect) PlayShowEffect();
    _fsm.ChangeState(States::Escape);
}

void ArModelBehaviour::PlayShowEffect() {
    if (!_data.showEffectPrefab.IsValid())
        throw std::runtime_error(fmt::format("the data of {} has no show effect", _data.id));
    // Made under the holder, not the model, so it follows when the state change attaches the
    // holder elsewhere.
    auto& effect = _data.showEffectPrefab.Instantiate(&GameObject());
    if (_data.type == ModelType::Box) effect.GetTransform().SetLocalEulerAngles({-90, 0, 0});
}

void ArModelBehaviour::SaveTexture(TextureCallback callback) {
    auto* capture = _regionCapture.Get();
    if (!capture) throw std::logic_error(fmt::format("{} has no capture plane to save", TrackableName()));
    const auto path = helper::FileHelper::GetColorTexturePath(TrackableName());
    base::Log::Info(path.string());
    // The texture may arrive after the holder is destroyed. The reference then gives null and the
    // plane is left alone, but the callback still runs.
    engine::Ref<ArModelBehaviour> self(this);
    capture->SaveTexture(path, [self, callback](std::shared_ptr<engine::Texture2D> texture) {
        base::Log::Info("saved");
        if (auto* holder = self.Get()) holder->ShowPiece(holder->_regionCaptureEntity.Get(), false);
        if (callback) callback(std::move(texture));
    });
}

void ArModelBehaviour::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    auto* model = _modelEntity.Get();
    if (!model) return;
    // Hidden parts too (the model is hidden while its colours are captured), but only those that
    // show this target: the box's cards show their own.
    const std::string name = TrackableName();
    for (auto* o : model->Descendants(true, false))
        for (auto* part : o->GetComponents<ar::regionCapture::TextureBehaviour>())
            if (part->id.empty() || part->id == name) part->ChangeTexture(texture);
}

void ArModelBehaviour::AttachTo(engine::SceneObject& parent) {
    // With false the holder does not keep its world pose but takes on the parent's space. Rotation
    // and scale are then reset, since gestures may have changed them in Escape; glm::quat takes w
    // first, so (1, 0, 0, 0) is no rotation. The local position is not reset here.
    GameObject().SetParent(&parent, false);
    GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    GetTransform().SetLocalScale(glm::vec3(1));
}

void ArModelBehaviour::AttachToTarget() {
    // Without a target the holder stays under its present parent.
    if (auto* target = _target.Get()) AttachTo(target->GameObject());
}

void ArModelBehaviour::SwitchGestures(bool value) {
    auto* gestures = _gestureBehaviour.Get();
    if (!gestures) return;
    gestures->enableLongPressGesture = value;
    gestures->enableDoubleTapGesture = value;
    gestures->enableScaleGesture = value;
    gestures->enableRotateGesture = value;
    gestures->SetEnabled(value);
    gestures->ResetAll(true);
}

void ArModelBehaviour::ShowPiece(engine::SceneObject* piece, bool show) {
    // Null is accepted, so callers can pass the Get() of a piece that was never made or is already
    // destroyed.
    if (piece) piece->SetActive(show);
}

void ArModelBehaviour::ShowModel() {
    auto* model = _modelEntity.Get();
    if (!model) return;
    model->SetActive(true);
    base::Log::Info(fmt::format("ShowModel() ... name: {0}, type: {1}, show: {2}", TrackableName(),
                                TypeName(), Bool(model->ActiveSelf())));
}

void ArModelBehaviour::HideModel() {
    // Done before the model is tested, so the outline and plane are hidden even when there is no
    // model.
    ShowPiece(_targetBoundsEntity.Get(), false);
    ShowPiece(_regionCaptureEntity.Get(), false);
    auto* model = _modelEntity.Get();
    if (!model) return;
    model->SetActive(false);
    base::Log::Info(fmt::format("HideModel() ... name: {0}, type: {1}, show: {2}", TrackableName(),
                                TypeName(), Bool(model->ActiveSelf())));
}

void ArModelBehaviour::EnterInit() {
    engine::SceneObject& holder = GameObject();
    // These lookups need the model that SetModelData has just made. A behaviour that is not found
    // leaves null, and the click and animation steps are then skipped.
    _coloringBehaviour = holder.GetComponentInChildren<model::IColoringBehaviour>(false);
    _escapeBehaviour = holder.GetComponentInChildren<model::IEscapeBehaviour>(false);
    _clickBehaviour = holder.GetComponentInChildren<model::IClickBehaviour>(false);
    _animationEventBehaviour = holder.GetComponentInChildren<model::IAnimationEventBehaviour>(false);
    // A plain interface pointer cannot tell that its component was destroyed. The same object is
    // therefore also kept as a Component reference, which tests false once it is gone; users check
    // both before a call.
    _clickOwner = dynamic_cast<engine::Component*>(_clickBehaviour);
    _animationOwner = dynamic_cast<engine::Component*>(_animationEventBehaviour);
    // The clips are handed over only to this implementation; for another, or for none, the cast
    // gives null.
    if (auto* events = dynamic_cast<model::AnimationEventBehaviour*>(_animationEventBehaviour)) {
        events->chineseClip = _data.chineseClip;
        events->englishClip = _data.englishClip;
        events->sfxClips = _data.sfxClips;
    }
    HideModel();
    ShowPiece(_targetBoundsEntity.Get(), false);
    ShowPiece(_regionCaptureEntity.Get(), false);
    SwitchGestures(false);
    _fsm.ChangeState(States::Hide);
}

void ArModelBehaviour::EnterHide() {
    AttachToTarget();
    HideModel();
    ShowPiece(_targetBoundsEntity.Get(), false);
    ShowPiece(_regionCaptureEntity.Get(), false);
    SwitchGestures(false);
}

void ArModelBehaviour::EnterCapture() {
    AttachToTarget();
    HideModel();
    // HideModel has just hidden both pieces too, so they must be shown after it, not before.
    ShowPiece(_targetBoundsEntity.Get(), true);
    ShowPiece(_regionCaptureEntity.Get(), true);
    SwitchGestures(false);
}

void ArModelBehaviour::EnterShow() {
    AttachToTarget();
    ShowPiece(_targetBoundsEntity.Get(), false);
    ShowPiece(_regionCaptureEntity.Get(), false);
    ShowModel();
    if (_clickBehaviour && _clickOwner) {
        // EnterHide and EnterCapture keep the subscription, so the old one is dropped here first.
        // Otherwise a holder shown twice would answer one tap with two OnTap calls.
        _clickDisposable.Dispose();
        engine::Ref<ArModelBehaviour> self(this);
        _clickDisposable = _clickBehaviour->OnClick().Subscribe([self](const rx::Unit&) {
            if (auto* holder = self.Get()) holder->OnTap();
        });
    }
    if (_animationEventBehaviour && _animationOwner) _animationEventBehaviour->SetTrigger("Play");
    SwitchGestures(false);
}

void ArModelBehaviour::EnterEscape() {
    // If the container was destroyed in the meantime, the holder stays where it is and the
    // remaining steps still run.
    if (auto* container = _escapeContainer.Get())
        AttachTo(*container);
    else
        base::Log::Error(fmt::format("{} has no escape container to go to", TrackableName()));
    ShowModel();
    ShowPiece(_targetBoundsEntity.Get(), false);
    ShowPiece(_regionCaptureEntity.Get(), false);
    // Ends the taps that EnterShow subscribed to; in this state the gestures take their place.
    _clickDisposable.Dispose();
    SwitchGestures(true);
    // Each escape starts with the candle burning.
    ShowPiece(_candle.Get(), true);
    if (_animationEventBehaviour && _animationOwner) _animationEventBehaviour->SetTrigger("");
}

void ArModelBehaviour::UpdateEscape() {
    // The loudness must exceed 5: at 5 the candle stays lit, at 5.1 it goes out. Silence does not
    // light it again; it stays out until the state is left.
    if (_candle && MicrophoneInput::MicLoudness() > 5) _candle->SetActive(false);
}

void ArModelBehaviour::ExitEscape() {
    // EnterShow does not touch the candle, so one blown out has to be restored here to be visible
    // on the target again.
    ShowPiece(_candle.Get(), true);
}

void ArModelBehaviour::OnTap() {
    if (!_animationEventBehaviour || !_animationOwner) return;
    // The data id decides, not the target's name: "page-13" gets "Click", and other models replay
    // the "Play" trigger that EnterShow uses.
    _animationEventBehaviour->SetTrigger(_data.id == "page-13" ? "Click" : "Play");
}

}  // namespace vexo::common
