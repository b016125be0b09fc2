#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/show/ShowSceneSupport.h"
#include "base/Files.h"
#include "codec/Png.h"
#include "engine/Camera.h"
#include "engine/Texture2D.h"
#include "render/Screen.h"
#include "support/TestEngine.h"
#include "tracking/PrintedBook.h"

namespace {

using namespace show_test;

std::shared_ptr<const codec::Image> Printed(const std::string& id) {
    const auto bytes =
        base::Files::ReadAllBytes(testing_support::TestEngine::AssetsPath() / "book" / (id + ".png"));
    if (!bytes) return nullptr;
    auto picture = codec::DecodePng(*bytes);
    if (!picture) return nullptr;
    return std::make_shared<const codec::Image>(std::move(*picture));
}

// A child's colouring: the printed lines kept, the paper painted red.
std::shared_ptr<const codec::Image> PaintedRed(const codec::Image& print) {
    auto painted = std::make_shared<codec::Image>(print);
    const int bpp = codec::BytesPerPixel(painted->format);
    for (std::size_t i = 0; i + 2 < painted->pixels.size(); i += static_cast<std::size_t>(bpp)) {
        auto* p = &painted->pixels[i];
        if (std::min({p[0], p[1], p[2]}) > 150) {
            p[0] = 225;
            p[1] = 30;
            p[2] = 40;
        }
    }
    return painted;
}

// The share of red pixels in a square of `half` pixels around `centre` of the screen.
double RedShare(AppHarness& app, glm::vec2 centre, int half) {
    std::shared_ptr<engine::Texture2D> screen;
    render::Screen::Of(app.Engine()).ReadScreen([&](std::shared_ptr<engine::Texture2D> t) {
        screen = std::move(t);
    });
    app.Run("frames 1");
    if (!screen) return -1;
    int red = 0, all = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= screen->Width() || y >= screen->Height()) continue;
            const glm::vec4 c = screen->GetPixel(x, y);
            ++all;
            if (c.r > 0.35f && c.r > 2.0f * c.g && c.r > 2.0f * c.b) ++red;
        }
    return all ? static_cast<double>(red) / all : -1;
}

// A child's colouring of a card: a red band across the top sixth of it, the rest as printed.
std::shared_ptr<const codec::Image> RedTopBand(const codec::Image& print) {
    auto painted = std::make_shared<codec::Image>(print);
    const int bpp = codec::BytesPerPixel(painted->format);
    for (int y = 0; y < painted->height / 6; ++y)
        for (int x = 0; x < painted->width; ++x) {
            auto* p = &painted->pixels[static_cast<std::size_t>((y * painted->width + x) * bpp)];
            p[0] = 225;
            p[1] = 30;
            p[2] = 40;
        }
    return painted;
}

TEST(ColoursOnScreen, TheCapturedModelShowsThePaintedColoursWhereItStands) {
    ShowRig rig;
    const auto print = Printed("page-2");
    ASSERT_TRUE(print);
    auto& book = tracking::PrintedBook::Of(rig.app.Host().Device());
    book.Paint("page-2", PaintedRed(*print));
    rig.Capture("page-2");
    // The page in front of the camera is the printed one again: red on the screen now comes
    // from the model alone.
    book.Paint("page-2", print);
    rig.app.Run("frames 3");

    auto& holder = rig.Holder("page-2");
    auto* board = holder.Model()->Find("Model/Figure/Board");
    ASSERT_NE(board, nullptr);
    auto* camera = Find(rig.app, "Show/ARCamera").GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 at = camera->WorldToScreenPoint(board->GetTransform().Position());
    ASSERT_GT(at.z, 0);
    const double shown = RedShare(rig.app, {at.x, at.y}, 20);
    RecordProperty("red_share_model", std::to_string(shown));
    EXPECT_GT(shown, 0.3);

    // The same place without the model: the printed page, no red.
    holder.ChangeStateToHide();
    rig.app.Run("frames 1");
    const double without = RedShare(rig.app, {at.x, at.y}, 20);
    RecordProperty("red_share_print", std::to_string(without));
    EXPECT_GE(without, 0);
    EXPECT_LT(without, 0.02);
}

// A card stands upright: its model wears the whole card as it was painted, the top band along the
// model's top edge and none of it in the middle (read across, the band would fall off the model
// and the table would show at its sides).
TEST(ColoursOnScreen, ACardModelWearsTheWholeCardUprightAsPainted) {
    ShowRig rig;
    const auto print = Printed("card-2");
    ASSERT_TRUE(print);
    auto& book = tracking::PrintedBook::Of(rig.app.Host().Device());
    book.Paint("card-2", RedTopBand(*print));
    rig.Capture("card-2", "distance 0.25");
    book.Paint("card-2", print);
    rig.app.Run("frames 3");

    // The HUD's label stands over the card's top edge: the model alone is read.
    Find(rig.app, "Show/Canvas/ShowView/HudView/Label").SetActive(false);
    rig.app.Run("frames 1");
    auto* card = rig.Holder("card-2").Model()->Find("Model/Figure/Card");
    ASSERT_NE(card, nullptr);
    auto* camera = Find(rig.app, "Show/ARCamera").GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The card model's top face is 0.075 by 0.108 (x by z) and 0.003 above its node.
    auto onScreen = [&](float x, float z) {
        const glm::vec3 at = camera->WorldToScreenPoint(card->GetTransform().TransformPoint({x, 0.003f, z}));
        return glm::vec2(at.x, at.y);
    };
    struct Probe {
        const char* where;
        glm::vec2 at;  // on the face, in metres from its middle
        bool red;
    };
    const Probe probes[] = {
        {"top edge, middle", {0, 0.047f}, true},     {"top edge, left", {-0.025f, 0.047f}, true},
        {"top edge, right", {0.025f, 0.047f}, true}, {"middle", {0, 0}, false},
        {"bottom edge", {0, -0.047f}, false},
    };
    for (const Probe& p : probes) {
        const double share = RedShare(rig.app, onScreen(p.at.x, p.at.y), 4);
        RecordProperty(p.where, std::to_string(share));
        if (p.red)
            EXPECT_GT(share, 0.8) << p.where;
        else
            EXPECT_LT(share, 0.05) << p.where;
    }
}

}  // namespace
