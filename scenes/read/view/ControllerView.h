#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace l10n {
class LocalizationParamsManager;
}

namespace vexo::scene::read::view {

// The page controls: close, previous, next and the page label ("CurrentPage" of "TotalPages").
class ControllerView : public engine::Component {
public:
    static constexpr const char* CurrentPageParameter = "CurrentPage";
    static constexpr const char* TotalPagesParameter = "TotalPages";

    ControllerView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& closeButton_,
                   ui::UIButton& previousButton_, ui::UIButton& nextButton_, ui::Text& pageLabel_);

    void UpdateCurrentPageText(int page);
    void UpdateTotalPagesText(int page);
    // Previous only after page 1, next only before the last page.
    void UpdateButtonInteractable(int currentPage, int totalPages);

    // Fetches the page label's parameters.
    void Awake() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> closeButton;
    engine::Ref<ui::UIButton> previousButton;
    engine::Ref<ui::UIButton> nextButton;
    engine::Ref<ui::Text> pageLabel;

private:
    void SetParameter(const char* name, int value);

    engine::Ref<l10n::LocalizationParamsManager> _paramsManager;
};

}  // namespace vexo::scene::read::view
