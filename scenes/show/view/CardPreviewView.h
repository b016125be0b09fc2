#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/GameEvents.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The preview of the greeting card: its picture and texts, the music and message buttons and
// close. It logs every game event it hears; "ShowCardPreviewView" with a source shows it.
class CardPreviewView : public engine::Component {
public:
    static constexpr const char* ShowCardPreviewView = "ShowCardPreviewView";

    struct Parts {
        ui::UIView& uiView;
        ui::Text& fromText;
        ui::Text& toText;
        ui::Text& contentText;
        ui::UIButton& musicButton;
        ui::UIButton& recordButton;
        ui::UIButton& closeButton;
        ui::Image& screenshotImage;
    };
    CardPreviewView(engine::SceneObject& owner, const Parts& parts);

    void SetLoopAnimation(engine::Transform& tf, bool value);

    // Starts listening to game events, for the view's whole life.
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::Text> fromText;
    engine::Ref<ui::Text> toText;
    engine::Ref<ui::Text> contentText;
    engine::Ref<ui::UIButton> musicButton;
    engine::Ref<ui::UIButton> recordButton;
    engine::Ref<ui::UIButton> closeButton;
    engine::Ref<ui::Image> screenshotImage;

private:
    void GameEventHandler(const ui::GameEventMessage& message);

    ui::GameEvents::ListenerId _listener = 0;
};

}  // namespace vexo::scene::show::view
