#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIPopup.h"

namespace ui {
class UIView;
class Progressor;
class SceneLoader;
}  // namespace ui
namespace l10n {
class LocalizationParamsManager;
}

namespace vexo::project::view {

// The only component of the scene "Loading": loads the scene the last scene change named and
// shows the load's progress as a rounded percentage.
class LoadingView : public engine::Component {
public:
    LoadingView(engine::SceneObject& owner, ui::UIView& uiView,
                l10n::LocalizationParamsManager* paramsManager, ui::Progressor& progressor,
                ui::SceneLoader& sceneLoader);

    void Start() override;
    // Shows the "Transition" popup unless one from this view still exists, and hides it as soon
    // as it has finished showing.
    void ShowTransitionPopup();

    // The percent shown for a progress value: rounded to the nearest whole number, halves to even.
    static int Percent(float progress);

private:
    void OnProgress(float progress);

    engine::Ref<ui::UIView> uiView;
    engine::Ref<l10n::LocalizationParamsManager> localizationParamsManager;
    engine::Ref<ui::Progressor> progressor;
    engine::Ref<ui::SceneLoader> sceneLoader;
    engine::Ref<ui::UIPopup> _transitionPopup;
};

}  // namespace vexo::project::view
