#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::cloud {

class CloudSceneView;

namespace presenter {
class CapturePresenter;
class DetailPresenter;
class UploadPresenter;
}  // namespace presenter

// Moves the scene between its three views (landing, upload form, capture) as the signals say,
// and leaves for home with the home button.
class CloudScenePresenter : public core::PresenterBase {
public:
    CloudScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<CloudSceneView> cloudSceneView,
                        std::shared_ptr<presenter::DetailPresenter> detailPresenter,
                        std::shared_ptr<presenter::UploadPresenter> uploadPresenter,
                        std::shared_ptr<presenter::CapturePresenter> capturePresenter);

    void Initialize() override;
    void Show(bool instantAction);
    void Hide(bool instantAction);

private:
    void ShowUploadForm();

    std::shared_ptr<CloudSceneView> _cloudSceneView;
    std::shared_ptr<presenter::DetailPresenter> _detailPresenter;
    std::shared_ptr<presenter::UploadPresenter> _uploadPresenter;
    std::shared_ptr<presenter::CapturePresenter> _capturePresenter;
};

}  // namespace vexo::scene::cloud
