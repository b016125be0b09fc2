/*
 * Acts as the scene's switchboard: it turns signals into view changes and handles no page data
 * itself. Each transition sets all four parts, the scene's own view and those of the three
 * presenters, so the result does not depend on what was showing before. Its own Show and Hide
 * touch only the scene view, not the other three. A page's usual path is landing view, form,
 * capture and back to the form.
 */
#include "scenes/cloud/presenter/CloudScenePresenter.h"

#include "scenes/cloud/presenter/CapturePresenter.h"
#include "scenes/cloud/presenter/DetailPresenter.h"
#include "scenes/cloud/presenter/UploadPresenter.h"
#include "scenes/cloud/signal/CloudSignals.h"
#include "scenes/cloud/view/CloudSceneView.h"
#include "shell/project/signal/ProjectSignals.h"

namespace vexo::scene::cloud {

CloudScenePresenter::CloudScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                         std::shared_ptr<CloudSceneView> cloudSceneView,
                                         std::shared_ptr<presenter::DetailPresenter> detailPresenter,
                                         std::shared_ptr<presenter::UploadPresenter> uploadPresenter,
                                         std::shared_ptr<presenter::CapturePresenter> capturePresenter)
    : PresenterBase(std::move(signal)),
      _cloudSceneView(std::move(cloudSceneView)),
      _detailPresenter(std::move(detailPresenter)),
      _uploadPresenter(std::move(uploadPresenter)),
      _capturePresenter(std::move(capturePresenter)) {}

// Only subscribes; no view is shown or hidden until the first signal arrives.
void CloudScenePresenter::Initialize() {
    using namespace signal;
    Disposables.Add(Signal->GetStream<OpenUploadViewSignal>().Subscribe(
        [this](const OpenUploadViewSignal&) { ShowUploadForm(); }));
    // Submitting and cancelling a capture both end at the form. The difference lies in
    // UploadPresenter, which listens to the submit signal as well and updates the page's row.
    Disposables.Add(Signal->GetStream<SubmitCaptureSignal>().Subscribe(
        [this](const SubmitCaptureSignal&) { ShowUploadForm(); }));
    Disposables.Add(Signal->GetStream<CancelCaptureSignal>().Subscribe(
        [this](const CancelCaptureSignal&) { ShowUploadForm(); }));
    // Back to the landing state: the scene view and the detail view are shown together, and the
    // other two are hidden.
    Disposables.Add(Signal->GetStream<CancelUploadSignal>().Subscribe([this](const CancelUploadSignal&) {
        Show(false);
        _detailPresenter->Show(false);
        _uploadPresenter->Hide(false);
        _capturePresenter->Hide(false);
    }));
    // This handler only switches views; CapturePresenter fills the capture view from the same
    // signal.
    Disposables.Add(Signal->GetStream<OpenCaptureSignal>().Subscribe([this](const OpenCaptureSignal&) {
        Hide(false);
        _capturePresenter->Show(false);
        _detailPresenter->Hide(false);
        _uploadPresenter->Hide(false);
    }));
    Disposables.Add(_cloudSceneView->homeButton->OnClickAction().Subscribe(
        [this](rx::Unit) { Signal->Fire(project::signal::ChangeSceneSignal{"Home"}); }));
}

void CloudScenePresenter::ShowUploadForm() {
    Hide(false);
    _uploadPresenter->Show(false);
    _detailPresenter->Hide(false);
    _capturePresenter->Hide(false);
}

void CloudScenePresenter::Show(bool instantAction) {
    _cloudSceneView->uiView->Show(instantAction);
}

void CloudScenePresenter::Hide(bool instantAction) {
    _cloudSceneView->uiView->Hide(instantAction);
}

}  // namespace vexo::scene::cloud
