#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "ui/Image.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace l10n {
class Localize;
}

namespace vexo::scene::show::view {

// The HUD: the home, camera and flip buttons and the label of the model on screen, a picture
// whose sprite is the localised term "show/label/<target id>". The label hides each time the HUD
// begins to show.
class ShowUiView : public engine::Component {
public:
    static constexpr const char* LabelTermPrefix = "show/label/";

    ShowUiView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& homeButton_,
               ui::UIButton& flipButton_, ui::UIButton& cameraButton_, ui::Image& labelImage_);

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> homeButton;
    engine::Ref<ui::UIButton> flipButton;
    engine::Ref<ui::UIButton> cameraButton;
    engine::Ref<ui::Image> labelImage;

    // Shows the label of the target `id` in the current language (through the label image's
    // localisation component, fetched when the view is made).
    void ShowLabel(const std::string& id);
    void HideLabel();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<l10n::Localize> _localize;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace vexo::scene::show::view
