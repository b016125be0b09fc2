/*
 * Paints a page of the printed book red, captures it, puts the plain print back and measures how
 * much red the screen shows where the model stands. Any red left there comes from the model, and
 * hiding the model must take it away. The helpers load the print, colour a copy of it and measure
 * the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "codec/Png.h"
#include "engine/Camera.h"
#include "engine/Texture2D.h"
#include "render/Screen.h"
#include "scenes/show/ShowSceneSupport.h"
#include "support/TestEngine.h"
#include "tracking/PrintedBook.h"

namespace {

using namespace show_test;

// Gives null when the file can't be read or decoded, so callers must check before using the
// picture.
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
    // Works on a copy, because the test needs the untouched print again later.
    auto painted = std::make_shared<codec::Image>(print);
    const int bpp = codec::BytesPerPixel(painted->format);
    for (std::size_t i = 0; i + 2 < painted->pixels.size(); i += static_cast<std::size_t>(bpp)) {
        auto* p = &painted->pixels[i];
        // Paper is any pixel whose darkest channel is above 150: (240, 235, 220) is painted, a
        // line of (60, 60, 60) stays. A fourth byte, if there is one, is left alone.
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
    // The screen is read as a frame runs, so one frame must pass before the picture is there.
    app.Run("frames 1");
    if (!screen) return -1;
    int red = 0, all = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
            // Skips points outside the screen, so the share refers to visible pixels. A half of 20
            // covers up to 41 by 41.
            if (x < 0 || y < 0 || x >= screen->Width() || y >= screen->Height()) continue;
            const glm::vec4 c = screen->GetPixel(x, y);
            ++all;
            // The paint, 225, 30, 40, is about 0.88, 0.12, 0.16 and passes; a grey fails, as its
            // red is no stronger than its green.
            if (c.r > 0.35f && c.r > 2.0f * c.g && c.r > 2.0f * c.b) ++red;
        }
    return all ? static_cast<double>(red) / all : -1;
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
    // A point behind the camera would give a meaningless screen position.
    ASSERT_GT(at.z, 0);
    const double shown = RedShare(rig.app, {at.x, at.y}, 20);
    RecordProperty("red_share_model", std::to_string(shown));
    EXPECT_GT(shown, 0.3);

    // The same place without the model: the printed page, no red.
    holder.ChangeStateToHide();
    rig.app.Run("frames 1");
    const double without = RedShare(rig.app, {at.x, at.y}, 20);
    RecordProperty("red_share_print", std::to_string(without));
    // RedShare returns -1 when it measured nothing, which would pass the upper bound alone.
    EXPECT_GE(without, 0);
    EXPECT_LT(without, 0.02);
}

}  // namespace
