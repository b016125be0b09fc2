#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Subject.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view {

// The menu wheel: every button below it names, in its object name, the scene it opens
// ("Button - Read" opens "Read"). The buttons are collected once, when the view is made, so the
// scene builds them first.
class WheelView : public engine::Component {
public:
    explicit WheelView(engine::SceneObject& owner) : Component(owner) {}

    // The scene the user chose.
    rx::Observable<std::string> OnLoadScene() const { return _loadScene.AsObservable(); }
    // The first button, in scene-tree order, whose object name contains "Cloud"; nullptr when none does.
    ui::UIButton* GetCloudButton() const;

    // The scene a button's object name names: the text between its first and second '-', without
    // surrounding white space; nothing when the name has no '-' or that text is empty.
    static std::optional<std::string> SceneNameOf(const std::string& buttonName);

    void Awake() override;
    void Start() override;

private:
    void OnButtonClick(const ui::UIButton& button);

    rx::Subject<std::string> _loadScene;
    std::vector<engine::Ref<ui::UIButton>> _buttons;
};

}  // namespace vexo::scene::home::view
