/*
 * Connects the page controls to the model and the signals. The narration signals show the
 * controls, the arrow buttons ask the model to turn the page, and the model's properties feed the
 * label and the arrows, so a page turn reaches the view only through the model. The handlers use
 * this, so the subscriptions are held in Disposables and must not outlive the presenter.
 */
#include "scenes/read/presenter/ControllerPresenter.h"

#include "scenes/read/model/ReadModel.h"
#include "scenes/read/signal/ReadSignals.h"
#include "scenes/read/view/ControllerView.h"

namespace vexo::scene::read::presenter {

ControllerPresenter::ControllerPresenter(std::shared_ptr<di::SignalBus> signal,
                                         std::shared_ptr<view::ControllerView> controllerView,
                                         std::shared_ptr<model::ReadModel> readModel)
    : PresenterBase(std::move(signal)),
      _controllerView(std::move(controllerView)),
      _readModel(std::move(readModel)) {}

void ControllerPresenter::Initialize() {
    auto show = [this] { _controllerView->uiView->Show(); };
    Disposables.Add(Signal->GetStream<signal::ReadChineseSignal>().Subscribe(
        [show](const signal::ReadChineseSignal&) { show(); }));
    Disposables.Add(Signal->GetStream<signal::ReadEnglishSignal>().Subscribe(
        [show](const signal::ReadEnglishSignal&) { show(); }));
    Disposables.Add(Signal->GetStream<signal::ReadCustomSignal>().Subscribe(
        [show](const signal::ReadCustomSignal&) { show(); }));
    Disposables.Add(_controllerView->closeButton->OnClickAction().Subscribe([this](rx::Unit) {
        // Hides only the controls; the signal makes PagePresenter hide the pages. The model's
        // current page is left as it is, since the next narration signal sets it to 1.
        _controllerView->uiView->Hide();
        Signal->Fire<signal::ResetModeSignal>();
    }));
    Disposables.Add(_readModel->TotalPages().Subscribe([this](const int& total) {
        _controllerView->UpdateTotalPagesText(total);
        // The arrows depend on page and total alike, so both subscriptions refresh them, each
        // reading the other value from the model.
        _controllerView->UpdateButtonInteractable(_readModel->CurrentPage().Value(), total);
    }));
    Disposables.Add(_readModel->CurrentPage().Subscribe([this](const int& page) {
        _controllerView->UpdateCurrentPageText(page);
        _controllerView->UpdateButtonInteractable(page, _readModel->TotalPages().Value());
    }));
    // Needs no range check, because GotoPage limits the page.
    Disposables.Add(_controllerView->previousButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { _readModel->PreviousPage(); }));
    Disposables.Add(
        _controllerView->nextButton->OnButtonClick().Subscribe([this](rx::Unit) { _readModel->NextPage(); }));
}

}  // namespace vexo::scene::read::presenter
