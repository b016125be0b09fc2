/*
 * Shows the reader's place in the book: the two numbers go into the label's localisation
 * parameters, not into its text, and the arrows follow the current page. Awake has to run before
 * the text updates, because it fetches the parameters they write to; without those the updates do
 * nothing.
 */
#include "scenes/read/view/ControllerView.h"

#include <string>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationParamsManager.h"

namespace vexo::scene::read::view {

ControllerView::ControllerView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& closeButton_,
                               ui::UIButton& previousButton_, ui::UIButton& nextButton_, ui::Text& pageLabel_)
    : Component(owner),
      uiView(uiView_),
      closeButton(closeButton_),
      previousButton(previousButton_),
      nextButton(nextButton_),
      pageLabel(pageLabel_) {}

void ControllerView::Awake() {
    if (auto* label = pageLabel.Get())
        _paramsManager = label->GameObject().GetComponent<l10n::LocalizationParamsManager>();
    if (!_paramsManager) base::Log::Warning("ControllerView: the page label has no localisation parameters");
}

void ControllerView::UpdateCurrentPageText(int page) {
    SetParameter(CurrentPageParameter, page);
}

void ControllerView::UpdateTotalPagesText(int page) {
    SetParameter(TotalPagesParameter, page);
}

// With 5 pages, page 1 enables next alone, page 3 both and page 5 previous alone. Page 1 of 1
// disables both.
void ControllerView::UpdateButtonInteractable(int currentPage, int totalPages) {
    previousButton->SetInteractable(currentPage > 1);
    nextButton->SetInteractable(currentPage < totalPages);
}

void ControllerView::SetParameter(const char* name, int value) {
    if (auto* params = _paramsManager.Get()) params->SetParameterValue(name, std::to_string(value), true);
}

}  // namespace vexo::scene::read::view
