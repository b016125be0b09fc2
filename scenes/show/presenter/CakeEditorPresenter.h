#pragma once

#include <memory>
#include <string>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::show::view {
class CakeEditorView;
}

namespace vexo::scene::show::presenter {

// The cake editor: opens with the cake taken off its target, turns the editor's button codes into
// cake effects, takes the cake's photo for the picture preview (and comes back when the photo is
// declined) and closes back to tracking.
class CakeEditorPresenter : public core::PresenterBase {
public:
    CakeEditorPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::CakeEditorView> view);
    ~CakeEditorPresenter() override;

    void Initialize() override;
    void Dispose() override;

private:
    void Open();
    void BackFromPhoto();
    void OnCode(const std::string& code);
    void TakePhoto();
    void Close();

    std::shared_ptr<view::CakeEditorView> _view;
    // Tells a screenshot that arrives after the scene has gone that nobody waits for it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vexo::scene::show::presenter
