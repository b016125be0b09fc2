/*
 * Drives the landing view. A click on the edit button only fires a signal; the scene presenter
 * answers it by calling Hide here and showing the form, so this class needs no link to the upload
 * presenter.
 */
#include "scenes/cloud/presenter/DetailPresenter.h"

#include "scenes/cloud/signal/CloudSignals.h"
#include "scenes/cloud/view/DetailView.h"

namespace vexo::scene::cloud::presenter {

DetailPresenter::DetailPresenter(std::shared_ptr<di::SignalBus> signal,
                                 std::shared_ptr<view::DetailView> detailView)
    : PresenterBase(std::move(signal)), _detailView(std::move(detailView)) {}

void DetailPresenter::Initialize() {
    // Enabled here in code, so the button works whatever state the view was built with.
    _detailView->editButton->SetInteractable(true);
    Disposables.Add(_detailView->editButton->OnClickAction().Subscribe(
        [this](rx::Unit) { Signal->Fire<signal::OpenUploadViewSignal>(); }));
}

void DetailPresenter::Show(bool instantAction) {
    _detailView->uiView->Show(instantAction);
}

void DetailPresenter::Hide(bool instantAction) {
    _detailView->uiView->Hide(instantAction);
}

}  // namespace vexo::scene::cloud::presenter
