#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Texture2D.h"
#include "rx/Disposable.h"
#include "shell/core/PresenterBase.h"

namespace vexo::scene::show {
namespace model {
class GreetingCardModel;
}
namespace view {
class PicturePreviewView;
}
}  // namespace vexo::scene::show

namespace vexo::scene::show::presenter {

// The preview of a picture just taken, and its three answers: no hands it back to the presenter
// that took it, yes saves it to the device's gallery and returns to tracking, card makes it the
// greeting card's picture and opens the card. The picture is destroyed 2 s after every answer.
class PicturePreviewPresenter : public core::PresenterBase {
public:
    // The toast's message when the gallery kept the picture, and when it could not.
    static constexpr const char* SavedTerm = "show/picture/saved";
    static constexpr const char* SaveFailedTerm = "show/picture/save-failed";
    // Seconds from an answer to the picture's destruction.
    static constexpr double PictureLifeSeconds = 2.0;
    // The greeting card's picture size.
    static constexpr int CardWidth = 1024;
    static constexpr int CardHeight = 768;

    PicturePreviewPresenter(std::shared_ptr<di::SignalBus> signal,
                            std::shared_ptr<view::PicturePreviewView> view,
                            std::shared_ptr<model::GreetingCardModel> greetingCardModel);

    void Initialize() override;
    void Dispose() override;

    // The gallery entry's name for a picture saved now: "pic-" and the device's local time.
    static std::string GalleryFileName();

private:
    void Open(const core::PresenterBase* presenter, std::shared_ptr<engine::Texture2D> picture);
    void AnswerNo();
    void AnswerYes();
    void AnswerCard();
    void Saved(bool success, const std::string& path);
    void DestroyLater(std::shared_ptr<engine::Texture2D> picture);
    void Destroy(const std::shared_ptr<engine::Texture2D>& picture);
    static void CleanUp();

    std::shared_ptr<view::PicturePreviewView> _view;
    std::shared_ptr<model::GreetingCardModel> _greetingCardModel;
    std::shared_ptr<engine::Texture2D> _picture;
    const core::PresenterBase* _presenter = nullptr;
    // From a yes until the gallery has answered: the other answers wait.
    bool _saving = false;
    // Pictures answered and not yet destroyed, with their timers.
    std::vector<std::shared_ptr<engine::Texture2D>> _dying;
    rx::CompositeDisposable _destroyTimers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vexo::scene::show::presenter
