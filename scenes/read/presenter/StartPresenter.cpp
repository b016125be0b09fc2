/*
 * Turns the three narration buttons into signals and switches the start view: a choice that goes
 * through hides it, the reset signal brings it back. Chinese and English go straight through,
 * while own voice first asks the model whether everything is recorded.
 */
#include "scenes/read/presenter/StartPresenter.h"

#include "media/helper/PopupHelper.h"
#include "scenes/read/model/ReadModel.h"
#include "scenes/read/signal/ReadSignals.h"
#include "scenes/read/view/StartView.h"

namespace vexo::scene::read::presenter {

StartPresenter::StartPresenter(std::shared_ptr<di::SignalBus> signal,
                               std::shared_ptr<view::StartView> startView,
                               std::shared_ptr<model::ReadModel> readModel)
    : PresenterBase(std::move(signal)), _startView(std::move(startView)), _readModel(std::move(readModel)) {}

void StartPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::ResetModeSignal>().Subscribe(
        [this](const signal::ResetModeSignal&) { _startView->uiView->Show(); }));
    Disposables.Add(_startView->chineseButton->OnClickAction().Subscribe([this](rx::Unit) {
        // Hiding comes before the signal, so its subscribers run after the choice has been told to
        // close.
        _startView->uiView->Hide();
        Signal->Fire<signal::ReadChineseSignal>();
    }));
    Disposables.Add(_startView->englishButton->OnClickAction().Subscribe([this](rx::Unit) {
        _startView->uiView->Hide();
        Signal->Fire<signal::ReadEnglishSignal>();
    }));
    Disposables.Add(_startView->customButton->OnClickAction().Subscribe([this](rx::Unit) { OnCustom(); }));
}

void StartPresenter::OnCustom() {
    if (!_readModel->AllRecorded()) {
        helper::PopupHelper::ShowRecordDialogOnePopup(GotoRecordTerm, nullptr);
        // Returning here leaves the view up and fires nothing, so another narration can still be
        // picked.
        return;
    }
    _startView->uiView->Hide();
    Signal->Fire<signal::ReadCustomSignal>();
}

}  // namespace vexo::scene::read::presenter
