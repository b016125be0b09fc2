/*
 * Collects the page views in Awake, connects the two buttons in Start and moves between pages by
 * number. A button press sets the slide directions, then the clamped page number, and then
 * GotoPage brings the views, the label and the buttons in line with _currentPage. GotoPage reads
 * that field rather than taking a page, so the field must be set first.
 */
#include "scenes/home/view/GuideView.h"

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "ui/CanvasGroup.h"

namespace vexo::scene::home::view {
namespace {

// Into [1, total], the lower bound tested first.
int Clamp(int page, int total) {
    // With three pages, 4 becomes 3 and 0 becomes 1, so a step past either end stays on the end
    // page.
    if (page < 1) return 1;
    return page > total ? total : page;
}

}  // namespace

GuideView::GuideView(engine::SceneObject& owner, ui::UIButton& previousButton_, ui::UIButton& nextButton_,
                     engine::SceneObject& pageContainer_, l10n::LocalizationParamsManager& paramsManagers_)
    : Component(owner),
      previousButton(previousButton_),
      nextButton(nextButton_),
      pageContainer(pageContainer_),
      paramsManagers(paramsManagers_) {}

void GuideView::Awake() {
    // Looks at direct children; a child without a UIView is no page and does not count towards the
    // total.
    for (auto* child : pageContainer->Children())
        if (auto* view = child->GetComponent<ui::UIView>()) _views.emplace_back(view);
    for (const auto& view : _views) {
        // The callback keeps a Ref and asks it again when the show ends, so a view that is gone by
        // then is skipped. Once shown, a page with a CanvasGroup stops blocking raycasts, which
        // lets pointer input reach what lies behind it.
        engine::Ref<ui::UIView> page = view;
        rx::AddTo(view->OnShowFinished().Subscribe([page](rx::Unit) {
            if (auto* v = page.Get())
                if (auto* group = v->GameObject().GetComponent<ui::CanvasGroup>())
                    group->SetBlocksRaycasts(false);
        }),
                  *this);
    }
    _currentPage = 1;
    _totalPages = static_cast<int>(_views.size());
    // Needs the views and both page fields set above; the first page appears at once, without a
    // slide.
    GotoPage(true);
}

void GuideView::Start() {
    rx::AddTo(previousButton->OnButtonClick().Subscribe([this](rx::Unit) { PreviousPage(); }), *this);
    rx::AddTo(nextButton->OnButtonClick().Subscribe([this](rx::Unit) { NextPage(); }), *this);
}

// Changes a local copy of the animation settings and writes it back, so the other settings are
// kept. All views get both directions, as any of them may be the one to hide or to show next.
void GuideView::SetDirections(ui::MoveDirection hideTo, ui::MoveDirection showFrom) {
    for (const auto& view : _views) {
        if (auto* v = view.Get()) {
            auto hide = v->HideAnimation();
            hide.direction = hideTo;
            v->SetHideAnimation(hide);
            auto show = v->ShowAnimation();
            show.direction = showFrom;
            v->SetShowAnimation(show);
        }
    }
}

void GuideView::NextPage() {
    // Must come before GotoPage, which starts the animations: the old page leaves to the left
    // while the new one enters from the right.
    SetDirections(ui::MoveDirection::Left, ui::MoveDirection::Right);
    _currentPage = Clamp(_currentPage + 1, _totalPages);
    base::Log::Info("NextPage: " + std::to_string(_currentPage));
    GotoPage(false);
}

void GuideView::PreviousPage() {
    SetDirections(ui::MoveDirection::Right, ui::MoveDirection::Left);
    _currentPage = Clamp(_currentPage - 1, _totalPages);
    base::Log::Info("PreviousPage: " + std::to_string(_currentPage));
    GotoPage(false);
}

void GuideView::GotoPage(bool instantAction) {
    ChangeView("P" + std::to_string(_currentPage), instantAction);
    UpdatePageLabel();
    UpdateButtonInteractable();
}

void GuideView::ChangeView(const std::string& id, bool instantAction) {
    for (const auto& view : _views) {
        auto* v = view.Get();
        if (!v) continue;
        // Matches part of the object name, so "P2" finds a view called "GuideP2". The views that
        // do not match are all told to hide, whichever page was open before.
        if (v->GameObject().Name().find(id) != std::string::npos)
            v->Show(instantAction);
        else
            v->Hide(instantAction);
    }
}

void GuideView::UpdatePageLabel() {
    paramsManagers->SetParameterValue("CurrentPage", std::to_string(_currentPage));
    paramsManagers->SetParameterValue("TotalPages", std::to_string(_totalPages));
}

void GuideView::UpdateButtonInteractable() {
    // On page 1 of 3 just the next button works, on page 3 just the previous one; with a single
    // page both are off.
    previousButton->SetInteractable(_currentPage > 1);
    nextButton->SetInteractable(_currentPage < _totalPages);
}

}  // namespace vexo::scene::home::view
