/*
 * Turns signals from the other presenters into the HUD's visibility and label, and its own button
 * clicks into signals or a switched setting. The camera button shows the loop: its signal comes
 * back to this presenter, which hides the HUD. ShowArPresenter calls SetFlipButtonVisible
 * directly, when a capture is shown or a target is lost.
 */
#include "scenes/show/presenter/ShowUiPresenter.h"

#include "ar/common/RotateToCamera.h"
#include "engine/SceneObject.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/ShowUiView.h"
#include "shell/project/signal/ProjectSignals.h"
#include "ui/Image.h"

namespace vexo::scene::show::presenter {

ShowUiPresenter::ShowUiPresenter(std::shared_ptr<di::SignalBus> signal,
                                 std::shared_ptr<view::ShowUiView> showUiView)
    : PresenterBase(std::move(signal)), _showUiView(std::move(showUiView)) {}

// The value lives in common::RotateToCamera and not in this object, which is why it outlasts the
// presenter.
bool ShowUiPresenter::RotateToCamera() {
    return common::RotateToCamera::Get();
}

void ShowUiPresenter::SetRotateToCamera(bool value) {
    common::RotateToCamera::Set(value);
}

void ShowUiPresenter::Initialize() {
    // Both lambdas hold this, and the handlers below copy them, so the subscriptions must end no
    // later than the presenter.
    auto hide = [this] { _showUiView->uiView->Hide(); };
    auto show = [this] { _showUiView->uiView->Show(); };
    Disposables.Add(Signal->GetStream<signal::OpenTakePictureSignal>().Subscribe(
        [hide](const signal::OpenTakePictureSignal&) { hide(); }));
    Disposables.Add(Signal->GetStream<signal::OpenCakeEditorSignal>().Subscribe(
        [hide](const signal::OpenCakeEditorSignal&) { hide(); }));
    Disposables.Add(Signal->GetStream<signal::OpenMatchGameSignal>().Subscribe(
        [hide](const signal::OpenMatchGameSignal&) { hide(); }));

    Disposables.Add(Signal->GetStream<signal::CloseTakePictureSignal>().Subscribe(
        [show](const signal::CloseTakePictureSignal&) { show(); }));
    Disposables.Add(Signal->GetStream<signal::CloseCakeEditorSignal>().Subscribe(
        [show](const signal::CloseCakeEditorSignal&) { show(); }));
    Disposables.Add(Signal->GetStream<signal::CloseMatchGameSignal>().Subscribe(
        [show](const signal::CloseMatchGameSignal&) { show(); }));
    // The card opens from the picture preview only, when the HUD is hidden already.
    Disposables.Add(Signal->GetStream<signal::CloseGreetingCardSignal>().Subscribe(
        [show](const signal::CloseGreetingCardSignal&) { show(); }));
    // Saving leads straight back to tracking, so it brings the HUD back just as a closing does.
    Disposables.Add(Signal->GetStream<signal::SavePictureSignal>().Subscribe(
        [show](const signal::SavePictureSignal&) { show(); }));

    Disposables.Add(Signal->GetStream<signal::ShowModelLabelSignal>().Subscribe(
        [this](const signal::ShowModelLabelSignal& s) { _showUiView->ShowLabel(s.Id); }));
    Disposables.Add(Signal->GetStream<signal::HideModelLabelSignal>().Subscribe(
        [this](const signal::HideModelLabelSignal&) { _showUiView->HideLabel(); }));

    Disposables.Add(_showUiView->homeButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { Signal->Fire(project::signal::ChangeSceneSignal{"Home"}); }));
    Disposables.Add(_showUiView->cameraButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { Signal->Fire(signal::OpenTakePictureSignal{}); }));
    // Both accessors are static, so this handler captures nothing.
    Disposables.Add(_showUiView->flipButton->OnButtonClick().Subscribe(
        [](rx::Unit) { SetRotateToCamera(!RotateToCamera()); }));

    // No model is on screen yet; the button appears once OnCaptured shows one.
    SetFlipButtonVisible(false);
}

// The button's own object stays active: its image is enabled or disabled, and its children are
// switched with it. Without an image, just the children change.
void ShowUiPresenter::SetFlipButtonVisible(bool value) {
    auto& button = _showUiView->flipButton->GameObject();
    if (auto* image = button.GetComponent<ui::Image>()) image->SetEnabled(value);
    // What the button shows on its face (its label) goes with it.
    for (auto* child : button.Children()) child->SetActive(value);
}

// Reads the state back from the image, so no separate flag can drift from it; a button without an
// image counts as hidden.
bool ShowUiPresenter::FlipButtonVisible() const {
    const auto* image = _showUiView->flipButton->GameObject().GetComponent<ui::Image>();
    return image && image->Enabled();
}

}  // namespace vexo::scene::show::presenter
