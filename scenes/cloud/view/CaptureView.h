#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/Image.h"
#include "ui/RawImage.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::cloud::view {

// The capture view: a page's printed background with, over it, what the scene camera films of
// the page's 3D models (`rawImage` shows the camera's render texture). The direct children of
// `modelContainer` are the models; a model belongs to the page whose number stands in its name
// as a whole number.
class CaptureView : public engine::Component {
public:
    CaptureView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& submitButton_,
                ui::UIButton& cancelButton_, ui::Image& backgroundImage_, ui::RawImage& rawImage_,
                engine::SceneObject& modelContainer_)
        : Component(owner),
          uiView(uiView_),
          submitButton(submitButton_),
          cancelButton(cancelButton_),
          backgroundImage(backgroundImage_),
          rawImage(rawImage_),
          modelContainer(modelContainer_) {}

    // Shows the models of page `id` and hides the others.
    void ToggleModel(const std::string& id);
    // Whether `name` holds the page id `id` as a whole number: "page-12" belongs to page 12, not
    // to page 1 or 2; leading zeros do not count ("Model-07" is page 7). An id that is not a
    // decimal number matches no name.
    static bool NameHoldsPage(const std::string& name, const std::string& id);

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> submitButton;
    engine::Ref<ui::UIButton> cancelButton;
    engine::Ref<ui::Image> backgroundImage;
    engine::Ref<ui::RawImage> rawImage;
    engine::Ref<engine::SceneObject> modelContainer;
    // The page being captured.
    std::string currentId;
};

}  // namespace vexo::scene::cloud::view
