#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "l10n/LocalizationParamsManager.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::home::view {

// The guide: pages browsed with a previous and a next button, the page label showing
// "CurrentPage" of "TotalPages". Page n is every page view whose object name contains "P" and n,
// so the guide holds at most nine pages. It starts on page 1 each time.
class GuideView : public engine::Component {
public:
    GuideView(engine::SceneObject& owner, ui::UIButton& previousButton_, ui::UIButton& nextButton_,
              engine::SceneObject& pageContainer_, l10n::LocalizationParamsManager& paramsManagers_);

    void NextPage();
    void PreviousPage();
    int CurrentPage() const { return _currentPage; }
    int TotalPages() const { return _totalPages; }

    void Awake() override;
    void Start() override;

    engine::Ref<ui::UIButton> previousButton;
    engine::Ref<ui::UIButton> nextButton;
    engine::Ref<engine::SceneObject> pageContainer;
    engine::Ref<l10n::LocalizationParamsManager> paramsManagers;

private:
    void GotoPage(bool instantAction);
    void ChangeView(const std::string& id, bool instantAction);
    void UpdatePageLabel();
    void UpdateButtonInteractable();
    void SetDirections(ui::MoveDirection hideTo, ui::MoveDirection showFrom);

    int _currentPage = 1;
    int _totalPages = 0;
    std::vector<engine::Ref<ui::UIView>> _views;
};

}  // namespace vexo::scene::home::view
