/*
 * Builds the whole match game hidden: a grid of picture buttons, and a hero surrounded by one
 * result per picture. The two halves are tied by number: picture "#n" and result "#n" share a name
 * and a tint under different parents, and both parents are handed to the view. Marks, results and
 * stars exist from the start but cannot be seen, through zero scale or zero alpha, so that showing
 * them needs no building.
 */
#include "scenes/show/assembly/MatchGameAssembly.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "media/common/UiBuilder.h"
#include "scenes/show/view/MatchGameView.h"
#include "shell/core/SceneAssembly.h"
#include "ui/Button.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show {
namespace {

using namespace common::UiBuilder;

// kTints has this many places: one tint too many fails to compile, one too few leaves a black
// picture.
constexpr int kPictures = 6;
constexpr int kColumns = 3;
constexpr int kStars = 3;
constexpr glm::vec2 kPictureSize{190, 190};
constexpr glm::vec2 kResultSize{120, 120};
const std::array<std::string, 3> kHeroSprites{"match-pomkin-normal", "match-pomkin-right",
                                              "match-pomkin-wrong"};
// Each picture's tint, which its result shares.
constexpr std::array<glm::vec3, kPictures> kTints{{
    {0.55f, 0.55f, 0.60f},
    {0.95f, 0.45f, 0.40f},
    {0.40f, 0.70f, 0.95f},
    {0.50f, 0.80f, 0.45f},
    {0.95f, 0.75f, 0.30f},
    {0.65f, 0.50f, 0.80f},
}};
constexpr glm::vec4 kStarTint{1.0f, 0.85f, 0.2f, 1};

}  // namespace

view::MatchGameView& BuildMatchGame(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& uiView = core::SceneAssembly::FullScreenView(canvas, "MatchGameView", "Show", "MatchGame",
                                                       core::SceneAssembly::ViewStart::Hidden);
    auto& object = uiView.GameObject();
    auto& background = Image(FullScreen(object, "Background"), "match-background");
    background.SetColor({1, 0.97f, 0.88f, 0.92f});
    Label(Rect(object, "Title", {screen.x * 0.35f, screen.y - 70}, {760, 80}), "show/match/title");

    // The pictures in a grid of three columns, "#0" first.
    auto& items = Rect(object, "ItemContainer", {screen.x * 0.35f, screen.y * 0.45f}, {760, 480});
    for (int n = 0; n < kPictures; ++n) {
        const int row = n / kColumns;
        const int column = n % kColumns;
        // Centres the columns on the container, 240 apart: column 0 gives (0 - 1) * 240 = -240 and
        // column 2 gives 240. There are only two heights, so kPictures can be at most twice
        // kColumns; a picture 6 would land on picture 3.
        const glm::vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * 240.0f,
                           row == 0 ? 120.0f : -120.0f};
        auto& item = Rect(items, fmt::format("#{0}", n), at, kPictureSize);
        // The button and the feedback are named with the view's own constants, so that both sides
        // keep one spelling.
        auto& button = Rect(item, view::MatchGameView::ButtonName, {0, 0}, kPictureSize);
        Image(button, fmt::format("match-item-{0}", n))
            .SetColor(glm::vec4(kTints[static_cast<std::size_t>(n)], 1));
        button.AddComponent<ui::Button>();
        button.AddComponent<ui::UIButton>();
        auto& feedback = Rect(item, view::MatchGameView::FeedbackName, {60, 60}, {90, 90});
        auto& mark = Image(feedback, "match-feedback-wrong");
        mark.SetRaycastTarget(false);
        mark.SetColor({0.85f, 0.1f, 0.1f, 1});
        feedback.GetTransform().SetLocalScale(glm::vec3(0));
    }

    // The hero, its results around it, each with its stars.
    auto& hero = Rect(object, "PomkinContainer", {screen.x * 0.8f, screen.y * 0.45f}, {260, 320});
    Image(hero, kHeroSprites[0]).SetRaycastTarget(false);
    for (int n = 0; n < kPictures; ++n) {
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        // Even numbers stand left of the hero and odd ones right, in rows 200 apart from the top
        // down: number 3 has side 1 and 3 / 2 = 1, which puts it at (170, 0).
        const glm::vec2 at{side * 170.0f, 200.0f - static_cast<float>(n / 2) * 200.0f};
        auto& result = Rect(hero, fmt::format("#{0}", n), at, kResultSize);
        auto& image = Image(result, fmt::format("match-result-{0}", n));
        image.SetRaycastTarget(false);
        // Alpha 0 hides the result but keeps its tint, whereas the stars below have full alpha and
        // are hidden by their scale.
        image.SetColor(glm::vec4(kTints[static_cast<std::size_t>(n)], 0));
        for (int s = 0; s < kStars; ++s) {
            // A shallow arc above the result's centre: (-45, 50), (0, 70) and (45, 50). The - 1
            // centres exactly three stars.
            const glm::vec2 starAt{(static_cast<float>(s) - 1) * 45.0f, s == 1 ? 70.0f : 50.0f};
            auto& star = Rect(result, fmt::format("Star-{0}", s), starAt, {36, 36});
            auto& starImage = Image(star, "match-star");
            starImage.SetRaycastTarget(false);
            starImage.SetColor(kStarTint);
            star.GetTransform().SetLocalScale(glm::vec3(0));
        }
    }

    auto& close =
        Button(object, "CloseButton", "show/match/button/close", {screen.x - 90, screen.y - 60}, {140, 72});
    auto& again = Button(object, "AgainButton", "show/match/button/again", {screen.x * 0.35f, 80}, {260, 96});
    return object.AddComponent<view::MatchGameView>(uiView, close, again, items, hero, kHeroSprites);
}

}  // namespace vexo::scene::show
