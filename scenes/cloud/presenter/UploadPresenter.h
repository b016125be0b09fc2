#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"
#include "tasks/Task.h"

namespace vexo::project::model {
class CloudModel;
class PageModel;
class UserModel;
}  // namespace vexo::project::model

namespace vexo::scene::cloud::view {
class UploadView;
}

namespace vexo::scene::cloud::presenter {

// The upload form: its rows, the book name (stored when its editing ends), a captured picture
// taken into the page model and its row, and the upload of the whole book behind the "Upload"
// popup, whose title, progress and counts follow the cloud model's streams; the published work
// is opened in the browser.
class UploadPresenter : public core::PresenterBase {
public:
    static constexpr const char* InputBookNameTerm = "popup/cloud/input-book-name";
    static constexpr const char* AskUploadTerm = "popup/cloud/ask-upload";

    UploadPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::UploadView> uploadView,
                    std::shared_ptr<project::model::PageModel> pageModel,
                    std::shared_ptr<project::model::UserModel> userModel,
                    std::shared_ptr<project::model::CloudModel> cloudModel);

    void Initialize() override;
    void Show(bool instantAction);
    void Hide(bool instantAction);

    // The upload as the "Upload" popup runs it from its show start: the popup's progress state,
    // its subscriptions to the model's streams (ending with the popup), the upload, and then the
    // continue message with a tap anywhere closing the popup. The popup can be closed however
    // the upload ends, an error raised by it included (the failure title then shows).
    static tasks::Task<void> UploadSequence(std::shared_ptr<project::model::CloudModel> cloudModel);

    // Shows the "Upload" popup, whose show start runs UploadSequence; returns at once.
    static void ShowUploadPopup(std::shared_ptr<project::model::CloudModel> cloudModel);

private:
    std::shared_ptr<view::UploadView> _uploadView;
    std::shared_ptr<project::model::PageModel> _pageModel;
    std::shared_ptr<project::model::UserModel> _userModel;
    std::shared_ptr<project::model::CloudModel> _cloudModel;
};

}  // namespace vexo::scene::cloud::presenter
