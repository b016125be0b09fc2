/*
 * Lays out the greeting card form and its preview as two views that start hidden. Each builder
 * makes its view first, hangs the background, picture, texts and buttons under that view's object,
 * and adds the view component last, because the component takes references to the finished parts.
 * Positions are fractions of the screen plus fixed offsets, so the columns follow the screen while
 * the sizes stay the same.
 */
#include "scenes/show/assembly/CardAssembly.h"

#include <string>

#include "media/common/UiBuilder.h"
#include "shell/core/SceneAssembly.h"
#include "ui/InputField.h"
#include "ui/UIView.h"

namespace vexo::scene::show {

namespace {

using namespace common::UiBuilder;

constexpr glm::vec2 kPictureSize{512, 384};
constexpr glm::vec2 kFieldSize{440, 72};
constexpr glm::vec2 kButtonSize{160, 80};
constexpr glm::vec4 kInk{0.1f, 0.1f, 0.1f, 1};

// Gives the field two labels of equal size: the grey placeholder, filled from `hintTerm`, and the
// empty text. Both keep clear of the outline, so a field of 440 by 72 leaves them 416 by 64.
ui::InputField& Field(engine::SceneObject& parent, const std::string& name, const std::string& hintTerm,
                      glm::vec2 center, glm::vec2 size) {
    auto& object = Rect(parent, name, center, size);
    Image(object, "input");
    auto& field = object.AddComponent<ui::InputField>();
    // Inside the field's outline.
    const glm::vec2 inside = size - glm::vec2{24, 8};
    auto& placeholder = Label(Rect(object, "Placeholder", {0, 0}, inside), hintTerm);
    placeholder.SetColor({0.5f, 0.5f, 0.5f, 1});
    field.SetPlaceholder(placeholder);
    field.SetTextComponent(Label(Rect(object, "Text", {0, 0}, inside), ""));
    return field;
}

// Starts empty; filling it is left to the holder of the returned reference.
ui::Text& Line(engine::SceneObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
    auto& text = Label(Rect(parent, name, center, size), "");
    text.SetColor(kInk);
    return text;
}

}  // namespace

view::GreetingCardView& BuildGreetingCard(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "GreetingCardView", "GreetingCard");
    auto& object = uiView.GameObject();
    Image(FullScreen(object, "Background"), "card-background");
    const float left = screen.x * 0.3f;
    const float right = screen.x * 0.72f;
    auto& picture = Image(Rect(object, "ScreenshotImage", {left, screen.y * 0.58f}, kPictureSize));
    picture.SetRaycastTarget(false);
    auto& from = Field(object, "FromInput", "show/card/from", {right, screen.y * 0.78f}, kFieldSize);
    auto& to = Field(object, "ToInput", "show/card/to", {right, screen.y * 0.66f}, kFieldSize);
    auto& content =
        Field(object, "ContentInput", "show/card/content", {right, screen.y * 0.46f}, {kFieldSize.x, 200});
    // One height for the whole bottom row. Buttons 160 wide, centred 100 to either side of a
    // column's middle, leave 40 between them: play ends at left - 20 and record begins at left +
    // 20.
    const float row = screen.y * 0.14f;
    auto& play = Button(object, "PlayButton", "show/card/button/play", {left - 100, row}, kButtonSize);
    auto& record = Button(object, "RecordButton", "show/card/button/record", {left + 100, row}, kButtonSize);
    // The seconds left of a recording, shown (scaled up) only while recording.
    auto& display = Rect(object, "TimeDisplay", {left + 260, row}, {100, 72});
    Image(display, "time-background").SetRaycastTarget(false);
    display.GetTransform().SetLocalScale({0, 0, 0});
    auto& time = Line(display, "Time", {0, 0}, {100, 72});
    // Equals GreetingCardModel::RecordSeconds by hand; a change of that limit has to be made here
    // too.
    time.SetText("10");
    auto& preview =
        Button(object, "PreviewButton", "show/card/button/preview", {right - 100, row}, kButtonSize);
    auto& upload = Button(object, "UploadButton", "show/card/button/upload", {right + 100, row}, kButtonSize);
    auto& close =
        Button(object, "CloseButton", "show/card/button/close", {screen.x - 100, screen.y - 60}, {140, 72});
    // Parts is filled by position, and its order is not the order of building: close comes second,
    // time and picture last. Several parts share a type, so two swapped buttons or fields would
    // still compile.
    return object.AddComponent<view::GreetingCardView>(view::GreetingCardView::Parts{
        uiView, close, from, to, content, play, record, preview, upload, time, picture});
}

// Keeps the form's two columns, with plain texts in place of the inputs. The recipient stands on
// top and the sender at the bottom, while the form has the sender on top.
view::CardPreviewView& BuildCardPreview(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "CardPreviewView", "CardPreview");
    auto& object = uiView.GameObject();
    Image(FullScreen(object, "Background"), "card-preview-background");
    const float left = screen.x * 0.3f;
    const float right = screen.x * 0.72f;
    auto& picture = Image(Rect(object, "ScreenshotImage", {left, screen.y * 0.55f}, kPictureSize));
    picture.SetRaycastTarget(false);
    auto& to = Line(object, "ToText", {right, screen.y * 0.78f}, kFieldSize);
    auto& content = Line(object, "ContentText", {right, screen.y * 0.55f}, {kFieldSize.x, 200});
    auto& from = Line(object, "FromText", {right, screen.y * 0.32f}, kFieldSize);
    const float row = screen.y * 0.12f;
    auto& music = Button(object, "MusicButton", "show/card/button/music", {left - 100, row}, kButtonSize);
    auto& record = Button(object, "RecordButton", "show/card/button/message", {left + 100, row}, kButtonSize);
    auto& close =
        Button(object, "CloseButton", "show/card/button/close", {screen.x - 100, screen.y - 60}, {140, 72});
    // The sender goes before the recipient here, although the recipient's line is built first.
    return object.AddComponent<view::CardPreviewView>(
        view::CardPreviewView::Parts{uiView, from, to, content, music, record, close, picture});
}

}  // namespace vexo::scene::show
