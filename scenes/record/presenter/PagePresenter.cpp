/*
 * Links the page strip and its arrows to the model's current page. An arrow click only asks the
 * model for another page; the strip slides when CurrentPage changes, whoever changed it. The
 * handlers hold plain references, which this presenter's shared pointers keep valid.
 */
#include "scenes/record/presenter/PagePresenter.h"

#include "scenes/record/model/RecordModel.h"
#include "scenes/record/signal/RecordSignals.h"
#include "scenes/record/view/PageView.h"

namespace vexo::scene::record::presenter {

PagePresenter::PagePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PageView> pageView,
                             std::shared_ptr<model::RecordModel> recordModel)
    : PresenterBase(std::move(signal)),
      _pageView(std::move(pageView)),
      _recordModel(std::move(recordModel)) {}

void PagePresenter::Initialize() {
    auto& view = *_pageView;
    auto& model = *_recordModel;
    Disposables.Add(Signal->GetStream<signal::ClickStartSignal>().Subscribe(
        [&view](const signal::ClickStartSignal&) { view.uiView->Show(); }));
    // The model keeps the page in range: on page 1 the previous page would be 0 and is raised to
    // 1, and on page 13 of 13 the next would be 14 and is lowered to 13.
    Disposables.Add(
        view.previousButton->OnButtonClick().Subscribe([&model](rx::Unit) { model.PreviousPage(); }));
    Disposables.Add(view.nextButton->OnButtonClick().Subscribe([&model](rx::Unit) { model.NextPage(); }));
    // The arrows depend on both the page and the total, so a change of either passes the pair.
    Disposables.Add(model.TotalPages().Subscribe([&view, &model](const int& total) {
        view.UpdateButtonInteractable(model.CurrentPage().Value(), total);
    }));
    Disposables.Add(model.CurrentPage().Subscribe([&view, &model](const int& page) {
        view.ChangePage(page, false);
        view.UpdateButtonInteractable(page, model.TotalPages().Value());
    }));
    Disposables.Add(
        model.Recording().Subscribe([&view](const bool& recording) { view.ToggleInteractable(!recording); }));
    Disposables.Add(
        model.Playing().Subscribe([&view](const bool& playing) { view.ToggleInteractable(!playing); }));
    // Sets the strip and arrows from the model once more, after the recording and playback
    // handlers have been attached.
    view.ChangePage(model.CurrentPage().Value(), false);
    view.UpdateButtonInteractable(model.CurrentPage().Value(), model.TotalPages().Value());
}

}  // namespace vexo::scene::record::presenter
