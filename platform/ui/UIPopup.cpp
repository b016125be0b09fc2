#include "ui/UIPopup.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/PopupDatabase.h"
#include "ui/PopupStack.h"
#include "ui/UIButton.h"

namespace ui {

UIPopup::UIPopup(engine::SceneObject& owner) : AnimatedView(owner) {
    SetInitialVisibility(true);
}

void UIPopup::OnDestroy() {
    CancelAutoHide();
}

engine::Ref<UIPopup> UIPopup::GetPopup(const std::string& name) {
    PopupDatabase& database = PopupDatabase::Instance();
    const PopupDatabase::Build* build = database.Find(name);
    if (!build) {
        base::Log::Error("No popup template is named \"" + name + "\"");
        return {};
    }
    engine::SceneObject& parent = database.PopupsRoot();
    engine::SceneObject& root = parent.CreateChild(name);
    root.SetActive(false);
    engine::Transform& t = root.GetTransform();
    t.SetPivot({0, 0});
    t.SetSizeDelta(parent.GetTransform().SizeDelta());
    t.SetLocalPosition({0, 0, 0});
    UIPopup& popup = root.AddComponent<UIPopup>();
    popup._popupName = name;
    (*build)(root, popup);
    return engine::Ref<UIPopup>(popup);
}

void UIPopup::SetButtons(std::vector<engine::Ref<UIButton>> buttons) {
    _buttonSubscriptions.Clear();
    _buttons = std::move(buttons);
    engine::Ref<UIPopup> self(this);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        UIButton* button = _buttons[i].Get();
        if (!button) continue;
        button->OnClickAction()
            .Subscribe([self, i](rx::Unit) {
                if (auto* p = self.Get()) p->OnButton(i);
            })
            .AddTo(_buttonSubscriptions);
    }
}

void UIPopup::OnButton(std::size_t index) {
    if (index < _callbacks.size() && _callbacks[index]) {
        // A callback may replace the callbacks; run a copy.
        auto callback = _callbacks[index];
        callback();
    }
    if (_hideOnAnyButton) Hide();
}

void UIPopup::OnPointerClick(const PointerEventData& /*data*/) {
    OnClickWithin();
}

void UIPopup::OnClickWithin() {
    if (!_hideOnClickAnywhere) return;
    if (Visibility() == VisibilityState::Visible || Visibility() == VisibilityState::Showing) Hide();
}

bool UIPopup::RaycastHit(glm::vec2 screenPoint) const {
    return (_modal || _hideOnClickAnywhere) && GetTransform().WorldRect().Contains(screenPoint);
}

void UIPopup::ShowStarting() {
    GameObject().SetAsLastSibling();
    PopupStack::Instance().Push(*this);
}

void UIPopup::ShowFinishing() {
    CancelAutoHide();
    if (!_autoHide || _autoHideDelay <= 0) return;
    engine::Ref<UIPopup> self(this);
    _timerEngine = &engine::Engine::Current();
    _autoHideTimer = _timerEngine->ScheduleAfter(_autoHideDelay, engine::TimeKind::Unscaled, [self] {
        if (auto* p = self.Get()) {
            p->_autoHideTimer = 0;
            p->Hide();
        }
    });
}

void UIPopup::HideStarting() {
    CancelAutoHide();
}

void UIPopup::HideFinishing() {
    PopupStack::Instance().Remove(*this);
    engine::Engine::Current().Destroy(GameObject());
}

void UIPopup::CancelAutoHide() {
    if (_autoHideTimer == 0) return;
    if (engine::Engine::TryCurrent() == _timerEngine) _timerEngine->CancelScheduled(_autoHideTimer);
    _autoHideTimer = 0;
    _timerEngine = nullptr;
}

}  // namespace ui
