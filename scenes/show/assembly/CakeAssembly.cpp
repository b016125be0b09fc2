/*
 * Builds the show scene's two cake overlays, both hidden at first. The effect overlay comes first,
 * because the editor is handed its UIView. BuildCakeEffect fills the effect view's lists with
 * hidden decorations, animated notes and burst templates, and hangs a second camera on the AR
 * camera to draw the bursts, dividing the layers between the two. BuildCakeEditor lays out its
 * buttons from a table, pairing main buttons and sub-button groups by index, and adds the
 * microphone meter. Taps are not handled here; the views receive the parts.
 */
#include "scenes/show/assembly/CakeAssembly.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/LayerMask.h"
#include "engine/LayerTable.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "media/common/MicrophoneInput.h"
#include "media/common/UiBuilder.h"
#include "scenes/show/view/CakeEditorView.h"
#include "scenes/show/view/CakeEffectView.h"
#include "shell/core/SceneAssembly.h"
#include "tween/Tweening.h"
#include "ui/Button.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show {
namespace {

using namespace common::UiBuilder;
using core::SceneAssembly::FullScreenView;
using core::SceneAssembly::ViewStart;

constexpr const char* kCategory = "Show";
constexpr float kMainButtonSize = 120;
constexpr float kMainButtonSpacing = 150;
constexpr float kSubButtonSize = 100;

// The main buttons in order: object name, label term, and how many sub-buttons fan out of it.
struct MainButton {
    const char* name;
    const char* term;
    // Prefixes completed with the sub-button's index, such as "Flag-1" and "cake-flag-button-1";
    // left empty where the count is 0, as they are then not read.
    const char* subButtonName;
    const char* subButtonSprite;
    int subButtons;
};
constexpr std::array<MainButton, 6> kMainButtons{{
    {"Flags", "show/cake/button/flags", "Flag", "cake-flag-button", 2},
    {"Balloons", "show/cake/button/balloons", "Balloon", "cake-balloon-button", 2},
    {"Ribbon", "show/cake/button/ribbon", "", "", 0},
    {"PullGun", "show/cake/button/pull-gun", "", "", 0},
    {"Music", "show/cake/button/music", "", "", 0},
    {"Photo", "show/cake/button/photo", "", "", 0},
}};

// A burst: its particle duration and its pieces, thrown out from its place.
struct BurstData {
    const char* name;
    // Serves as the particle system's duration, its start lifetime and the length of the pieces'
    // tweens, so they all end together.
    float duration;
    int pieces;
    // The directions the pieces fly, in degrees from the right, counter-clockwise.
    float fromDegrees;
    float toDegrees;
    // The distance of the farthest pieces from the burst's place, before the drop is taken off.
    float reach;
};
constexpr std::array<BurstData, 2> kRibbons{{
    {"Ribbon-0", 2.5f, 12, 20, 160, 1.4f},
    {"Ribbon-1", 3.0f, 16, 0, 180, 1.6f},
}};
constexpr std::array<BurstData, 2> kPullGuns{{
    {"PullGun-0", 1.5f, 10, 60, 120, 1.2f},
    {"PullGun-1", 2.0f, 14, 45, 135, 1.5f},
}};
constexpr std::array<glm::vec4, 5> kPieceColors{{
    {0.96f, 0.26f, 0.21f, 1},
    {1.0f, 0.76f, 0.03f, 1},
    {0.30f, 0.69f, 0.31f, 1},
    {0.13f, 0.59f, 0.95f, 1},
    {0.91f, 0.12f, 0.39f, 1},
}};

int CakeEffectLayer() {
    auto& layers = engine::LayerTable::Current();
    // A layer already defined under this name is used with whatever number it has; only otherwise
    // is the default number claimed. Callers must therefore use the returned number, not the
    // constant.
    if (const int layer = layers.NameToLayer(view::CakeEffectView::LayerName); layer >= 0) return layer;
    layers.Define(kCakeEffectLayer, view::CakeEffectView::LayerName);
    return kCakeEffectLayer;
}

// The white square every piece of confetti is drawn with, tinted.
std::shared_ptr<engine::Sprite> PieceSprite() {
    auto texture = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    texture->SetName("cake-confetti");
    // One entry for each of the 4 x 4 pixels; the count has to follow the texture's size.
    std::vector<glm::vec4> white(16, glm::vec4(1));
    texture->SetPixels(white);
    texture->Apply(false);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 40.0f);
    sprite->SetName("cake-confetti");
    return sprite;
}

engine::Prefab BurstTemplate(const BurstData& data, std::shared_ptr<engine::Sprite> sprite) {
    // The data and the sprite are captured by value, because the template is kept in the view and
    // its builder can run long after this call has returned.
    return engine::Prefab(data.name, [data, sprite](engine::SceneObject& root) {
        engine::ParticleSystem::MainModule main;
        main.duration = data.duration;
        main.loop = false;
        main.startLifetime = data.duration;
        root.AddComponent<engine::ParticleSystem>(main);
        for (int i = 0; i < data.pieces; ++i) {
            auto& piece = root.CreateChild(fmt::format("Piece-{0}", i));
            auto& renderer = piece.AddComponent<engine::SpriteRenderer>(sprite);
            renderer.SetColor(kPieceColors[static_cast<std::size_t>(i) % kPieceColors.size()]);
            piece.GetTransform().SetLocalScale(i % 2 == 0 ? glm::vec3(0.6f, 2.0f, 1) : glm::vec3(1));
            // Spreads the pieces evenly with one on each end of the fan: the 12 pieces of
            // "Ribbon-0" cover 140 degrees in 11 steps of about 12.7. A single piece would divide
            // by zero, so it takes the middle.
            const float t =
                data.pieces > 1 ? static_cast<float>(i) / static_cast<float>(data.pieces - 1) : 0.5f;
            const float angle = glm::radians(data.fromDegrees + (data.toDegrees - data.fromDegrees) * t);
            // Pieces 0, 3, 6 and so on fly the full reach and the others three quarters of it, 1.4
            // and 1.05 for "Ribbon-0", so the burst does not end as a clean arc.
            const float reach = data.reach * (i % 3 == 0 ? 1.0f : 0.75f);
            // The 0.3 taken off the height makes the pieces end lower, as if falling: piece 0 of
            // "Ribbon-1", at 0 degrees, ends at (1.6, -0.3).
            const glm::vec3 end{std::cos(angle) * reach, std::sin(angle) * reach - 0.3f, 0};
            tween::LocalMove(piece, end, data.duration).SetEase(tween::Ease::OutQuad);
            tween::LocalRotate(piece, glm::vec3(0, 0, i % 2 == 0 ? 270.0f : -200.0f), data.duration);
        }
    });
}

std::shared_ptr<const engine::AnimatorController> MusicController() {
    // Parsed once and kept, while each call makes a new controller from it. "Play" loops until
    // "Exit" is triggered, and the exit state returns to "Idle" by its exit time, with no trigger.
    // "Idle" also accepts "Exit" and leads back to itself, so stopping a note that is not playing
    // has a transition too.
    static const nlohmann::json kController = nlohmann::json::parse(R"({
      "parameters": [ { "name": "Play", "type": "trigger" }, { "name": "Exit", "type": "trigger" } ],
      "states": [ { "name": "Idle", "length": 1, "loop": true },
                  { "name": "Play", "length": 0.6, "loop": true },
                  { "name": "Exit", "length": 0.3 } ],
      "transitions": [ { "from": "Idle", "to": "Play", "conditions": [ { "trigger": "Play" } ] },
                       { "from": "Play", "to": "Exit", "conditions": [ { "trigger": "Exit" } ] },
                       { "from": "Idle", "to": "Idle", "conditions": [ { "trigger": "Exit" } ] },
                       { "from": "Exit", "to": "Idle", "exitTime": 1 } ]
    })");
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController::FromJson(kController, "cake music"));
}

std::vector<engine::Ref<engine::SceneObject>> Decorations(engine::SceneObject& parent,
                                                          const std::string& name, glm::vec2 at,
                                                          glm::vec2 size,
                                                          const std::array<glm::vec4, 2>& colors) {
    std::vector<engine::Ref<engine::SceneObject>> out;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto& object = Rect(parent, fmt::format("{0}-{1}", name, i), at, size);
        // Only the exact name "Flag" selects the flag pictures; any other name gets the balloon
        // ones.
        auto& image = Image(object, fmt::format("cake-{0}-{1}", name == "Flag" ? "flag" : "balloon", i));
        image.SetColor(colors[i]);
        image.SetRaycastTarget(false);
        // All variants share one place, so they start hidden and are meant to be shown by index;
        // the returned list keeps the order of the colours.
        object.SetActive(false);
        out.emplace_back(object);
    }
    return out;
}

}  // namespace

view::CakeEffectView& BuildCakeEffect(engine::SceneObject& canvas, glm::vec2 screen,
                                      engine::Camera& arCamera) {
    const int layer = CakeEffectLayer();
    auto& object =
        FullScreenView(canvas, "CakeEffectView", kCategory, "CakeEffect", ViewStart::Hidden).GameObject();
    // The containers sit at the origin with no size, so the positions given to their children read
    // as screen positions.
    auto& flags = Rect(object, "Flags", {0, 0}, {0, 0});
    auto& balloons = Rect(object, "Balloons", {0, 0}, {0, 0});
    auto& musics = Rect(object, "Musics", {0, 0}, {0, 0});
    auto& view = object.AddComponent<view::CakeEffectView>();
    view.flags = Decorations(flags, "Flag", {220, screen.y - 170}, {240, 160},
                             {{{0.9f, 0.2f, 0.3f, 1}, {0.2f, 0.5f, 0.9f, 1}}});
    view.balloons = Decorations(balloons, "Balloon", {screen.x - 200, screen.y * 0.62f}, {180, 260},
                                {{{1.0f, 0.6f, 0.1f, 1}, {0.6f, 0.3f, 0.9f, 1}}});
    // Both notes share this controller; each has an animator of its own.
    const auto controller = MusicController();
    for (int i = 0; i < 2; ++i) {
        // One note at each side, 140 in from the edge and at 30 % of the height.
        auto& note = Rect(musics, fmt::format("Music-{0}", i),
                          {i == 0 ? 140.0f : screen.x - 140.0f, screen.y * 0.3f}, {90, 120});
        Image(note, "cake-music-note").SetRaycastTarget(false);
        note.AddComponent<engine::Animator>(controller);
        view.musics.emplace_back(note);
    }

    // The bursts fly in front of their own camera, which draws them over the camera image.
    auto& cameraObject = arCamera.GameObject().CreateChild("CakeEffectCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(20);
    // Drawn after the AR camera, and clearing only the depth, so that the video stays visible
    // behind the bursts and nothing already drawn can cover them.
    camera.SetDepth(arCamera.Depth() + 1);
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    // This camera sees nothing but the effect layer, so a burst has to be put on that layer to
    // appear.
    camera.SetCullingMask(engine::LayerMask::Bit(layer));
    // The AR camera gives the layer up; otherwise it would draw the bursts a second time, with its
    // own projection.
    arCamera.SetCullingMask(arCamera.CullingMask() & ~engine::LayerMask::Bit(layer));
    auto place = [&cameraObject](const char* name, glm::vec3 at, float roll) -> engine::SceneObject& {
        auto& p = cameraObject.CreateChild(name);
        p.GetTransform().SetLocalPosition(at);
        p.GetTransform().SetLocalEulerAngles({0, 0, roll});
        return p;
    };
    // All three places lie at z = 3, well within the clip range of 0.1 to 20.
    view.ribbon = place("Ribbon", {0, 0.5f, 3}, 0);
    // The two poppers mirror each other and lean inwards. A fan of 60 to 120 degrees placed under
    // the left one points to 30 to 90, and under the right one to 90 to 150.
    view.pullGunL = place("PullGunL", {-1.4f, -0.9f, 3}, -30);
    view.pullGunR = place("PullGunR", {1.4f, -0.9f, 3}, 30);
    // One sprite serves all four templates, which share its ownership through their captures.
    const auto sprite = PieceSprite();
    for (const auto& data : kRibbons) view.ribbons.push_back(BurstTemplate(data, sprite));
    for (const auto& data : kPullGuns) view.pullGuns.push_back(BurstTemplate(data, sprite));
    return view;
}

view::CakeEditorView& BuildCakeEditor(engine::SceneObject& canvas, glm::vec2 screen, ui::UIView& effectView) {
    auto& uiView = FullScreenView(canvas, "CakeEditorView", kCategory, "CakeEditor", ViewStart::Hidden);
    auto& object = uiView.GameObject();

    // The hint to blow the candle out, with the microphone's level under it. The meter listens
    // while the editor shows, so that the escaped cake's candle can be blown out.
    auto& candle = Rect(object, "Candle", {screen.x / 2, screen.y - 70}, {640, 100});
    Image(candle, "cake-candle-hint").SetRaycastTarget(false);
    Label(Rect(candle, "Label", {0, 12}, {620, 72}), "show/cake/blow");
    auto& level = Image(Rect(candle, "Level", {0, -38}, {400, 12}), "cake-mic-level");
    level.SetRaycastTarget(false);
    level.SetFillAmount(0);
    candle.SetActive(false);
    // The component sits on the editor's object, not on the hint, so hiding the hint does not
    // deactivate it. It is given a pointer to the level image, which therefore has to stay in
    // place.
    object.AddComponent<common::MicrophoneInput>(&level);

    // The groups first, so that the main buttons cover the folded sub-buttons.
    auto& subButtons = Rect(object, "SubButtonContainer", {0, 0}, {0, 0});
    auto& mainButtons = Rect(object, "MainButtonContainer", {0, 0}, {0, 0});
    // Centres the row: six buttons have five gaps of 150, 750 in all, so the first lies 375 left
    // of the middle. On a screen 1920 wide they run from 585 to 1335.
    const float firstX =
        screen.x / 2 - kMainButtonSpacing * (static_cast<float>(kMainButtons.size()) - 1) / 2;
    for (std::size_t i = 0; i < kMainButtons.size(); ++i) {
        const MainButton& data = kMainButtons[i];
        const glm::vec2 at{firstX + kMainButtonSpacing * static_cast<float>(i), 90};
        // A group is made even for a button without sub-buttons, so that "Group-i" always belongs
        // to main button i.
        auto& group = Rect(subButtons, fmt::format("Group-{0}", i), at, {kSubButtonSize, kSubButtonSize});
        for (int k = 0; k < data.subButtons; ++k) {
            // Every sub-button starts at the group's centre, folded; at 100 across it disappears
            // behind the main button's 120.
            auto& sub = Rect(group, fmt::format("{0}-{1}", data.subButtonName, k), {0, 0},
                             {kSubButtonSize, kSubButtonSize});
            Image(sub, fmt::format("{0}-{1}", data.subButtonSprite, k));
            sub.AddComponent<ui::Button>();
            sub.AddComponent<ui::UIButton>();
        }
        Button(mainButtons, data.name, data.term, at, {kMainButtonSize, kMainButtonSize});
    }
    auto& close =
        Button(object, "CloseButton", "show/cake/button/close", {screen.x - 90, screen.y - 60}, {140, 72});
    return object.AddComponent<view::CakeEditorView>(uiView, close, effectView, candle, mainButtons,
                                                     subButtons);
}

}  // namespace vexo::scene::show
