/*
 * Carries a target from first sight to a model on screen: the AR manager's reports edit the
 * model's tracked list, and the list's events show, capture or hide models. A countdown leads to a
 * capture, whose texture comes back later through a callback. Signals from other presenters stop
 * the tracker and lift the first tracked model into the escape container, and later signals undo
 * both. The _escaped flag joins the two halves, since it keeps a lost target from hiding a lifted
 * model. The HUD presenter must be injected before a target is lost or captured.
 */
#include "scenes/show/presenter/ShowArPresenter.h"

#include <exception>

#include "ar/common/ArManager.h"
#include "ar/common/ArModelBehaviour.h"
#include "base/Log.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "scenes/show/model/ShowModel.h"
#include "scenes/show/presenter/ShowUiPresenter.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/ShowArView.h"
#include "tasks/Waits.h"
#include "tracking/ArEngine.h"

namespace vexo::scene::show::presenter {

using common::ArModelBehaviour;

namespace {

// Runs one reaction; an error in the scene data it meets (a model without its parts) is one error
// line, and the other reactions still run.
template <typename Reaction>
void Guarded(const std::string& what, Reaction&& reaction) {
    // Errors derived from std::exception end here; other thrown types pass through to the caller.
    try {
        reaction();
    } catch (const std::exception& e) {
        base::Log::Error(what + ": " + e.what());
    }
}

}  // namespace

ShowArPresenter::ShowArPresenter(std::shared_ptr<di::SignalBus> signal,
                                 std::shared_ptr<view::ShowArView> showArView,
                                 std::shared_ptr<common::ArManager> arManager,
                                 std::shared_ptr<model::ShowModel> showModel)
    : PresenterBase(std::move(signal)),
      _view(std::move(showArView)),
      _manager(std::move(arManager)),
      _model(std::move(showModel)),
      _ar(tracking::ArEngine::Current()) {}

ShowArPresenter::~ShowArPresenter() = default;

void ShowArPresenter::Initialize() {
    // The signals.
    Disposables.Add(Signal->GetStream<signal::OpenPicturePreviewSignal>().Subscribe(
        [this](const signal::OpenPicturePreviewSignal&) {
            // The escaped model is hidden behind the preview.
            SetEscapeContainerActive(false);
            StopTracker();
        }));
    Disposables.Add(Signal->GetStream<signal::CancelPictureSignal>().Subscribe(
        [this](const signal::CancelPictureSignal&) {
            // Back in the take-picture step or the cake editor, where tracking stays off.
            SetEscapeContainerActive(true);
            StopTracker();
        }));
    // OnCaptured fires this signal itself for the cake, so a finished cake capture leads into an
    // escape through this subscription.
    Disposables.Add(Signal->GetStream<signal::OpenCakeEditorSignal>().Subscribe(
        [this](const signal::OpenCakeEditorSignal&) { StartEscape(); }));
    Disposables.Add(Signal->GetStream<signal::OpenTakePictureSignal>().Subscribe(
        [this](const signal::OpenTakePictureSignal&) { StartEscape(); }));
    Disposables.Add(Signal->GetStream<signal::CloseCakeEditorSignal>().Subscribe(
        [this](const signal::CloseCakeEditorSignal&) { Return(); }));
    Disposables.Add(Signal->GetStream<signal::CloseTakePictureSignal>().Subscribe(
        [this](const signal::CloseTakePictureSignal&) { Return(); }));
    Disposables.Add(Signal->GetStream<signal::SavePictureSignal>().Subscribe(
        [this](const signal::SavePictureSignal&) { Return(); }));
    // Unlike Return, this leaves the tracker and _escaped as they are.
    Disposables.Add(Signal->GetStream<signal::ClearEscapeContainerSignal>().Subscribe(
        [this](const signal::ClearEscapeContainerSignal&) { ClearEscapeContainer(); }));
    // This closing and the greeting card's below just clear the flag; ShowScenePresenter restarts
    // the tracker on the same two signals.
    Disposables.Add(Signal->GetStream<signal::CloseMatchGameSignal>().Subscribe(
        [this](const signal::CloseMatchGameSignal&) { _escaped = false; }));
    Disposables.Add(Signal->GetStream<signal::CloseGreetingCardSignal>().Subscribe(
        [this](const signal::CloseGreetingCardSignal&) { _escaped = false; }));

    // The AR manager.
    Disposables.Add(_manager->OnInitialized().Subscribe([this](rx::Unit) { GiveModelData(); }));
    Disposables.Add(_manager->OnTrackingFound().Subscribe([this](const std::string& id) { OnFound(id); }));
    // A loss just edits the list here; the hiding follows from the list's remove event, in
    // OnRemove.
    Disposables.Add(_manager->OnTrackingLost().Subscribe(
        [this](const std::string& id) { _model->TrackedList().Remove(id); }));

    // The tracked list.
    auto& list = _model->TrackedList();
    Disposables.Add(list.ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<std::string>& e) {
        Guarded("The target '" + e.Value + "' found could not be shown", [&] { OnAdd(e.Value); });
    }));
    Disposables.Add(list.ObserveCountChanged().Subscribe(
        [this](int count) { Guarded("The tracking hint could not be set", [&] { OnCount(count); }); }));
    Disposables.Add(list.ObserveRemove().Subscribe([this](const rx::CollectionRemoveEvent<std::string>& e) {
        Guarded("The target '" + e.Value + "' lost could not be hidden", [&] { OnRemove(e.Value); });
    }));

    // The countdown.
    Disposables.Add(_view->OnCountdownCompleted().Subscribe([this](const std::string& id) {
        Guarded("The target '" + id + "' could not be captured", [&] { OnCountdownCompleted(id); });
    }));
}

void ShowArPresenter::Dispose() {
    PresenterBase::Dispose();
    // The waiting coroutine holds a bare pointer to this presenter, so it must not outlive the
    // disposal.
    _escape = {};
    _lifetime.reset();
}

// Hands each behaviour its settings by target name. A target without settings, or one whose model
// fails to build, costs an error line and the loop goes on, so one bad entry does not leave the
// later targets empty.
void ShowArPresenter::GiveModelData() {
    for (auto& holder : _manager->GetArModelBehaviours()) {
        ArModelBehaviour* arModel = holder.Get();
        // The holder is a reference that can come back null, in which case there is nothing to
        // fill.
        if (!arModel) continue;
        const std::string id = arModel->TrackableName();
        if (!_model->HasModelData(id)) {
            base::Log::Error("The show settings have no model data for the target '" + id +
                             "': it will show nothing");
            continue;
        }
        try {
            arModel->SetModelData(_model->GetModelData(id));
        } catch (const std::exception& e) {
            base::Log::Error("The model of the target '" + id + "' could not be made: " + e.what());
        }
    }
}

void ShowArPresenter::OnFound(const std::string& id) {
    // Only targets with data and a model take part; any other is scene data the settings miss.
    const ArModelBehaviour* arModel = ModelOf(id);
    // This check is what lets OnAdd use ModelOf without testing for null: an id without data,
    // model or state does not enter the list from here.
    if (!_model->HasModelData(id) || !arModel || !arModel->State()) {
        base::Log::Error("The target '" + id +
                         "' was found but has no model data in the show settings; ignored");
        return;
    }
    _model->TrackedList().Add(id);
}

// Chooses the reaction from the list as it stands with the new id already in it. A card found with
// nothing else gives a count of 1 and starts a countdown; the same card found while the box is
// tracked gives 2 and opens the box instead.
void ShowArPresenter::OnAdd(const std::string& id) {
    const auto& list = _model->TrackedList();
    const int count = list.Count();
    const ModelType type = TypeOf(id);
    // The match game's target is itself of type Page, so it has to be told apart by id or it would
    // be counted down and captured like the other pages.
    const bool matchGame = type == ModelType::Page && id == MatchGameId;

    // A card, the cake or a page (not the match game's) found alone: its colours are counted down to.
    if (count == 1 &&
        (type == ModelType::Card || type == ModelType::Cake || (type == ModelType::Page && !matchGame))) {
        base::Log::Info("SHOW COUNTDOWN: " + id);
        // While a countdown runs, a further target found alone does not start a second one;
        // OnCountdownCompleted clears the flag.
        if (!_countdown) {
            _countdown = true;
            ArModelBehaviour* arModel = ModelOf(id);
            _view->ShowCountdown(arModel->TrackableName());
            arModel->ChangeStateToCapture();
        }
    }
    // What was found alone, logged by its kind.
    if (count == 1) {
        if (type == ModelType::Card)
            base::Log::Info("CARD: " + id);
        else if (type == ModelType::Cake)
            base::Log::Info("CAKE: " + id);
        else if (type == ModelType::Page && !matchGame)
            base::Log::Info("PAGE: " + id);
    }
    // The match-game page found alone opens the match game.
    if (count == 1 && matchGame) {
        base::Log::Info("MATCH GAME: " + id);
        // The answer comes from elsewhere: ShowScenePresenter stops the tracker and the HUD hides
        // on this signal.
        Signal->Fire(signal::OpenMatchGameSignal{});
    }
    // The box found alone shows closed and empty.
    if (count == 1 && type == ModelType::Box) {
        base::Log::Info("BOX: " + id);
        ArModelBehaviour& box = *ModelOf(id);
        // FinishEscape reads isOpened later to choose the box's look in the container, so it is
        // kept in step with the triggers.
        box.isOpened = false;
        box.ChangeStateToShow(true);
        if (engine::SceneObject* contents = BoxContents(box))
            for (engine::SceneObject* card : contents->Children()) card->SetActive(false);
    }
    // A card found beside the box opens it with the card's model inside.
    if (count == 2) {
        // The list may hold the pair in either order, so both are tested. With the card at 0 and
        // the box at 1, cardBox is true, boxCard is false, and boxId takes last while cardId takes
        // first. Other pairs change nothing here.
        const std::string first = list[0];
        const std::string last = list[1];
        const ModelType firstType = TypeOf(first);
        const ModelType lastType = TypeOf(last);
        const bool cardBox = firstType == ModelType::Card && lastType == ModelType::Box;
        const bool boxCard = firstType == ModelType::Box && lastType == ModelType::Card;
        if (cardBox || boxCard) {
            const std::string& boxId = boxCard ? first : last;
            const std::string& cardId = boxCard ? last : first;
            base::Log::Info("BOX AND CARD: " + boxId + ", " + cardId);
            // The card's own model goes, because its counterpart inside the box is shown in its
            // place.
            ModelOf(cardId)->ChangeStateToHide();
            ArModelBehaviour& box = *ModelOf(boxId);
            box.isOpened = true;
            // The children of the contents are matched by name against the card's target id, so a
            // child's name in the scene must equal that id. Setting all of them also switches off
            // a card shown by an earlier pairing.
            if (engine::SceneObject* contents = BoxContents(box))
                for (engine::SceneObject* card : contents->Children())
                    card->SetActive(card->Name() == cardId);
            SetBoxTrigger(box, "Open");
        }
    }
}

// A count of 0 sets the limit to 1, a lone box sets it to 2, and another lone target sets it to 1.
// A count of 2 leaves the limit alone, so the box and card stay tracked together. The list is read
// at 0 just when the count is 1, so an empty list is not indexed.
void ShowArPresenter::OnCount(int count) {
    // Two targets at once while the box is tracked alone, so that a card beside it is seen.
    if (count == 1 && TypeOf(_model->TrackedList()[0]) == ModelType::Box)
        _ar.SetMaxSimultaneousImageTargets(2);
    else if (count <= 1)
        _ar.SetMaxSimultaneousImageTargets(1);
}

// Runs with the id already out of the list, so a count of 1 means one other target is still
// tracked. During an escape the box is not reset, since it may be the model standing in the
// container.
void ShowArPresenter::OnRemove(const std::string& id) {
    const auto& list = _model->TrackedList();
    // The card left the box: the box closes again.
    if (list.Count() == 1 && TypeOf(list[0]) == ModelType::Box && !_escaped) {
        base::Log::Info("RESET BOX");
        ArModelBehaviour& box = *ModelOf(list[0]);
        box.isOpened = false;
        SetBoxTrigger(box, "Reset");
    }
    // Whatever was lost: its model hides with its label, the flip button and the countdown.
    base::Log::Info("HIDE MODEL: " + id);
    _showUiPresenter->SetFlipButtonVisible(false);
    Signal->Fire(signal::HideModelLabelSignal{});
    _view->HideCountdown();
    // An escaped model stays in the escape container.
    if (!_escaped)
        if (ArModelBehaviour* arModel = ModelOf(id)) arModel->ChangeStateToHide();
}

void ShowArPresenter::OnCountdownCompleted(const std::string& id) {
    // Cleared ahead of the early returns, so a countdown whose target has gone does not block the
    // next one.
    _countdown = false;
    // A target lost during its countdown hides the countdown after it has left the list.
    if (!_model->TrackedList().Contains(id)) return;
    ArModelBehaviour* arModel = ModelOf(id);
    if (!arModel) return;
    const ModelType type = _model->GetModelData(id).type;
    // The capture reports back later, so the callback keeps a reference that can turn null rather
    // than a bare pointer, and its own copies of the id and type.
    engine::Ref<ArModelBehaviour> target(*arModel);
    std::weak_ptr<int> alive = _lifetime;
    // No callback comes when the capture cannot be saved: the model stays in Capture.
    arModel->SaveTexture([this, alive, id, type, target](std::shared_ptr<engine::Texture2D> texture) {
        ArModelBehaviour* captured = target.Get();
        // The lifetime is tested before this is used, because the presenter may have been disposed
        // while the capture ran.
        if (alive.expired() || !captured) return;
        Guarded("The target '" + id + "' captured could not be shown",
                [&] { OnCaptured(id, type, *captured, std::move(texture)); });
    });
}

void ShowArPresenter::OnCaptured(const std::string& id, ModelType type, ArModelBehaviour& arModel,
                                 std::shared_ptr<engine::Texture2D> texture) {
    // Without a texture the model keeps the one it has, and the steps below still run.
    if (texture) arModel.SetTexture(texture);
    if (type == ModelType::Cake) {
        // The cake is not shown on its target: this signal starts its escape and hides the HUD.
        Signal->Fire(signal::OpenCakeEditorSignal{});
    } else {
        _showUiPresenter->SetFlipButtonVisible(true);
        arModel.ChangeStateToShow(true);
        Signal->Fire(signal::ShowModelLabelSignal{id});
    }
    FreeUnusedAssets();
}

// Sets the flag at once, before the frames that Escape waits for, so a target lost in between does
// not hide the model about to be lifted. With an empty list the reference is empty: the tracker
// still stops, and FinishEscape finds nothing to move.
void ShowArPresenter::StartEscape() {
    _escaped = true;
    const auto& list = _model->TrackedList();
    ArModelBehaviour* first = list.Count() > 0 ? ModelOf(list[0]) : nullptr;
    _arModel = first ? engine::Ref<ArModelBehaviour>(*first) : engine::Ref<ArModelBehaviour>();
    _escape = Escape(this);
    _escape.Start();
}

// Spreads the escape over two frames: for a signal in frame 10, the tracker stops in frame 11 and
// the model moves in frame 12. The model is thus lifted after the tracker has been stopped, not
// while it still runs.
tasks::Task<void> ShowArPresenter::Escape(ShowArPresenter* self) {
    auto first = tasks::NextFrame();
    co_await first;
    self->StopTracker();
    auto second = tasks::NextFrame();
    co_await second;
    Guarded("The model could not be taken off its target", [self] { self->FinishEscape(); });
}

void ShowArPresenter::FinishEscape() {
    ArModelBehaviour* arModel = _arModel.Get();
    // Null when nothing was tracked at the start, or when the model went away during the two
    // frames.
    if (!arModel) return;
    const ModelType type = arModel->ModelType();
    // The container is placed for this type of model before the model is moved into it.
    _manager->SetEscapeTransformPosition(type);
    arModel->ChangeStateToEscape(_manager->escapeContainer->GetTransform(), type == ModelType::Cake);
    // The box keeps its open or closed look in the container.
    if (type == ModelType::Box) SetBoxTrigger(*arModel, arModel->isOpened ? "Opened" : "Reset");
}

// The common way back to tracking from the cake editor, the take-picture step and a saved picture.
// The lifted model is hidden before the tracker starts, and _escaped falls last, after which a
// lost target hides its model again.
void ShowArPresenter::Return() {
    // An escape still waiting for its frames is dropped: it would stop the tracker started here.
    _escape = {};
    ClearEscapeContainer();
    StartTracker();
    _escaped = false;
    FreeUnusedAssets();
}

// Does nothing to a model when there was no escape, so it can be called at other times. The
// reference is kept, so EscapedModel goes on returning the model until the next escape replaces
// it.
void ShowArPresenter::ClearEscapeContainer() {
    SetEscapeContainerActive(true);
    if (ArModelBehaviour* arModel = _arModel.Get()) {
        arModel->isOpened = false;
        arModel->ChangeStateToHide();
    }
}

ShowArPresenter::ModelType ShowArPresenter::TypeOf(const std::string& id) const {
    return _model->GetModelType(id);
}

// Null when the manager gives no model for the id; OnFound, OnRemove and OnCountdownCompleted test
// for it.
ArModelBehaviour* ShowArPresenter::ModelOf(const std::string& id) const {
    return _manager->GetArModel(id);
}

void ShowArPresenter::SetEscapeContainerActive(bool active) {
    if (engine::SceneObject* container = _manager->escapeContainer.Get()) container->SetActive(active);
}

void ShowArPresenter::StopTracker() {
    _ar.Tracker().Stop();
}

void ShowArPresenter::StartTracker() {
    _ar.Tracker().Start();
}

void ShowArPresenter::FreeUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::Collect();
}

// The search stops at the first match. A box without a model ends in the same error line and null,
// and the callers then skip the cards but still change the box.
engine::SceneObject* ShowArPresenter::BoxContents(ArModelBehaviour& box) {
    if (engine::SceneObject* model = box.Model())
        for (engine::SceneObject* o : model->Descendants(true, false))
            if (o->Name() == "Models") return o;
    base::Log::Error("The box '" + box.TrackableName() + "' has no \"Models\" below its model");
    return nullptr;
}

void ShowArPresenter::SetBoxTrigger(ArModelBehaviour& box, const char* trigger) {
    engine::SceneObject* model = box.Model();
    engine::Animator* animator = nullptr;
    // The assignment in the condition leaves animator null unless an object with the component
    // ended the loop.
    if (model)
        for (engine::SceneObject* o : model->Descendants(true, false))
            if ((animator = o->GetComponent<engine::Animator>())) break;
    if (!animator) {
        base::Log::Error("The box '" + box.TrackableName() + "' has no animator below its model");
        return;
    }
    animator->SetTrigger(trigger);
}

}  // namespace vexo::scene::show::presenter
