/*
 * Turns clicks on the wheel's buttons into scene names for the subscribers of OnLoadScene. Awake
 * gathers the buttons, Start subscribes to their clicks, and a click runs the button's object name
 * through SceneNameOf before it is published. Loading the scene is left to the subscriber.
 */
#include "scenes/home/view/WheelView.h"

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"

namespace vexo::scene::home::view {
namespace {

constexpr const char* kCloudMark = "Cloud";
constexpr const char* kWhiteSpace = " \t\n\r\f\v";

}  // namespace

void WheelView::Awake() {
    for (auto* object : GameObject().Descendants(true, false))
        for (auto* button : object->GetComponents<ui::UIButton>()) _buttons.emplace_back(button);
}

// Relies on the list filled by Awake; a button added below the wheel later gets no subscription.
void WheelView::Start() {
    for (const auto& ref : _buttons) {
        auto* button = ref.Get();
        if (!button) continue;
        engine::Ref<ui::UIButton> clicked(button);
        rx::AddTo(button->OnButtonClick().Subscribe([this, clicked](rx::Unit) {
            if (auto* b = clicked.Get()) OnButtonClick(*b);
        }),
                  *this);
    }
}

ui::UIButton* WheelView::GetCloudButton() const {
    for (const auto& ref : _buttons)
        if (auto* button = ref.Get();
            button && button->GameObject().Name().find(kCloudMark) != std::string::npos)
            return button;
    return nullptr;
}

// "Button - Read - 2" has its dashes at 7 and 14, so the segment is the six characters " Read ",
// trimmed to "Read". Without a second dash the segment runs to the end of the name.
std::optional<std::string> WheelView::SceneNameOf(const std::string& buttonName) {
    const auto first = buttonName.find('-');
    if (first == std::string::npos) return std::nullopt;
    const auto second = buttonName.find('-', first + 1);
    std::string segment =
        buttonName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const auto begin = segment.find_first_not_of(kWhiteSpace);
    // Covers an empty segment, as in "A--B", as well as one of white space alone, as in "A - - B".
    if (begin == std::string::npos) return std::nullopt;
    const auto end = segment.find_last_not_of(kWhiteSpace);
    return segment.substr(begin, end - begin + 1);
}

void WheelView::OnButtonClick(const ui::UIButton& button) {
    const std::string& name = button.GameObject().Name();
    if (auto scene = SceneNameOf(name)) {
        _loadScene.OnNext(*scene);
        return;
    }
    base::Log::Warning("WheelView: the button '" + name + "' names no scene");
}

}  // namespace vexo::scene::home::view
