#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "rx/Subject.h"
#include "scenes/cloud/view/PageItem.h"
#include "shell/project/so/PageData.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::cloud::view {

// The upload form: one row per page (the direct children of `itemContainer`, page 1 first), the
// book name, and the upload and cancel buttons. Entry N - 1 of `backgroundSprites` is page N's
// printed background.
class UploadView : public engine::Component {
public:
    using Capture = std::pair<std::string, std::shared_ptr<engine::Sprite>>;

    UploadView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& uploadButton_,
               ui::UIButton& cancelButton_, ui::InputField& bookInput_, engine::SceneObject& itemContainer_,
               std::vector<std::shared_ptr<engine::Sprite>> backgroundSprites_);

    // Builds the rows afresh from `pages`: row N takes the page whose id is N. A row without a
    // page, or without a background, is an error of the scene's data: logged, and the row is
    // left as it is.
    void Init(const std::vector<project::so::PageData>& pages);
    // The first row of page `id` shows `picture`.
    void SetPicture(const std::string& id, const std::shared_ptr<engine::Texture2D>& picture);
    // Stops every row's playback.
    void StopPlayRecord();
    // (page id, background) of a row whose capture button was clicked.
    rx::Observable<Capture> OnCapture() const { return _capture.AsObservable(); }

    // The rows built by Init, in page order.
    const std::vector<std::unique_ptr<PageItem>>& Items() const { return _items; }

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> uploadButton;
    engine::Ref<ui::UIButton> cancelButton;
    engine::Ref<ui::InputField> bookInput;
    engine::Ref<engine::SceneObject> itemContainer;
    std::vector<std::shared_ptr<engine::Sprite>> backgroundSprites;

private:
    rx::Subject<Capture> _capture;
    std::vector<std::unique_ptr<PageItem>> _items;
};

}  // namespace vexo::scene::cloud::view
