#pragma once

#include <memory>

#include "engine/Texture2D.h"
#include "shell/core/PresenterBase.h"

namespace vexo::scene::cloud::view {
class CaptureView;
}

namespace vexo::scene::cloud::presenter {

// The capture view: shows the page's background and models; its submit button makes the page
// picture (the filmed models laid over the printed background), writes it as the page's picture
// file and hands it on; its cancel button goes back to the form.
class CapturePresenter : public core::PresenterBase {
public:
    CapturePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::CaptureView> captureView);

    void Initialize() override;
    void Show(bool instantAction);
    void Hide(bool instantAction);

private:
    // The page picture, or null (logged as an error) when the view has nothing to make it from.
    std::shared_ptr<engine::Texture2D> MakePicture() const;
    void Submit();

    std::shared_ptr<view::CaptureView> _captureView;
};

}  // namespace vexo::scene::cloud::presenter
