/*
 * Drives the page view from the signals and the model. A narration signal shows the view, hands it
 * the clips of that narration and restarts at page 1; the reset signal hides it. The model's page
 * changes go on to ChangePage, and Initialize ends by publishing the page count and the first
 * page.
 */
#include "scenes/read/presenter/PagePresenter.h"

#include "scenes/read/model/ReadModel.h"
#include "scenes/read/signal/ReadSignals.h"
#include "scenes/read/view/PageView.h"

namespace vexo::scene::read::presenter {

PagePresenter::PagePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PageView> pageView,
                             std::shared_ptr<model::ReadModel> readModel)
    : PresenterBase(std::move(signal)), _pageView(std::move(pageView)), _readModel(std::move(readModel)) {}

void PagePresenter::Initialize() {
    Disposables.Add(
        Signal->GetStream<signal::ReadChineseSignal>().Subscribe([this](const signal::ReadChineseSignal&) {
            _pageView->uiView->Show();
            _pageView->SetChineseLanguage(_readModel->GetChineseClips());
            // Follows the clips, so that ChangePage runs with the new narration in place. The
            // notification is forced because the value may be 1 already, as after closing on page
            // 1.
            _readModel->CurrentPage().SetValueAndForceNotify(1);
        }));
    Disposables.Add(
        Signal->GetStream<signal::ReadEnglishSignal>().Subscribe([this](const signal::ReadEnglishSignal&) {
            _pageView->uiView->Show();
            _pageView->SetEnglishLanguage(_readModel->GetEnglishClips());
            _readModel->CurrentPage().SetValueAndForceNotify(1);
        }));
    Disposables.Add(
        Signal->GetStream<signal::ReadCustomSignal>().Subscribe([this](const signal::ReadCustomSignal&) {
            _pageView->uiView->Show();
            // GetCustomClips builds a new list that lives only for this call, unlike the settings'
            // lists in the other two handlers.
            _pageView->SetCustomLanguage(_readModel->GetCustomClips());
            _readModel->CurrentPage().SetValueAndForceNotify(1);
        }));
    Disposables.Add(
        Signal->GetStream<signal::ResetModeSignal>().Subscribe([this](const signal::ResetModeSignal&) {
            _pageView->uiView->Hide();
            // Pages count from 1, so -1 names none of them. It goes straight to the view and
            // leaves the model's current page unchanged.
            _pageView->ChangePage(-1, false);
        }));
    Disposables.Add(
        _readModel->CurrentPage().Subscribe([this](const int& page) { _pageView->ChangePage(page, false); }));
    // ReadModel::Init also sets the total, from the page model, so the later of the two calls
    // decides. Both values are sent after the subscription above, which passes page 1 to the view.
    _readModel->TotalPages().SetValueAndForceNotify(_pageView->TotalPages());
    _readModel->CurrentPage().SetValueAndForceNotify(1);
}

}  // namespace vexo::scene::read::presenter
