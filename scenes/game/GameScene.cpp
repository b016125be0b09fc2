/*
 * Builds the whole object tree of the game scene in code, then hands its views to the scene
 * context. Each Build function creates one screen's objects and ends by adding a view component
 * that receives references to the parts it works with. BuildGameScene calls them in turn,
 * registers the resulting views and adds the installers that bind the presenters. Apart from the
 * scene's own frame and the start screen, the views begin hidden. Object names and sprite keys are
 * often put together from an id, a slot number or a short key, so renaming one of these changes
 * several lookups at once.
 */
#include "scenes/game/GameScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ar/common/ImageTargetManager.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "l10n/LocalizationParamsManager.h"
#include "l10n/Localize.h"
#include "media/common/UiBuilder.h"
#include "scenes/game/installers/GameInstaller.h"
#include "scenes/game/installers/GameSettingsInstaller.h"
#include "scenes/game/view/EndView.h"
#include "scenes/game/view/GameSceneView.h"
#include "scenes/game/view/MiniGameView.h"
#include "scenes/game/view/PopupView.h"
#include "scenes/game/view/StartView.h"
#include "scenes/game/view/WheelView.h"
#include "scenes/game/view/component/miniGame/ArGame.h"
#include "scenes/game/view/component/miniGame/MemoryGame.h"
#include "scenes/game/view/component/wheel/PlayPanel.h"
#include "scenes/game/view/component/wheel/ScorePanel.h"
#include "scenes/game/view/component/wheel/WheelFlash.h"
#include "scenes/game/view/component/wheel/WheelGlow.h"
#include "scenes/game/view/component/wheel/WheelItem.h"
#include "scenes/game/view/component/wheel/WheelLight.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "tracking/ArCamera.h"
#include "ui/Button.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::game {
namespace {

using namespace common::UiBuilder;
using core::SceneAssembly::AddView;
using core::SceneAssembly::FullScreenView;
using core::SceneAssembly::ViewStart;
namespace wheel = view::component::wheel;
namespace miniGame = view::component::miniGame;

// One lamp per slot and one point per slot on the heart counter, in slot order.
constexpr int kSlots = 8;
// Hearts in the row of each popup; the row's width and the position of each heart follow from it.
constexpr int kHeartIcons = 5;
// Frames are numbered from 0, so 4 stands for the sprites "game-marquee-0" to "game-marquee-3".
constexpr int kMarqueeFrames = 4;
// The card layouts of the memory games, by game id: the number of cards of each.
constexpr std::array<int, 2> kMemoryCards{6, 4};
// The quizzes, by game id.
constexpr std::array<int, 1> kQuizzes{10};
// The book's data sets, whose target names the quizzes' answers are parts of.
const std::vector<std::string> kDataSets{"VexoBook", "VexoCards"};

// A short tone, the stand-in for the editor's clips.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double seconds, double hz) {
    constexpr int rate = 22050;
    // Rounds to whole frames: 0.05 s at 22050 frames a second is 1102.5, which becomes 1103
    // frames.
    const int frames = static_cast<int>(std::lround(seconds * rate));
    auto clip = engine::AudioClip::Create(name, frames, 1, rate);
    std::vector<float> data(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Falls in a straight line from 1 at the first frame to 1/frames at the last. The tone so
        // ends close to silence and not with an audible click, and its peak stays within 0.3.
        const double fade = 1.0 - static_cast<double>(i) / frames;
        data[static_cast<std::size_t>(i)] =
            static_cast<float>(0.3 * fade * std::sin(2 * std::numbers::pi * hz * i / rate));
    }
    clip->SetData(data, 0);
    return clip;
}

// Every view of the scene is of the game's category.
constexpr const char* kCategory = "Game";

// Puts the text label and its parameter manager on the same object, and returns the manager so
// that a view can fill in the message's values.
l10n::LocalizationParamsManager& Message(engine::SceneObject& parent, const std::string& term, glm::vec2 at,
                                         glm::vec2 size) {
    auto& object = Rect(parent, "Message", at, size);
    Label(object, term);
    return object.AddComponent<l10n::LocalizationParamsManager>();
}

// The slot's place on the wheel: clockwise from the top.
glm::vec2 SlotOffset(int slot, float radius) {
    // 90 degrees is the top, and subtracting the slot's share turns clockwise. With 8 slots each
    // step is 45 degrees: slot 0 gives (0, radius), slot 2 gives 0 degrees and (radius, 0), slot 4
    // lies at the bottom. The cast to float keeps the division from dropping fractions.
    const float angle = glm::radians(90.0f - 360.0f * static_cast<float>(slot) / kSlots);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The start and end screens: a background, a message with its parameters, one button in the
// middle and the home button.
struct Screen {
    // Holds references only, to carry the parts from BuildScreen to the caller that adds the view.
    engine::SceneObject& object;
    l10n::LocalizationParamsManager& params;
    ui::UIButton& action;
    ui::UIButton& home;
};

// `key` selects both the sprite and the text: "start" leads to "game-start-background" and
// "game/start/message". `buttonName` names the object, as in "StartButton", while `buttonTerm`
// completes the term, as in "game/button/start".
Screen BuildScreen(engine::SceneObject& canvas, glm::vec2 screen, const std::string& name,
                   const std::string& uiView, ViewStart start, const std::string& key,
                   const std::string& buttonName, const std::string& buttonTerm) {
    auto& object = FullScreenView(canvas, name, kCategory, uiView, start).GameObject();
    Image(FullScreen(object, "Background"), "game-" + key + "-background").SetRaycastTarget(false);
    // The message and the button sit at 0.62 and 0.38 of the height, equally far above and below
    // the middle.
    auto& params = Message(object, "game/" + key + "/message", {screen.x / 2, screen.y * 0.62f}, {800, 96});
    auto& action =
        Button(object, buttonName + "Button", "game/button/" + buttonTerm, {screen.x / 2, screen.y * 0.38f});
    auto& home = Button(object, "HomeButton", "game/button/home", {90, screen.y - 60}, {140, 72});
    return {object, params, action, home};
}

view::StartView& BuildStart(engine::SceneObject& canvas, glm::vec2 screen) {
    const Screen s =
        BuildScreen(canvas, screen, "StartView", "GameStart", ViewStart::Shown, "start", "Start", "start");
    // The home and action buttons have the same type, so swapping these arguments would still
    // compile but exchange what the two buttons do. BuildEnd passes them in the same order.
    return s.object.AddComponent<view::StartView>(s.home, s.action, s.params);
}

view::EndView& BuildEnd(engine::SceneObject& canvas, glm::vec2 screen) {
    const Screen s =
        BuildScreen(canvas, screen, "EndView", "GameEnd", ViewStart::Hidden, "end", "Restart", "restart");
    return s.object.AddComponent<view::EndView>(s.home, s.action, s.params);
}

view::WheelView& BuildWheel(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& object =
        FullScreenView(canvas, "WheelView", kCategory, "GameWheel", ViewStart::Hidden).GameObject();
    Image(FullScreen(object, "Background"), "game-background").SetRaycastTarget(false);
    // The size follows the height, and the centre lies left of the middle to leave room for the
    // panels. On a 1920 by 1080 screen the diameter is 864 and the centre (768, 540), so the wheel
    // ends at x = 1200, while the panels, 320 wide around 1574, begin near 1414.
    const float diameter = screen.y * 0.8f;
    const glm::vec2 centre{screen.x * 0.4f, screen.y * 0.5f};
    auto& wheelObject = Rect(object, "Wheel", centre, {diameter, diameter});
    Image(wheelObject, "game-wheel").SetRaycastTarget(false);

    auto& flashObject = Rect(wheelObject, "Flash", {0, 0}, {diameter, diameter});
    Image(flashObject, "game-marquee-0").SetRaycastTarget(false);
    std::vector<std::string> marquee;
    for (int i = 0; i < kMarqueeFrames; ++i) marquee.push_back(fmt::format("game-marquee-{0}", i));
    auto& flash = flashObject.AddComponent<wheel::WheelFlash>(std::move(marquee));

    // A tenth wider than the wheel, so that the glow reaches past the rim.
    auto& glowObject = Rect(wheelObject, "Glow", {0, 0}, {diameter * 1.1f, diameter * 1.1f});
    Image(glowObject, "game-glow").SetRaycastTarget(false);
    auto& glow = glowObject.AddComponent<wheel::WheelGlow>();

    auto& ring = Rect(wheelObject, "Ring", {0, 0}, {diameter, diameter});
    auto& lights = Rect(ring, "Lights", {0, 0}, {diameter, diameter});
    for (int slot = 0; slot < kSlots; ++slot) {
        // At 0.46 of the diameter the lamps lie just inside the rim, which is at 0.5. For a
        // diameter of 864 that is about 397 from the centre; half a lamp adds 20, still less than
        // 432.
        auto& lamp =
            Rect(lights, fmt::format("Lamp-{0}", slot), SlotOffset(slot, diameter * 0.46f), {40, 40});
        auto& image = Image(lamp, "game-lamp");
        image.SetRaycastTarget(false);
        // Alpha 0 makes the lamp invisible at the start; its colour must be changed before it is
        // seen.
        image.SetColor({1, 1, 1, 0});
        lamp.AddComponent<wheel::WheelLight>();
    }
    // Added after the loop, so that all lamps already stand under `lights`, in slot order, when
    // the component receives it.
    auto& item = ring.AddComponent<wheel::WheelItem>(lights);
    item.beepClip = Tone("game-beep", 0.05, 880);
    item.doneClip = Tone("game-done", 0.4, 660);

    // The play and score panels share this place. Each has its own hidden view, so one can be
    // shown where the other was.
    const glm::vec2 panelAt{screen.x * 0.82f, screen.y * 0.5f};
    auto& playObject = Rect(object, "PlayPanel", panelAt, {320, 200});
    AddView(playObject, kCategory, "GamePlayPanel", ViewStart::Hidden);
    auto& play = Button(playObject, "PlayButton", "game/button/play", {0, 0});
    auto& playPanel = playObject.AddComponent<wheel::PlayPanel>();

    // The counter in the panel's own space; the slots' points sit over the wheel.
    auto& scoreObject = Rect(object, "ScorePanel", panelAt, {320, 200});
    AddView(scoreObject, kCategory, "GameScorePanel", ViewStart::Hidden);
    auto& labelObject = Rect(scoreObject, "Score", {0, 0}, {160, 80});
    Label(labelObject, {}, "0");
    Image(Rect(scoreObject, "Icon", {-110, 0}, {64, 64}), "game-heart").SetRaycastTarget(false);
    auto& container = Rect(scoreObject, "HeartContainer", {0, 0}, {0, 0});
    auto& points = Rect(container, "Points", {0, 0}, {0, 0});
    // The points are children of the score panel, so wheel positions have to be shifted into its
    // space; without this they would circle the panel. At 1920 by 1080 the shift is about (-806,
    // 0), and slot 0, at radius 0.3 * 864 = 259.2, lands at about (-806, 259).
    const glm::vec2 wheelFromPanel = centre - panelAt;
    for (int slot = 0; slot < kSlots; ++slot)
        Rect(points, fmt::format("Point-{0}", slot), wheelFromPanel + SlotOffset(slot, diameter * 0.3f),
             {0, 0});
    auto& scorePanel = scoreObject.AddComponent<wheel::ScorePanel>();
    // The builder captures nothing, so it stays valid after this function has returned and its
    // locals are gone.
    scorePanel.heartPrefab = engine::Prefab("Heart", [](engine::SceneObject& heart) {
        heart.GetTransform().SetSizeDelta({56, 56});
        Image(heart, "game-heart").SetRaycastTarget(false);
    });

    auto& home = Button(object, "HomeButton", "game/button/home", {90, screen.y - 60}, {140, 72});
    return object.AddComponent<view::WheelView>(home, play, flash, glow, item, scorePanel, playPanel);
}

miniGame::MemoryGame& BuildMemoryGame(engine::SceneObject& frame, glm::vec2 screen) {
    auto& object =
        FullScreenView(frame, "MemoryGame", kCategory, "GameMemory", ViewStart::Hidden).GameObject();
    // The memory game's own backdrop: the frame has none, so that the quiz shows over the
    // camera's video.
    Image(FullScreen(object, "Background"), "game-minigame-background").SetRaycastTarget(false);
    auto& question = Rect(object, "Question", {screen.x / 2, screen.y * 0.88f}, {900, 80});
    Label(question, {});
    question.AddComponent<l10n::Localize>();
    auto& questions =
        Rect(object, "Questions", {screen.x / 2, screen.y * 0.45f}, {screen.x * 0.8f, screen.y * 0.6f});
    // The index in kMemoryCards is the game id and also the layout's object name. Each layout is
    // switched off once built, so none shows until its game is picked.
    for (std::size_t id = 0; id < kMemoryCards.size(); ++id) {
        auto& layout = Rect(questions, std::to_string(id), {0, 0}, {screen.x * 0.8f, screen.y * 0.6f});
        const int cards = kMemoryCards[id];
        // Splits the cards into two rows: 6 cards make 3 columns, 4 make 2. The count must be even
        // and at least 2; 5 cards would put the last one over the lower row, and 1 would divide by
        // zero.
        const int columns = cards / 2;
        const glm::vec2 cardSize{150, 200};
        for (int c = 0; c < cards; ++c) {
            const int row = c / columns;
            const int column = c % columns;
            // Centres the columns around 0: three columns stand at -190, 0 and 190, two at -95 and
            // 95. The 2.0f matters, as integer division would shift an even number of columns off
            // centre. With cards of 150 by 200, both the columns and the rows are 40 apart.
            const glm::vec2 at{(static_cast<float>(column) - (columns - 1) / 2.0f) * 190.0f,
                               (row == 0 ? 1 : -1) * 120.0f};
            auto& card = Rect(layout, fmt::format("Card-{0}", c + 1), at, cardSize);
            // The frame keeps its raycast target while the two faces below give theirs up, so a
            // click anywhere on the card reaches the button on this object.
            Image(card, "game-card-frame");
            card.AddComponent<ui::Button>();
            card.AddComponent<ui::UIButton>();
            Image(Rect(card, "Back", {0, 0}, cardSize)).SetRaycastTarget(false);
            Image(Rect(card, "Front", {0, 0}, cardSize)).SetRaycastTarget(false);
        }
        layout.SetActive(false);
    }
    auto& game = object.AddComponent<miniGame::MemoryGame>();
    game.rightClip = Tone("game-right", 0.3, 1046);
    game.wrongClip = Tone("game-wrong", 0.3, 220);
    game.flipClip = Tone("game-flip", 0.08, 520);
    return game;
}

// The quiz shows over the camera's video: no background of its own.
miniGame::ArGame& BuildArGame(engine::SceneObject& frame, glm::vec2 screen) {
    auto& object = FullScreenView(frame, "ArGame", kCategory, "GameAr", ViewStart::Hidden).GameObject();
    auto& question = Rect(object, "Question", {screen.x / 2, screen.y * 0.88f}, {900, 80});
    Image(question, "game-question-bar").SetRaycastTarget(false);
    Label(question, {});
    question.AddComponent<l10n::Localize>();
    auto& questions = Rect(object, "Questions", {screen.x / 2, screen.y * 0.5f}, {0, 0});
    // Here the entries are the ids themselves, unlike kMemoryCards, where the position is the id.
    // The one quiz gets a hint frame named "10", inactive at first.
    for (const int id : kQuizzes) {
        auto& hint = Rect(questions, std::to_string(id), {0, 0}, {240, 240});
        Image(hint, "game-quiz-frame").SetRaycastTarget(false);
        hint.SetActive(false);
    }
    auto& feedback = Rect(object, "Feedback", {screen.x / 2, screen.y * 0.2f}, {720, 160});
    Image(feedback, "game-feedback").SetRaycastTarget(false);
    Label(Rect(feedback, "Message", {0, 0}, {640, 96}), "game/feedback/wrong");
    auto& game = object.AddComponent<miniGame::ArGame>();
    game.rightClip = Tone("game-right", 0.3, 1046);
    game.wrongClip = Tone("game-wrong", 0.3, 220);
    return game;
}

view::MiniGameView& BuildMiniGame(engine::SceneObject& canvas, glm::vec2 screen,
                                  common::ImageTargetManager& targets) {
    auto& object =
        FullScreenView(canvas, "MiniGameView", kCategory, "GameMiniGame", ViewStart::Hidden).GameObject();
    // Both games live in the same frame and share its close button, yet each has its own hidden
    // view, so that they can be shown separately.
    auto& memory = BuildMemoryGame(object, screen);
    auto& quiz = BuildArGame(object, screen);
    auto& close =
        Button(object, "CloseButton", "game/button/close", {screen.x - 90, screen.y - 60}, {140, 72});
    return object.AddComponent<view::MiniGameView>(close, memory, quiz, targets);
}

// `name` serves twice, as the object's name and in the view's name: "Lucky" gives "GameLucky". The
// strings in `buttons` become object names and also decide the label.
ui::UIView& BuildPopup(engine::SceneObject& parent, const std::string& name, const std::string& term,
                       const std::vector<std::string>& buttons, glm::vec2 screen) {
    auto& object = Rect(parent, name, {screen.x / 2, screen.y / 2}, {640, 420});
    auto& uiView = AddView(object, kCategory, "Game" + name, ViewStart::Hidden);
    uiView.SetShowAnimation(ui::ViewAnimation::Scale(0.3));
    uiView.SetHideAnimation(ui::ViewAnimation::Scale(0.2));
    Image(object, "game-popup");
    Message(object, term, {0, 120}, {560, 80});
    // Five hearts at a step of 72 make the row 360 wide and stand at x = -144, -72, 0, 72 and 144,
    // leaving 8 between icons 64 wide.
    auto& hearts = Rect(object, "HeartContainer", {0, 20}, {kHeartIcons * 72.0f, 64});
    for (int i = 0; i < kHeartIcons; ++i)
        Image(Rect(hearts, fmt::format("Heart-{0}", i + 1), {(i - (kHeartIcons - 1) / 2.0f) * 72.0f, 0},
                   {64, 64}),
              "game-heart")
            .SetRaycastTarget(false);
    const float spacing = 260;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Centres the buttons: a single one stands at 0, two stand at -130 and 130, which leaves
        // 40 between buttons 220 wide.
        const float x = (static_cast<float>(i) - (static_cast<float>(buttons.size()) - 1) / 2.0f) * spacing;
        // Any name other than "Continue" or "Yes" falls through to the "no" label, so a new kind
        // of button needs its own case here.
        const std::string term_ = buttons[i] == "Continue" ? "game/button/continue"
                                  : buttons[i] == "Yes"    ? "popup/button/yes"
                                                           : "popup/button/no";
        Button(object, buttons[i], term_, {x, -130}, {220, 84});
    }
    return uiView;
}

view::PopupView& BuildPopups(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& object =
        FullScreenView(canvas, "PopupView", kCategory, "GamePopup", ViewStart::Hidden).GameObject();
    // Dims the wheel, whose score and buttons still show through.
    Image(FullScreen(object, "Shade"), "game-shade").SetColor({0, 0, 0, 0.45f});
    auto& lucky = BuildPopup(object, "Lucky", "game/popup/lucky", {"Continue"}, screen);
    auto& unlucky = BuildPopup(object, "Unlucky", "game/popup/unlucky", {"Continue"}, screen);
    auto& right = BuildPopup(object, "Right", "game/popup/right", {"Continue"}, screen);
    auto& exit = BuildPopup(object, "Exit", "game/popup/exit", {"Yes", "No"}, screen);
    // All four arguments are of type UIView, so the compiler would not notice a changed order;
    // keep lucky, unlucky, right, exit.
    return object.AddComponent<view::PopupView>(lucky, unlucky, right, exit);
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();

    // This frame holds only its own view. The screens built below are its siblings on the canvas
    // and not its children.
    auto& sceneObject = FullScreenView(canvas, "GameView", kCategory, "Game", ViewStart::Shown).GameObject();
    auto& sceneView = sceneObject.AddComponent<GameSceneView>();
    auto& wheelView = BuildWheel(canvas, screen);
    // The AR camera and the target loader serve the quiz alone; the scene switches the camera off
    // as it starts.
    scene.CreateRoot("ARCamera").AddComponent<tracking::ArCamera>();
    // An empty builder: the prefab for tracked targets adds nothing to its object.
    engine::Prefab tracked("Tracked", [](engine::SceneObject&) {});
    auto& targets =
        scene.CreateRoot("ImageTargetManager").AddComponent<common::ImageTargetManager>(tracked, kDataSets);
    // Comes after the target manager, because the mini-game view takes a reference to it.
    auto& miniGameView = BuildMiniGame(canvas, screen, targets);
    auto& startView = BuildStart(canvas, screen);
    auto& endView = BuildEnd(canvas, screen);
    auto& popupView = BuildPopups(canvas, screen);

    // The presenters bound by GameInstaller resolve these six view types from the container, so a
    // new presenter's view has to be registered here too.
    context.RegisterView(sceneView);
    context.RegisterView(startView);
    context.RegisterView(endView);
    context.RegisterView(wheelView);
    context.RegisterView(popupView);
    context.RegisterView(miniGameView);
    // Installers are passed as functions and not called here.
    context.AddInstaller(GameInstaller::InstallBindings);
    context.AddInstaller(GameSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene::game
