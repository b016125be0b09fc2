#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::record::view {

// The page strip: the book's page pictures side by side (the direct children of `pageContainer`,
// page 1 first, one picture's width apart), slid so that the current page is in its window, and
// the previous and next arrows.
class PageView : public engine::Component {
public:
    static constexpr double SlideSeconds = 0.4;

    PageView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& previousButton_,
             ui::UIButton& nextButton_, engine::SceneObject& pageContainer_);

    // Slides the strip to `page` (page 1 at x = 0) in 0.4 s, or at once.
    void ChangePage(int page, bool instantAction);
    // Shows the previous arrow after page 1 and the next arrow before the last page; a hidden
    // arrow's image is neither drawn nor hit (the buttons stay interactable).
    void UpdateButtonInteractable(int currentPage, int totalPages);
    // Whether the strip takes input.
    void ToggleInteractable(bool value);
    // The distance from one page to the next: the width of the first page's sprite.
    float PageWidth() const { return _pageWidth; }

    // Called by the scene assembly: names the pages "RecordPage #n", sets their Chinese text to the term
    // "record/page/n" and hides their Chinese and English texts.
    void InitChildren();

    // Reads the page width.
    void Awake() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> previousButton;
    engine::Ref<ui::UIButton> nextButton;
    engine::Ref<engine::SceneObject> pageContainer;

private:
    static void ShowArrow(const engine::Ref<ui::UIButton>& button, bool shown);

    float _pageWidth = 0;
};

}  // namespace vexo::scene::record::view
