#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "ui/AnimatedView.h"
#include "ui/IPointerHandler.h"
#include "ui/IRaycastTarget.h"

namespace ui {

class UIButton;

// A popup made fresh from a named template (PopupDatabase) under the "Popups" root, shown at
// once when asked (no queue) and destroyed once its hide has finished; everything tied to its
// object then ends and references to it test as gone.
// Its root covers the screen. While it is on screen a modal popup, or one that hides on a click
// anywhere, catches the pointer over the whole screen; a modal one also keeps everything not
// under it (and not on a popup shown after it) from being pressed.
class UIPopup : public AnimatedView, public IPointerHandler, public IRaycastTarget {
public:
    explicit UIPopup(engine::SceneObject& owner);

    // A fresh, hidden instance of the template `name`, or an empty reference (with an error in
    // the log) when no template has that name.
    static engine::Ref<UIPopup> GetPopup(const std::string& name);

    const std::string& PopupName() const { return _popupName; }

    // The first is the submit button, the second the cancel button.
    const std::vector<engine::Ref<UIButton>>& Buttons() const { return _buttons; }
    void SetButtons(std::vector<engine::Ref<UIButton>> buttons);
    const std::vector<engine::Ref<engine::SceneObject>>& Labels() const { return _labels; }
    void SetLabels(std::vector<engine::Ref<engine::SceneObject>> labels) { _labels = std::move(labels); }
    // The i-th callback runs on the i-th button's click action; a missing or empty one does
    // nothing, and hiding on any button still applies.
    void SetButtonsCallbacks(std::vector<std::function<void()>> callbacks) {
        _callbacks = std::move(callbacks);
    }

    bool HideOnAnyButton() const { return _hideOnAnyButton; }
    void SetHideOnAnyButton(bool on) { _hideOnAnyButton = on; }
    bool HideOnClickAnywhere() const { return _hideOnClickAnywhere; }
    void SetHideOnClickAnywhere(bool on) { _hideOnClickAnywhere = on; }
    bool AutoHideAfterShow() const { return _autoHide; }
    void SetAutoHideAfterShow(bool on) { _autoHide = on; }
    // Seconds after the show has finished; 0 or less: never.
    double AutoHideAfterShowDelay() const { return _autoHideDelay; }
    void SetAutoHideAfterShowDelay(double seconds) { _autoHideDelay = seconds; }
    bool Modal() const { return _modal; }
    void SetModal(bool modal) { _modal = modal; }

    // A click on the popup's overlay or content (the event system reports clicks on its
    // content's own handlers here too).
    void OnPointerClick(const PointerEventData& data) override;
    void OnClickWithin();
    bool RaycastHit(glm::vec2 screenPoint) const override;
    void OnDestroy() override;

protected:
    void ShowStarting() override;
    void ShowFinishing() override;
    void HideStarting() override;
    void HideFinishing() override;

private:
    void OnButton(std::size_t index);
    void CancelAutoHide();

    std::string _popupName;
    std::vector<engine::Ref<UIButton>> _buttons;
    std::vector<engine::Ref<engine::SceneObject>> _labels;
    std::vector<std::function<void()>> _callbacks;
    bool _hideOnAnyButton = true;
    bool _hideOnClickAnywhere = false;
    bool _autoHide = false;
    double _autoHideDelay = 0;
    bool _modal = false;
    engine::CallbackId _autoHideTimer = 0;
    engine::Engine* _timerEngine = nullptr;
    rx::CompositeDisposable _buttonSubscriptions;
};

}  // namespace ui
