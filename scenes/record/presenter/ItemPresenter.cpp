/*
 * Keeps the page list in step with the model and sends item taps back to it. A tap only calls
 * GotoPage; the selection moves when CurrentPage then changes, the same way as for a page turned
 * by the arrows.
 */
#include "scenes/record/presenter/ItemPresenter.h"

#include "scenes/record/model/RecordModel.h"
#include "scenes/record/signal/RecordSignals.h"
#include "scenes/record/view/ItemView.h"

namespace vexo::scene::record::presenter {

ItemPresenter::ItemPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::ItemView> itemView,
                             std::shared_ptr<model::RecordModel> recordModel)
    : PresenterBase(std::move(signal)),
      _itemView(std::move(itemView)),
      _recordModel(std::move(recordModel)) {}

void ItemPresenter::Initialize() {
    using Clip = model::RecordModel::Clip;
    auto& view = *_itemView;
    auto& model = *_recordModel;
    Disposables.Add(Signal->GetStream<signal::ClickStartSignal>().Subscribe(
        [&view, &model](const signal::ClickStartSignal&) {
            // The recordings taken over in Init were added before this presenter listened, and
            // only replacements are observed below, so the existing ones are marked here.
            for (const auto& [page, clip] : model.Records().Items())
                view.UpdateRecordedFlag(page, clip != nullptr);
            view.uiView->Show();
        }));
    // A new recording replaces the page's entry, null or not. The compressed clip replaces it
    // again later, which just sets the same mark once more.
    Disposables.Add(
        model.Records().ObserveReplace().Subscribe([&view](const rx::DictionaryReplaceEvent<int, Clip>& e) {
            view.UpdateRecordedFlag(e.Key, e.NewValue != nullptr);
        }));
    // Skips the value handed over on subscribing, so only real page changes select and centre an
    // item.
    Disposables.Add(model.CurrentPage().AsObservable().Skip(1).Subscribe([&view](const int& page) {
        view.SelectItem(page);
        view.CenterItem(page, false);
    }));
    Disposables.Add(
        model.Recording().Subscribe([&view](const bool& recording) { view.ToggleInteractable(!recording); }));
    Disposables.Add(
        model.Playing().Subscribe([&view](const bool& playing) { view.ToggleInteractable(!playing); }));
    Disposables.Add(view.OnItemSelected().Subscribe([&model](const int& page) { model.GotoPage(page); }));
}

}  // namespace vexo::scene::record::presenter
