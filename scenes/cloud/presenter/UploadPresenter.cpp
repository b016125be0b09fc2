/*
 * Connects the upload form to the page, user and cloud models. Captured pictures arrive by signal
 * and go to the page model first and then to the row; clicks on a row's capture button leave as a
 * signal for the capture view. The upload button leads through a question popup to the upload
 * popup, which starts UploadSequence. That part is static and works on a shared pointer to the
 * cloud model, so it does not need this presenter to stay alive.
 */
#include "scenes/cloud/presenter/UploadPresenter.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "cloud/model/CloudModel.h"
#include "media/common/UploadPopup.h"
#include "media/helper/PopupHelper.h"
#include "os/Browser.h"
#include "rx-engine/AddTo.h"
#include "scenes/cloud/PageId.h"
#include "scenes/cloud/signal/CloudSignals.h"
#include "scenes/cloud/view/UploadView.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/UserModel.h"

namespace vexo::scene::cloud::presenter {
namespace {

using common::UploadPopup;
using helper::PopupHelper;

// The progress as a whole number, cut towards zero and kept inside the integers.
int Truncated(float value) {
    // NaN and the infinities have no whole part, so they count as 0.
    if (!std::isfinite(value)) return 0;
    const double cut = std::trunc(static_cast<double>(value));
    // Converting a double outside the range of int is undefined behaviour, so the limits are
    // checked first: 41.9 gives 41, and 3e9 gives 2147483647. The comparison is made in double
    // because a float cannot hold 2147483647 exactly.
    if (cut >= 2147483647.0) return 2147483647;
    if (cut <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(cut);
}

}  // namespace

UploadPresenter::UploadPresenter(std::shared_ptr<di::SignalBus> signal,
                                 std::shared_ptr<view::UploadView> uploadView,
                                 std::shared_ptr<project::model::PageModel> pageModel,
                                 std::shared_ptr<project::model::UserModel> userModel,
                                 std::shared_ptr<project::model::CloudModel> cloudModel)
    : PresenterBase(std::move(signal)),
      _uploadView(std::move(uploadView)),
      _pageModel(std::move(pageModel)),
      _userModel(std::move(userModel)),
      _cloudModel(std::move(cloudModel)) {}

void UploadPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::SubmitCaptureSignal>().Subscribe(
        [this](const signal::SubmitCaptureSignal& s) {
            const auto page = PageNumberOf(s.Id);
            if (!page) {
                base::Log::Error(fmt::format("UploadView: \"{0}\" is not a page number", s.Id));
                return;
            }
            // The model comes first: if it refuses the picture by throwing, the row keeps its old
            // one, and form and model still agree.
            try {
                _pageModel->SetPicture(*page, s.Picture);
            } catch (const std::exception& e) {
                base::Log::Error(fmt::format("UploadView: page {0}: {1}", s.Id, e.what()));
                return;
            }
            _uploadView->SetPicture(s.Id, s.Picture);
        }));
    Disposables.Add(_uploadView->bookInput->OnEndEdit().Subscribe(
        [this](const std::string& text) { _userModel->SetBookName(text); }));
    Disposables.Add(_uploadView->cancelButton->OnClickAction().Subscribe([this](rx::Unit) {
        _uploadView->StopPlayRecord();
        Signal->Fire<signal::CancelUploadSignal>();
    }));
    Disposables.Add(_uploadView->uploadButton->OnClickAction().Subscribe([this](rx::Unit) {
        _uploadView->StopPlayRecord();
        // A book without a name is not uploaded: the one-button popup asks for the name, and the
        // click ends here.
        if (_uploadView->bookInput->Text().empty()) {
            PopupHelper::ShowCloudDialogOnePopup(InputBookNameTerm, nullptr);
            return;
        }
        // The callback captures the model's shared pointer and not `this`, so it stays valid even
        // if the presenter is gone when the question is answered.
        PopupHelper::ShowCloudDialogTwoPopup(
            AskUploadTerm, [cloud = _cloudModel] { ShowUploadPopup(cloud); }, nullptr);
    }));
    Disposables.Add(_uploadView->OnCapture().Subscribe([this](const view::UploadView::Capture& capture) {
        _uploadView->StopPlayRecord();
        Signal->Fire(signal::OpenCaptureSignal{capture.first, capture.second});
    }));
    // The rows are built from the page data and the stored book name is put back after the
    // handlers above are in place.
    _uploadView->Init(_pageModel->GetPageData());
    _uploadView->bookInput->SetText(_userModel->BookName());
}

void UploadPresenter::Show(bool instantAction) {
    _uploadView->uiView->Show(instantAction);
}

void UploadPresenter::Hide(bool instantAction) {
    _uploadView->uiView->Hide(instantAction);
}

void UploadPresenter::ShowUploadPopup(std::shared_ptr<project::model::CloudModel> cloudModel) {
    // Nothing waits for the upload: it runs while the popup is up.
    PopupHelper::ShowUploadPopup([cloud = std::move(cloudModel)] { UploadSequence(cloud).Forget(); }, nullptr,
                                 nullptr, nullptr);
}

// The pointer is taken by value, so the coroutine keeps its own share of the model across the
// co_await, after the callback that started it has returned.
tasks::Task<void> UploadPresenter::UploadSequence(std::shared_ptr<project::model::CloudModel> cloudModel) {
    UploadPopup::SetTitleToUpload();
    UploadPopup::SetMessageToProgress();
    UploadPopup::UpdateProgress(0);
    // The subscriptions are tied to the popup's object and made before Upload is called, so that
    // early counts and progress are not missed. Without a popup object they are skipped, but the
    // upload still runs.
    if (auto* popup = UploadPopup::GetInstanceGameObject()) {
        rx::AddTo(cloudModel->OnCount().Subscribe([](const std::pair<int, int>& count) {
            UploadPopup::UpdateCount(count.first, count.second);
        }),
                  *popup);
        rx::AddTo(cloudModel->OnProgress().Subscribe(
                      [](float value) { UploadPopup::UpdateProgress(Truncated(value)); }),
                  *popup);
        rx::AddTo(cloudModel->OnUploadSuccess().Subscribe([](const std::string& url) {
            UploadPopup::SetTitleToSuccess();
            os::Browser::OpenURL(url);
        }),
                  *popup);
        rx::AddTo(cloudModel->OnUploadFailure().Subscribe(
                      [](const std::string&) { UploadPopup::SetTitleToFailure(); }),
                  *popup);
    }
    bool raised = false;
    try {
        auto upload = cloudModel->Upload();
        co_await std::move(upload);
    } catch (const std::exception& e) {
        base::Log::Error(std::string("Upload: ") + e.what());
        raised = true;
    }
    // Failures reach the title in two ways: through the model's failure stream, or here when
    // Upload throws.
    if (raised) UploadPopup::SetTitleToFailure();
    // Reached after success and after a caught error alike, so the popup does not stay locked.
    UploadPopup::SetMessageToContinue();
    UploadPopup::SetHideOnClickAnywhere();
}

}  // namespace vexo::scene::cloud::presenter
