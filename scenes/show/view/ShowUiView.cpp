/*
 * Switches the label picture on and off and picks its sprite through a localisation term; each
 * start of the HUD's show clears the label again.
 */
#include "scenes/show/view/ShowUiView.h"

#include "engine/SceneObject.h"
#include "l10n/Localize.h"

namespace vexo::scene::show::view {

ShowUiView::ShowUiView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& homeButton_,
                       ui::UIButton& flipButton_, ui::UIButton& cameraButton_, ui::Image& labelImage_)
    : Component(owner),
      uiView(uiView_),
      homeButton(homeButton_),
      flipButton(flipButton_),
      cameraButton(cameraButton_),
      labelImage(labelImage_),
      _localize(labelImage_.GameObject().GetComponent<l10n::Localize>()) {}

void ShowUiView::Start() {
    if (auto* view = uiView.Get())
        _subscriptions.Add(view->OnShowStart().Subscribe([this](rx::Unit) { HideLabel(); }));
    // The subscription only covers later shows, so the label is also hidden once here.
    HideLabel();
}

void ShowUiView::OnDestroy() {
    _subscriptions.Dispose();
}

void ShowUiView::ShowLabel(const std::string& id) {
    // The term is set before the picture is activated: the id "a1" selects "show/label/a1" before
    // the image can appear.
    if (auto* localize = _localize.Get()) localize->SetTerm(LabelTermPrefix + id);
    if (auto* image = labelImage.Get()) image->GameObject().SetActive(true);
}

void ShowUiView::HideLabel() {
    if (auto* image = labelImage.Get()) image->GameObject().SetActive(false);
}

}  // namespace vexo::scene::show::view
