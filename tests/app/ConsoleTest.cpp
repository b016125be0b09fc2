/*
 * Tests the console from the text of a line up to its effect on the running app: splitting a line
 * into words, parsing the host's options, resolving object paths, then running verbs against
 * scenes. Bad input is expected to raise an exception whose message names the problem, so several
 * tests run a table of bad inputs and search each message for a fragment. Tests that need known
 * objects register a small scene called Probe and load it before they address it by path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/AppInfo.h"
#include "app/AppInstance.h"
#include "app/HostOptions.h"
#include "app/ObjectPath.h"
#include "app/SessionLine.h"
#include "app/scenes/SceneTestSupport.h"
#include "engine/SceneObject.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UIButton.h"

using testing_support::AppHarness;

TEST(SessionLine, SplitsWordsKeepsQuotedSpacesAndDropsComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // Quotes keep spaces and # inside one word, a backslash keeps a quote mark, and "" yields an
    // empty word instead of none. So the line that types say \"hi\" splits into three words, the
    // last being say "hi" with its inner quotes.
    const std::vector<Case> cases{
        {"wait 3", {"wait", "3"}},
        {"  tap   Popups/Quit/Buttons/No  ", {"tap", "Popups/Quit/Buttons/No"}},
        {"# only a comment", {}},
        {"prefs set BookNameKey \"My Book\" # the name", {"prefs", "set", "BookNameKey", "My Book"}},
        {"until-log \"a # inside\"", {"until-log", "a # inside"}},
        {"type Home/Field \"say \\\"hi\\\"\"", {"type", "Home/Field", "say \"hi\""}},
        {"prefs set K \"\"", {"prefs", "set", "K", ""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(app::SplitSessionLine(c.line), c.words) << c.line;
    EXPECT_THROW(app::SplitSessionLine("until-log \"never"), std::invalid_argument);
}

TEST(HostOptions, ParsesTheOptionsAndRejectsBadOnesByName) {
    const auto o =
        app::ParseHostOptions({"--platform", "ios", "--screen", "800x600", "--fps", "30", "--no-mic",
                               "--debug-build", "--lang", "zh-CN", "--data", "rel/dir", "--session", "-"},
                              "/assets");
    EXPECT_EQ(o.platform, engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(o.screenWidth, 800);
    EXPECT_EQ(o.screenHeight, 600);
    EXPECT_EQ(o.fps, 30);
    EXPECT_TRUE(o.noMic);
    EXPECT_TRUE(o.debugBuild);
    EXPECT_EQ(o.lang.value_or(""), "zh-CN");
    // A session given as "-" leaves the file unset, so a caller has to treat the empty optional as
    // a case of its own.
    EXPECT_FALSE(o.sessionFile.has_value());
    // The relative rel/dir given above comes back as an absolute path.
    EXPECT_TRUE(o.dataPath.is_absolute());
    EXPECT_EQ(o.assetsPath, "/assets");
    EXPECT_FALSE(o.version);
    EXPECT_TRUE(app::ParseHostOptions({"--version"}, "/assets").version);
    EXPECT_EQ(app::ParseHostOptions({"--lang", "zh-TW"}, "/assets").lang.value_or(""), "zh-TW");
    struct Bad {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The bare --fps covers an option whose value is missing, next to those whose value is
    // malformed or not accepted.
    for (const Bad& b :
         {Bad{{"--platform", "windows"}, "--platform"}, Bad{{"--screen", "800"}, "--screen"},
          Bad{{"--fps", "fast"}, "--fps"}, Bad{{"--fps"}, "--fps"}, Bad{{"--frobnicate"}, "--frobnicate"},
          Bad{{"--lang", "en"}, "--lang expects zh-CN or zh-TW"}, Bad{{"--lang", "zh-HK"}, "--lang"}}) {
        try {
            app::ParseHostOptions(b.args, "/assets");
            ADD_FAILURE() << b.mentions << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(b.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(ObjectPath, ResolvesScenesPopupsAndTheNthOfSameNamedSiblings) {
    AppHarness app;
    auto& e = app.Engine();
    // Two siblings share the name Item, and only the Leaf under the second is renamed.
    // Probe/Root/Item[1]/Second therefore resolves only if the index counts from zero and picks
    // the second sibling, while Item/Leaf without an index can only be found under the first.
    e.Scenes().Register("Probe", [](engine::Scene& scene) {
        auto& root = scene.CreateRoot("Root");
        root.CreateChild("Item").CreateChild("Leaf");
        root.CreateChild("Item").CreateChild("Leaf").SetName("Second");
    });
    e.Scenes().LoadScene("Probe");
    std::string why;
    auto* second = app::ResolvePath(e, "Probe/Root/Item[1]/Second", why);
    ASSERT_NE(second, nullptr) << why;
    EXPECT_EQ(second->Name(), "Second");
    EXPECT_NE(app::ResolvePath(e, "Probe/Root/Item/Leaf", why), nullptr) << "no index picks the first";
    struct Miss {
        const char* path;
        const char* why;
    };
    // With two Items the valid indexes are 0 and 1, so Item[2] is the first one past the end. A
    // scene's name alone is refused too, because a path has to lead to an object.
    for (const Miss m : {Miss{"Nowhere/Root", "no loaded scene or root is named 'Nowhere'"},
                         Miss{"Probe/Root/Item[2]", "'Probe/Root' has no child 'Item[2]'"},
                         Miss{"Probe/Root/Item[x]", "is not a name or name[n]"}, Miss{"Probe", "is a scene"},
                         Miss{"", "an empty path"}}) {
        // Cleared so that a message left by the previous miss cannot satisfy this one.
        why.clear();
        EXPECT_EQ(app::ResolvePath(e, m.path, why), nullptr) << m.path;
        EXPECT_NE(why.find(m.why), std::string::npos) << m.path << ": " << why;
    }
}

TEST(Console, VerbsCheckTheirArgumentsAndNameTheProblem) {
    AppHarness app;
    struct Case {
        const char* line;
        const char* mentions;
    };
    for (const Case c :
         {Case{"wait", "usage: wait SECONDS"}, Case{"wait -1", "is not a number of seconds"},
          Case{"frames many", "is not a whole number"}, Case{"key home", "usage: key back"},
          Case{"touch sideways 0 1 1", "usage: touch"}, Case{"focus maybe", "usage: focus"},
          Case{"os allow camera", "usage: os"}, Case{"os grant teleport", "usage: os"},
          Case{"mic tone 440 +3", "dBFS"}, Case{"mic file /no/such.wav", "is not a readable"},
          Case{"clock set tomorrow", "is not a time"}, Case{"prefs int K ten", "is not a whole number"},
          Case{"type Splash/Canvas Hello", "has no input field"}, Case{"warp 9", "unknown command 'warp'"},
          Case{"scene Nowhere", "no scene is named 'Nowhere'"}}) {
        // Caught by hand instead of with EXPECT_THROW because the message is checked as well.
        // ADD_FAILURE is reached only when the line ran without an error.
        try {
            app.Run(c.line);
            ADD_FAILURE() << c.line << " ran";
        } catch (const app::SessionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.line << ": " << e.what();
        }
    }
}

TEST(Console, AnUnknownSceneFailsItsLineAndChangesNothing) {
    AppHarness app;
    app.Run("wait 3");
    // Capturing starts after the first wait, so scene changes logged during start-up do not count
    // against the check below.
    testing_support::LogCapture log;
    EXPECT_THROW(app.Run("scene Nowhere"), app::SessionError);
    // Gives a scene change that was wrongly begun the time to show itself in the log or as a
    // loaded Loading scene.
    app.Run("wait 3");
    EXPECT_FALSE(log.Contains("NEXT SCENE")) << "no scene change was fired";
    EXPECT_FALSE(app.Engine().Scenes().GetSceneByName("Loading"));
}

TEST(Console, AReleaseReachesThePressedObjectAsAFingersDoes) {
    AppHarness app;
    auto& e = app.Engine();
    struct Counts {
        int ups = 0;
        int clicks = 0;
    };
    // Shared between the test, the scene builder and the button callbacks, so the counters live as
    // long as any of them can still be called.
    auto counts = std::make_shared<Counts>();
    e.Scenes().Register("Probe", [counts](engine::Scene& scene) {
        auto& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<ui::Canvas>().FitToScreen();
        // Both buttons are 100 units square and placed by their lower corner, so they span 100 to
        // 200 and 300 to 400 across and never overlap: a press aimed at one cannot land on the
        // other.
        auto add = [&canvas, counts](const std::string& name, float x) -> ui::UIButton& {
            auto& o = canvas.CreateChild(name);
            o.GetTransform().SetPivot({0, 0});
            o.GetTransform().SetAnchoredPosition({x, 100});
            o.GetTransform().SetSizeDelta({100, 100});
            o.AddComponent<ui::Image>("button");
            auto& button = o.AddComponent<ui::UIButton>();
            button.OnPointerUp().Subscribe([counts](const ui::PointerEventData&) { ++counts->ups; });
            button.OnButtonClick().Subscribe([counts](rx::Unit) { ++counts->clicks; });
            return button;
        };
        // Turns itself off as soon as it is pressed.
        auto& once = add("Once", 100);
        // Capturing the reference binds the button itself and not the local name, so the callback
        // stays valid after the builder has returned.
        once.OnPointerDown().Subscribe([&once](const ui::PointerEventData&) { once.SetInteractable(false); });
        add("Plain", 300);
    });
    e.Scenes().LoadScene("Probe");
    app.Run("frames 2");
    auto& once = scene_test::Get<ui::UIButton>(app, "Probe/Canvas/Once");

    struct Case {
        const char* line;
        int ups;
        int clicks;
    };
    // Once switches itself off during the press, so it still hears the release (one up) but gets
    // no click. Plain stays on and gets both, even when held for half a second.
    for (const Case c : {Case{"hold Probe/Canvas/Once 0.5", 1, 0}, Case{"tap Probe/Canvas/Once", 1, 0},
                         Case{"tap Probe/Canvas/Plain", 1, 1}, Case{"hold Probe/Canvas/Plain 0.5", 1, 1}}) {
        SCOPED_TRACE(c.line);
        // The press in an earlier case left Once switched off. Without this the next case would
        // start with a button that cannot be pressed, and the counts would add up across cases.
        once.SetInteractable(true);
        *counts = {};
        EXPECT_NO_THROW(app.Run(c.line));
        EXPECT_EQ(counts->ups, c.ups) << "the pressed button hears the release";
        EXPECT_EQ(counts->clicks, c.clicks);
    }

    // A release names what was pressed.
    once.SetInteractable(true);
    app.Run("press Probe/Canvas/Once");
    // The refused release must leave the press in place, since the next line still releases Once
    // successfully. After that nothing is held, and the same release fails.
    EXPECT_THROW(app.Run("release Probe/Canvas/Plain"), app::SessionError);
    EXPECT_NO_THROW(app.Run("release Probe/Canvas/Once"));
    EXPECT_THROW(app.Run("release Probe/Canvas/Once"), app::SessionError) << "nothing is pressed any more";
}

TEST(Console, ASessionMayStartWithAByteOrderMark) {
    AppHarness app;
    std::ostringstream out, err;
    app::Console console(app.Host(), out, err);
    // The three bytes are the UTF-8 byte order mark. A hex escape takes in as many hex digits as
    // follow, so \xbf ends here only because w is not one; a command starting with a letter from a
    // to f would need the literal split.
    std::istringstream session("\xef\xbb\xbfwait 0.5\nprefs\n");
    EXPECT_EQ(console.Run(session), 0) << err.str();
    std::istringstream later("wait 0.5\n\xef\xbb\xbfwait 0.5\n");
    EXPECT_EQ(console.Run(later), 1) << "only the file's start may carry one";
}

TEST(AppInfo, TheVersionTextIsTheProductNameAndVersionOfTheAssets) {
    testing_support::TempDir assets;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(assets.Path() / "app.json") << R"({"productName": "Probe Book", "version": "9.8.7"})";
    EXPECT_EQ(app::AppVersionText(assets.Path()), "Probe Book 9.8.7");
    std::filesystem::remove(assets.Path() / "app.json");
    EXPECT_THROW(app::AppVersionText(assets.Path()), app::StartupError);
}
