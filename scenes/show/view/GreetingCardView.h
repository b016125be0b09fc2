#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "ui/GameEvents.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The greeting card form: the picture, the sender, recipient and message fields, the spoken
// message's record and play buttons with the seconds left, preview, upload and close. It asks
// before recording and shows the 3-2-1 popup; once that popup has gone, OnStartRecord emits.
class GreetingCardView : public engine::Component {
public:
    // Sent with the view's object once the 3-2-1 popup has finished hiding.
    static constexpr const char* CountdownPopupClosed = "CountdownPopupClosed";
    static constexpr const char* ReadyRecordTerm = "popup/message/ready-record-10";
    static constexpr const char* CoverRecordTerm = "popup/message/cover-record";
    static constexpr const char* RecordFirstTerm = "popup/message/record-first";

    struct Parts {
        ui::UIView& uiView;
        ui::UIButton& closeButton;
        ui::InputField& fromInput;
        ui::InputField& toInput;
        ui::InputField& contentInput;
        ui::UIButton& playButton;
        ui::UIButton& recordButton;
        ui::UIButton& previewButton;
        ui::UIButton& uploadButton;
        ui::Text& timeText;
        ui::Image& screenshotImage;
    };
    GreetingCardView(engine::SceneObject& owner, const Parts& parts);

    // Emits when "CountdownPopupClosed" arrives with a source.
    rx::Observable<rx::Unit> OnStartRecord() const { return _startRecord.AsObservable(); }

    void ShowReadyRecordPopup();
    void ShowCoverRecordPopup();
    void ShowRecordFirstPopup();
    void ShowCountdownPopup();
    void SetSelectableInteractable(bool value);
    void ShowTimeDisplay(bool instantAction);
    void HideTimeDisplay(bool instantAction);
    void SetLoopAnimation(engine::Transform& tf, bool value);

    // Collects the selectables and starts listening to game events.
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> closeButton;
    engine::Ref<ui::InputField> fromInput;
    engine::Ref<ui::InputField> toInput;
    engine::Ref<ui::InputField> contentInput;
    engine::Ref<ui::UIButton> playButton;
    engine::Ref<ui::UIButton> recordButton;
    engine::Ref<ui::UIButton> previewButton;
    engine::Ref<ui::UIButton> uploadButton;
    engine::Ref<ui::Text> timeText;
    engine::Ref<ui::Image> screenshotImage;

private:
    void ScaleTimeDisplay(float scale, bool instantAction);

    std::vector<engine::Ref<ui::Selectable>> _selectables;
    rx::Subject<rx::Unit> _startRecord;
    ui::GameEvents::ListenerId _listener = 0;
};

}  // namespace vexo::scene::show::view
