#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "shell/core/PresenterBase.h"
#include "tasks/Task.h"

namespace ui {
class UIButton;
}

namespace vexo::scene::show {
namespace model {
class GreetingCardModel;
}
namespace view {
class GreetingCardView;
}
}  // namespace vexo::scene::show

namespace vexo::scene::show::presenter {

// The greeting card form: opened by the picture preview's card answer, it records the spoken
// message (the record button asks, the 3-2-1 popup runs, ten seconds count down), plays it,
// opens the card preview, uploads the card with the upload popup's progress, and closes,
// discarding the message.
class GreetingCardPresenter : public core::PresenterBase {
public:
    static constexpr const char* Traditional = "Traditional";
    static constexpr const char* Simplified = "Simplified";

    GreetingCardPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::GreetingCardView> view,
                          std::shared_ptr<model::GreetingCardModel> greetingCardModel);

    void Initialize() override;

    // The card-share server's language for the current UI language.
    static std::string UploadLanguage();

private:
    void SubscribeSignals();
    void SubscribeModel();
    void SubscribeButtons();
    void Lock(bool locked, ui::UIButton& activeButton);
    void StartUpload();
    static tasks::Task<void> Upload(std::string to, std::string from, std::string content,
                                    std::string language, base::Bytes picture,
                                    std::optional<base::Bytes> record);

    std::shared_ptr<view::GreetingCardView> _view;
    std::shared_ptr<model::GreetingCardModel> _greetingCardModel;
};

}  // namespace vexo::scene::show::presenter
