/*
 * Checks the page guide and the language dial of the home scene, neither of which needs the stub
 * server. Both tests tap as a user would, read the result from the texts, views and toggles, then
 * open home again to see what a new visit keeps: the guide falls back to its first page, while the
 * dial shows the language chosen before.
 */
#include <gtest/gtest.h>

#include <string>

#include "HomeTestSupport.h"
#include "l10n/LocalizationManager.h"
#include "scenes/home/view/GuideView.h"
#include "support/LogCapture.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/UIView.h"

using namespace home_test;
using testing_support::LogCapture;

namespace {

constexpr const char* kGuide = "Home/Canvas/HomeView/Guide";
constexpr const char* kDial = "Home/Canvas/HomeView/LanguageDial";

bool Usable(AppHarness& app, const std::string& button) {
    return scene_test::Get<ui::UIButton>(app, std::string(kGuide) + "/" + button).Interactable();
}

}  // namespace

TEST(Guide, BrowsesItsFourPagesWithinTheEndsAndShowsWhereItIs) {
    AppHarness app;
    scene_test::ReachHome(app);
    LogCapture log;
    const std::string label = std::string(kGuide) + "/PageLabel";
    EXPECT_EQ(scene_test::Get<ui::Text>(app, label).GetText(), "1 / 4");
    EXPECT_FALSE(Usable(app, "PreviousButton"));
    EXPECT_TRUE(Usable(app, "NextButton"));
    for (int i = 0; i < 3; ++i) app.Run("tap " + std::string(kGuide) + "/NextButton");
    // Lets the page change finish, since the checks below want page 4 fully visible and page 1
    // fully hidden.
    app.Run("wait 1");
    EXPECT_EQ(scene_test::Get<ui::Text>(app, label).GetText(), "4 / 4");
    EXPECT_FALSE(Usable(app, "NextButton"));
    EXPECT_TRUE(scene_test::Get<ui::UIView>(app, std::string(kGuide) + "/Pages/Page P4").IsVisible());
    EXPECT_TRUE(scene_test::Get<ui::UIView>(app, std::string(kGuide) + "/Pages/Page P1").IsHidden());

    // Called at the end, the page stays and is logged.
    auto& guide = scene_test::Get<vexo::scene::home::view::GuideView>(app, kGuide);
    // A direct call gets past the disabled button, so the guide's own bound is what holds the page
    // at 4.
    guide.NextPage();
    EXPECT_EQ(guide.CurrentPage(), 4);
    for (int i = 0; i < 4; ++i) guide.PreviousPage();
    EXPECT_EQ(guide.CurrentPage(), 1);
    // Each end is logged twice, once on arriving and once on the call that goes no further. From
    // page 4 the four calls back give 3, 2, 1 and 1 again.
    EXPECT_EQ(log.Count("NextPage: 4"), 2);
    EXPECT_EQ(log.Count("PreviousPage: 1"), 2);

    // A visit later the guide starts on page 1 again.
    guide.NextPage();
    scene_test::Open(app, "Home");
    EXPECT_EQ(scene_test::Get<vexo::scene::home::view::GuideView>(app, kGuide).CurrentPage(), 1);
}

TEST(LanguageDial, SwitchesEveryTextAtOnceAndShowsTheLanguageOnTheNextVisit) {
    AppHarness app;
    scene_test::ReachHome(app);
    auto& manager = l10n::LocalizationManager::Instance();
    const std::string login = std::string(kLogin) + "/LoginButton/Label";
    const std::string defaultLanguage = User()->DefaultLanguage();
    // The first language comes round again at the end, so the switch is tried in both directions.
    for (const char* name : {"Chinese (Simplified)", "Chinese (Traditional)", "Chinese (Simplified)"}) {
        SCOPED_TRACE(name);
        const bool tw = std::string(name) == "Chinese (Traditional)";
        app.Run("tap " + std::string(kDial) + (tw ? "/TwToggle" : "/CnToggle"));
        EXPECT_EQ(manager.CurrentLanguage(), name);
        // Read before home is opened again, so the label must have changed in place.
        EXPECT_EQ(scene_test::Get<ui::Text>(app, login).GetText(), tw ? "登入" : "登录");
        scene_test::Open(app, "Home");
        EXPECT_EQ(scene_test::Get<ui::Toggle>(app, std::string(kDial) + "/TwToggle").IsOn(), tw);
        EXPECT_EQ(scene_test::Get<ui::Toggle>(app, std::string(kDial) + "/CnToggle").IsOn(), !tw);
    }
    EXPECT_EQ(User()->DefaultLanguage(), defaultLanguage) << "the dial leaves the region's language";
}
