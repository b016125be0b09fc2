/*
 * Pairs the fixed rows of the upload form with page data and merges their capture clicks into one
 * stream. Init makes a PageItem for each row that has both a page and a background, and the item's
 * click handler sends its id and background through `_capture`. SetPicture and StopPlayRecord then
 * work on the items that Init kept, so they do nothing before it has run.
 */
#include "scenes/cloud/view/UploadView.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"

namespace vexo::scene::cloud::view {

UploadView::UploadView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& uploadButton_,
                       ui::UIButton& cancelButton_, ui::InputField& bookInput_,
                       engine::SceneObject& itemContainer_,
                       std::vector<std::shared_ptr<engine::Sprite>> backgroundSprites_)
    : Component(owner),
      uiView(uiView_),
      uploadButton(uploadButton_),
      cancelButton(cancelButton_),
      bookInput(bookInput_),
      itemContainer(itemContainer_),
      backgroundSprites(std::move(backgroundSprites_)) {}

void UploadView::Init(const std::vector<project::so::PageData>& pages) {
    _items.clear();
    for (auto* child : itemContainer->Children()) {
        // Sibling indices start at 0 and page ids at 1, so the first child looks for "1". Ids are
        // compared as text: "01" would not match.
        const int n = child->SiblingIndex() + 1;
        const std::string id = std::to_string(n);
        const auto data = std::find_if(pages.begin(), pages.end(),
                                       [&id](const project::so::PageData& page) { return page.id == id; });
        if (data == pages.end()) {
            base::Log::Error(fmt::format("UploadView: row {0} has no page", n));
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(n - 1);
        if (index >= backgroundSprites.size() || !backgroundSprites[index]) {
            base::Log::Error(fmt::format("UploadView: page {0} has no background", n));
            continue;
        }
        auto item = std::make_unique<PageItem>(*child, *data, backgroundSprites[index]);
        item->Init();
        if (auto* capture = item->captureButton.Get()) {
            // The id and background are copied into the handler, while `_capture` is reached
            // through `this`; the subscription is therefore tied to the view.
            rx::AddTo(capture->OnClickAction().Subscribe(
                          [this, id = item->Id(), background = item->Background()](rx::Unit) {
                              _capture.OnNext({id, background});
                          }),
                      *this);
        }
        // Skipped rows are not added, so a position in `_items` need not equal page number minus
        // one. Look items up by id.
        _items.push_back(std::move(item));
    }
}

void UploadView::SetPicture(const std::string& id, const std::shared_ptr<engine::Texture2D>& picture) {
    for (const auto& item : _items)
        if (item->Id() == id) {
            item->SetPicture(picture);
            return;
        }
}

void UploadView::StopPlayRecord() {
    for (const auto& item : _items) item->StopRecord();
}

}  // namespace vexo::scene::cloud::view
