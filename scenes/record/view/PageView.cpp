/*
 * Moves the page strip and shows or hides its arrows. Awake measures one page's width, and
 * ChangePage multiplies it by the page number to find the strip's position, so a slide needs Awake
 * to have run: until then the width is 0 and every page maps to x = 0. The arrows are separate
 * from the slide, so a caller changing the page has to update both.
 */
#include "scenes/record/view/PageView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "tween/Tweening.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace vexo::scene::record::view {

PageView::PageView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& previousButton_,
                   ui::UIButton& nextButton_, engine::SceneObject& pageContainer_)
    : Component(owner),
      uiView(uiView_),
      previousButton(previousButton_),
      nextButton(nextButton_),
      pageContainer(pageContainer_) {}

void PageView::Awake() {
    auto* first = pageContainer->ChildCount() > 0 ? &pageContainer->GetChild(0) : nullptr;
    auto* image = first ? first->GetComponent<ui::Image>() : nullptr;
    if (image && image->Sprite()) {
        _pageWidth = image->Sprite()->Rect().width;
        return;
    }
    // Scene data without a first picture: step by the first page's own width.
    _pageWidth = first ? first->GetTransform().SizeDelta().x : 0;
    base::Log::Warning(fmt::format(
        "PageView: the first page has no picture; the strip steps {0} pixels a page", _pageWidth));
}

void PageView::ChangePage(int page, bool instantAction) {
    auto& container = *pageContainer;
    // Ends a slide still under way, which would otherwise pull the strip towards its old page at
    // the same time.
    tween::KillTweensOf(container);
    // With pages 800 wide, page 3 lies at -(800 * 2) = -1600. The page is not checked against the
    // number of children.
    tween::LocalMoveX(container, -(_pageWidth * static_cast<float>(page - 1)),
                      instantAction ? 0 : SlideSeconds)
        .SetEase(tween::Ease::OutQuad);
}

// The arrow's picture and its label show together: a label without its button would read as a
// caption, not as something to tap.
void PageView::ShowArrow(const engine::Ref<ui::UIButton>& button, bool shown) {
    auto& object = button->GetButton().GameObject();
    if (auto* image = object.GetComponent<ui::Image>()) image->SetEnabled(shown);
    for (auto* label : object.GetComponentsInChildren<ui::Text>(true)) label->SetEnabled(shown);
}

void PageView::UpdateButtonInteractable(int currentPage, int totalPages) {
    // Page 1 of 5 shows only the next arrow, page 5 only the previous one, and a book of one page
    // neither.
    ShowArrow(previousButton, currentPage > 1);
    ShowArrow(nextButton, currentPage < totalPages);
}

void PageView::ToggleInteractable(bool value) {
    auto& object = uiView->GameObject();
    auto* group = object.GetComponent<ui::CanvasGroup>();
    // The group is added on the first call, so the scene data need not contain one.
    if (!group) group = &object.AddComponent<ui::CanvasGroup>();
    group->SetInteractable(value);
    group->SetBlocksRaycasts(value);
}

void PageView::InitChildren() {
    int n = 0;
    for (auto* child : pageContainer->Children()) {
        ++n;
        child->SetName(fmt::format("RecordPage #{0}", n));
        if (auto* chinese = child->FindChild("Chinese")) {
            auto* localize = chinese->GetComponent<l10n::Localize>();
            if (!localize) localize = &chinese->AddComponent<l10n::Localize>();
            localize->SetTerm(fmt::format("record/page/{0}", n));
            // Hidden after its term is set; the term stays with the component for when the text is
            // shown.
            chinese->SetActive(false);
        }
        if (auto* english = child->FindChild("English")) english->SetActive(false);
    }
}

}  // namespace vexo::scene::record::view
