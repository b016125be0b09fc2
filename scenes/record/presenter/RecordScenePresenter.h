#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::record {

class RecordSceneView;

namespace model {
class RecordModel;
}

// The start screen, the home button (which asks first while a page lacks a recording), and the
// scene's dialogs and its 3-2-1 popup.
class RecordScenePresenter : public core::PresenterBase {
public:
    static constexpr const char* ReadyRecordTerm = "popup/message/ready-record-30";
    static constexpr const char* CoverRecordTerm = "popup/message/cover-record";
    static constexpr const char* RecordFirstTerm = "popup/message/record-first";
    static constexpr const char* TimeUpTerm = "popup/message/time-up";
    static constexpr const char* AskExitTerm = "popup/message/ask-exit";

    RecordScenePresenter(std::shared_ptr<di::SignalBus> signal,
                         std::shared_ptr<RecordSceneView> recordSceneView,
                         std::shared_ptr<model::RecordModel> recordModel);

    void Initialize() override;

private:
    void SubscribeDialogs();
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<RecordSceneView> _recordSceneView;
    std::shared_ptr<model::RecordModel> _recordModel;
};

}  // namespace vexo::scene::record
