/*
 * Builds the two hidden views of the picture steps. Both builders make the buttons under the
 * view's object and then add the view component, which takes references to them and so has to come
 * last.
 */
#include "scenes/show/assembly/PictureAssembly.h"

#include "media/common/UiBuilder.h"
#include "shell/core/SceneAssembly.h"
#include "ui/UIView.h"

namespace vexo::scene::show {

namespace {

constexpr glm::vec2 kButtonSize{200, 96};

}  // namespace

view::TakePictureView& BuildTakePicture(engine::SceneObject& canvas, glm::vec2 screen) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "TakePictureView", "TakePicture");
    auto& object = uiView.GameObject();
    // Where the HUD's home and camera buttons were, clear of the model in front of the camera.
    auto& no = Button(object, "NoButton", "show/picture/button/no", {140, screen.y - 80}, kButtonSize);
    // At half height by the right edge: 200 wide and centred 140 from the edge, it leaves a margin
    // of 40, as the no button does on the left.
    auto& yes =
        Button(object, "YesButton", "show/picture/button/yes", {screen.x - 140, screen.y / 2}, kButtonSize);
    return object.AddComponent<view::TakePictureView>(uiView, no, yes);
}

view::PicturePreviewView& BuildPicturePreview(engine::SceneObject& canvas, glm::vec2 screen) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "PicturePreviewView", "PicturePreview");
    auto& object = uiView.GameObject();
    auto& background = Image(FullScreen(object, "Background"), "preview-background");
    background.SetColor({0, 0, 0, 0.6f});
    // The picture keeps the screen's aspect, framed in the upper part of the screen.
    const glm::vec2 pictureSize = screen * 0.7f;
    auto& picture = Image(Rect(object, "PictureImage", {screen.x / 2, screen.y * 0.58f}, pictureSize));
    picture.SetRaycastTarget(false);
    // On a screen 1080 high the picture reaches from about 248 to 1004 and the buttons from 60 to
    // 156, so they do not touch. Centres 260 apart leave 60 between the buttons.
    const float row = screen.y * 0.1f;
    auto& no = Button(object, "NoButton", "show/preview/button/no", {screen.x / 2 - 260, row}, kButtonSize);
    auto& yes = Button(object, "YesButton", "show/preview/button/yes", {screen.x / 2, row}, kButtonSize);
    auto& card =
        Button(object, "CardButton", "show/preview/button/card", {screen.x / 2 + 260, row}, kButtonSize);
    return object.AddComponent<view::PicturePreviewView>(uiView, no, yes, card, picture);
}

}  // namespace vexo::scene::show
