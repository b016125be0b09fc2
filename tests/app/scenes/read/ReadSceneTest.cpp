/*
 * Plays the Read scene through the app harness, from the choice of narration to the way back home,
 * and checks what a reader would see and hear. A ReadScene first brings the app to the home scene,
 * runs an optional preparation step and then opens the scene. The tests tap objects by path or
 * call the model, step frames or seconds, and read back the model, views, sounds and alphas. Taps,
 * fades and view changes take effect at different moments, so the time stepped between an action
 * and its check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/scenes/SceneTestSupport.h"
#include "di/SignalBus.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "l10n/Localize.h"
#include "scenes/read/model/ReadModel.h"
#include "scenes/read/signal/ReadSignals.h"
#include "scenes/read/view/PageView.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/LogCapture.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

using scene_test::Find;
using scene_test::Get;
using testing_support::AppHarness;
using testing_support::LogCapture;
using vexo::scene::read::model::ReadModel;
using vexo::scene::read::view::PageView;

namespace {

// Pages are numbered from 1 to kPages in the object names and in the model. The first test
// compares the scene's own counts with this number, and the loops over pages depend on it.
constexpr int kPages = 32;
// Both prefixes end in a slash so that a button's name can follow directly. Two C strings cannot
// be added, which is why a literal is joined through std::string(kControls).
constexpr const char* kStart = "Read/Canvas/StartView/";
constexpr const char* kControls = "Read/Canvas/ControllerView/";

// The app in the read scene, on the choice of narration.
struct ReadScene {
    AppHarness app;

    // `beforeOpen` runs at home, before the scene opens (to give pages recordings).
    explicit ReadScene(const std::function<void()>& beforeOpen = {}) {
        scene_test::ReachHome(app);
        // An empty std::function throws when called, and empty is the default here.
        if (beforeOpen) beforeOpen();
        scene_test::Open(app, "Read");
    }

    // Looks the model up in the open scene at each call and dereferences it unchecked, so it must
    // not be called once the scene has been left.
    ReadModel& Model() { return *scene_test::InScene<ReadModel>(app, "Read"); }
    engine::SceneObject& Page(int page) {
        return Find(app, fmt::format("Read/Canvas/PageView/Pages/ReadPage #{0}", page));
    }
    engine::AudioSource& Sound(int page) { return *Page(page).GetComponent<engine::AudioSource>(); }
    float Alpha(int page) { return Page(page).GetComponent<ui::CanvasGroup>()->Alpha(); }
    // The pages whose narration plays.
    std::vector<int> Playing() {
        // Collected in ascending order from every page, so comparing with {2} proves both that
        // page 2 plays and that no other page does.
        std::vector<int> pages;
        for (int page = 1; page <= kPages; ++page)
            if (Sound(page).IsPlaying()) pages.push_back(page);
        return pages;
    }
    std::string ClipOf(int page) {
        // A page without a clip gives an empty name, so a comparison fails with readable text
        // instead of dereferencing null.
        const auto& clip = Sound(page).Clip();
        return clip ? clip->Name() : std::string();
    }
    void Tap(const std::string& path) { app.Run("tap " + path); }
    // The start view's buttons act on their click action, in the frame after the tap.
    void Choose(const std::string& button) {
        Tap(kStart + button);
        app.Run("frames 1");
    }
    // Frames until `page` narrates (at most 2 s); the seconds that took.
    double SecondsUntilNarrating(int page) {
        auto& e = app.Engine();
        // Measured on the engine's clock. Reaching the limit is not reported: a page that stays
        // silent yields roughly the full 2 s, which then fails the caller's comparison with the
        // fade time.
        const double from = e.GetTime().time();
        e.StepUntil([&] { return Sound(page).IsPlaying(); }, 120);
        return e.GetTime().time() - from;
    }
    ui::UIView& View(const std::string& path) { return Get<ui::UIView>(app, path); }
};

TEST(ReadScene, OpensOnTheChoiceOfNarrationWithTheBookListedAndNothingPlaying) {
    // The capture must exist before the scene does, because the lines looked for are logged while
    // the scene opens.
    LogCapture log;
    ReadScene s;
    EXPECT_TRUE(log.Contains("ReadModel.Init() => TotalPages: 32"));
    EXPECT_TRUE(log.Contains("1, record:"));
    EXPECT_TRUE(log.Contains("32, record:"));
    EXPECT_EQ(s.Model().Records().Count(), kPages);
    EXPECT_EQ(s.Model().TotalPages().Value(), kPages);
    EXPECT_EQ(s.Model().CurrentPage().Value(), 1);
    EXPECT_TRUE(s.View("Read/Canvas/ReadView").IsVisible());
    EXPECT_TRUE(s.View("Read/Canvas/StartView").IsVisible());
    EXPECT_TRUE(s.View("Read/Canvas/PageView").IsHidden());
    EXPECT_TRUE(s.View("Read/Canvas/ControllerView").IsHidden());
    EXPECT_TRUE(s.Playing().empty());
    for (int page = 1; page <= kPages; ++page) {
        // A source that played on awake would narrate before any choice was made, and a looping
        // one would never come to an end by itself.
        EXPECT_FALSE(s.Sound(page).PlayOnAwake()) << page;
        EXPECT_FALSE(s.Sound(page).Loop()) << page;
    }
    // The label counts the page objects.
    EXPECT_NE(s.app.Tree(std::string(kControls) + "PageLabel").find("1 頁 / 共 32 頁"), std::string::npos);
}

TEST(ReadScene, EachChoiceStartsOnPageOneWhoseNarrationFollowsItsFadeIn) {
    // One row per start button. The placeholder in clipFormat takes the page number, so "own-{0}"
    // on page 2 means the clip "own-2". The two flags say which text image page 2 must show; own
    // voice shows neither there.
    struct Case {
        const char* button;
        const char* clipFormat;
        bool chineseText;
        bool englishText;
    };
    const Case cases[] = {{"ChineseButton", "chinese-page-{0}", true, false},
                          {"EnglishButton", "english-page-{0}", false, true},
                          {"CustomButton", "own-{0}", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Own voice is refused if a page lacks a recording, so all 32 are recorded. The other two
        // choices get the same preparation, which leaves the button as the only difference between
        // the rows.
        ReadScene s([] { scene_test::RecordPages(kPages); });
        s.Choose(c.button);
        // One frame after the click a view may still be on its way in or out, so these checks just
        // rule out the old state. The settled states are checked further down, after a wait of a
        // second.
        EXPECT_TRUE(s.View("Read/Canvas/ReadView").Visibility() != ui::VisibilityState::Visible);
        EXPECT_TRUE(s.View("Read/Canvas/PageView").Visibility() != ui::VisibilityState::Hidden);
        EXPECT_TRUE(s.View("Read/Canvas/ControllerView").Visibility() != ui::VisibilityState::Hidden);
        // Page 1 was in already: it fades in again and narrates 0.4 s later.
        EXPECT_TRUE(s.Playing().empty());
        // Choose has already stepped a frame after the tap, and the start of the sound is noticed
        // only between frames, hence the tolerance of two frames. At 60 frames a second that is
        // 0.4 s give or take 0.033 s.
        EXPECT_NEAR(s.SecondsUntilNarrating(1), PageView::FadeSeconds, 2 * s.app.Engine().FrameLength());
        EXPECT_EQ(s.Playing(), std::vector<int>{1});
        // The format comes from the table at run time, so fmt needs fmt::runtime to accept it in
        // place of a compile-time checked literal.
        EXPECT_EQ(s.ClipOf(1), fmt::format(fmt::runtime(c.clipFormat), 1));
        // Next: clip 1 on page 2; page 1 falls silent as its fade-out starts.
        s.Tap(std::string(kControls) + "NextButton");
        EXPECT_EQ(s.Model().CurrentPage().Value(), 2);
        EXPECT_EQ(s.Playing(), std::vector<int>{}) << "page 1 stops as its fade starts";
        // Half a second outlasts the 0.4 s fade, so page 2 has begun to narrate and both alphas
        // have reached their end values.
        s.app.Run("wait 0.5");
        EXPECT_EQ(s.Playing(), std::vector<int>{2});
        EXPECT_EQ(s.ClipOf(2), fmt::format(fmt::runtime(c.clipFormat), 2));
        EXPECT_FLOAT_EQ(s.Alpha(1), 0);
        EXPECT_FLOAT_EQ(s.Alpha(2), 1);
        // The text images of the choice.
        EXPECT_EQ(s.Page(2).FindChild(PageView::ChineseName)->GetComponent<ui::Image>()->Enabled(),
                  c.chineseText);
        EXPECT_EQ(s.Page(2).FindChild(PageView::EnglishName)->GetComponent<ui::Image>()->Enabled(),
                  c.englishText);

        // Close, then another narration: the reading starts again on page 1.
        s.Tap(std::string(kControls) + "CloseButton");
        s.app.Run("frames 1");
        EXPECT_EQ(s.Model().CurrentPage().Value(), 2) << "close keeps the page";
        s.app.Run("wait 1");
        EXPECT_TRUE(s.Playing().empty());
        EXPECT_TRUE(s.View("Read/Canvas/StartView").IsVisible());
        EXPECT_TRUE(s.View("Read/Canvas/ReadView").IsVisible());
        EXPECT_TRUE(s.View("Read/Canvas/PageView").IsHidden());
        EXPECT_TRUE(s.View("Read/Canvas/ControllerView").IsHidden());
        // The model still stands on page 2, so the choice itself has to bring it back to page 1.
        // After the English and own voice rows, the clip name below also proves that the clips
        // were exchanged.
        s.Choose("ChineseButton");
        EXPECT_EQ(s.Model().CurrentPage().Value(), 1);
        s.app.Run("wait 0.5");
        EXPECT_EQ(s.Playing(), std::vector<int>{1});
        EXPECT_EQ(s.ClipOf(1), "chinese-page-1");
    }
}

// Two quick taps of next: the fade-in of page 2 is cut short by the change to page 3, so page 2
// never starts its narration and only page 3 narrates.
TEST(ReadScene, APageChangeCutsTheEarlierPagesFadesShort) {
    // At 60 frames a second the fade lasts 24 frames. Gaps of 1, 6 and 20 frames therefore put the
    // second tap near the start, in the first half and close to the end of page 2's fade-in.
    for (const int framesBetween : {1, 6, 20}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between the taps");
        ReadScene s;
        s.Choose("ChineseButton");
        s.app.Run("wait 0.5");
        s.Tap(std::string(kControls) + "NextButton");
        s.app.Run(fmt::format("frames {0}", framesBetween));
        s.Tap(std::string(kControls) + "NextButton");
        EXPECT_EQ(s.Model().CurrentPage().Value(), 3);
        std::vector<int> everPlayed;
        // Looks at every frame for one second, because a page that narrated briefly and stopped
        // would go unnoticed in a single check at the end. Each page is noted once, in the order
        // in which it was first heard.
        for (int frame = 0; frame < 60; ++frame) {
            s.app.Run("frames 1");
            for (int page : s.Playing())
                if (std::find(everPlayed.begin(), everPlayed.end(), page) == everPlayed.end())
                    everPlayed.push_back(page);
        }
        EXPECT_EQ(everPlayed, std::vector<int>{3});
        // A fade that is cut short must still end at a full value, not leave page 2 half
        // transparent over page 3.
        EXPECT_FLOAT_EQ(s.Alpha(2), 0);
        EXPECT_FLOAT_EQ(s.Alpha(3), 1);
    }
}

TEST(ReadScene, ThePreviousAndNextButtonsStopAtTheEndsAndTheCurrentPageIsNotRestarted) {
    ReadScene s;
    s.Choose("EnglishButton");
    s.app.Run("wait 0.5");
    auto& previous = Get<ui::UIButton>(s.app, std::string(kControls) + "PreviousButton");
    auto& next = Get<ui::UIButton>(s.app, std::string(kControls) + "NextButton");
    EXPECT_FALSE(previous.Interactable());
    EXPECT_TRUE(next.Interactable());

    // Asking for the page shown changes nothing: no fade, no restart of its narration.
    const double before = s.Sound(1).Time();
    int notified = 0;
    // Subscribing delivers the current value at once. Skip(1) drops it, so the counter holds later
    // changes alone.
    auto sub = s.Model().CurrentPage().AsObservable().Skip(1).Subscribe([&](const int&) { ++notified; });
    s.Model().GotoPage(1);
    // There is no page before the first, so this too ends on the page already shown and must not
    // notify.
    s.Model().PreviousPage();
    s.app.Run("frames 2");
    EXPECT_EQ(notified, 0);
    EXPECT_GT(s.Sound(1).Time(), before);
    sub.Dispose();

    // Page numbers out of range are brought to the nearest end: 40 becomes 32 and -3 becomes 1.
    // Each row starts where the row before left off, so 40 is asked for while page 32 is showing,
    // and the buttons must keep their state.
    struct Case {
        int page;
        int expected;
        bool previous;
        bool next;
    };
    for (const Case c : {Case{32, 32, true, false}, Case{40, 32, true, false}, Case{16, 16, true, true},
                         Case{-3, 1, false, true}}) {
        SCOPED_TRACE(c.page);
        s.Model().GotoPage(c.page);
        EXPECT_EQ(s.Model().CurrentPage().Value(), c.expected);
        EXPECT_EQ(previous.Interactable(), c.previous);
        EXPECT_EQ(next.Interactable(), c.next);
    }
}

TEST(ReadScene, OwnVoiceIsRefusedWhileAPageLacksARecording) {
    struct Case {
        const char* what;
        std::vector<int> unrecorded;
        bool refused;
    };
    const Case cases[] = {{"nothing recorded", {}, true},
                          {"page 17 unrecorded", {17}, true},
                          {"every page recorded", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first and last rows both have an empty `unrecorded` list, so the row's text tells
        // them apart. Rewording it in the table means changing it here as well.
        const bool recordAny = std::string(c.what) != "nothing recorded";
        ReadScene s([&] {
            if (recordAny) scene_test::RecordPages(kPages, c.unrecorded);
        });
        int custom = 0;
        // Subscribed before the tap, so that a signal sent by the choice is counted.
        auto bus = scene_test::InScene<di::SignalBus>(s.app, "Read");
        auto sub = bus->GetStream<vexo::scene::read::signal::ReadCustomSignal>().Subscribe(
            [&](const auto&) { ++custom; });
        s.Choose("CustomButton");
        // In the refused rows no page ever narrates, so this runs to its 2 s limit and the result
        // goes unused. That also gives a wrongly started narration time to show up.
        const double narratedAfter = s.SecondsUntilNarrating(1);
        s.app.Run("wait 0.5");
        EXPECT_EQ(s.app.PopupCount("DialogRecordOne"), c.refused ? 1 : 0);
        EXPECT_EQ(custom, c.refused ? 0 : 1);
        EXPECT_EQ(s.View("Read/Canvas/StartView").IsVisible(), c.refused);
        if (c.refused) {
            const auto& label = Get<l10n::Localize>(s.app, "Popups/DialogRecordOne/Message");
            EXPECT_EQ(label.Term(), "popup/read/goto-record");
            EXPECT_TRUE(s.Playing().empty());
            continue;
        }
        // Clip i of the recordings plays on page i + 1; no text shows but the last page's
        // Chinese one.
        EXPECT_NEAR(narratedAfter, PageView::FadeSeconds, 2 * s.app.Engine().FrameLength());
        EXPECT_EQ(s.ClipOf(1), "own-1");
        EXPECT_EQ(s.ClipOf(32), "own-32");
        const auto images =
            Find(s.app, "Read/Canvas/PageView/Pages").GetComponentsInChildren<ui::Image>(true);
        for (auto* image : images) {
            const std::string name = image->GameObject().Name();
            if (name != PageView::ChineseName && name != PageView::EnglishName) continue;
            // On "ReadPage #32" the Chinese image must be on and the English one off; on "ReadPage
            // #5" both must be off.
            const bool lastChinese =
                name == PageView::ChineseName && image->GameObject().Parent()->Name() == "ReadPage #32";
            EXPECT_EQ(image->Enabled(), lastChinese) << image->GameObject().Parent()->Name() << "/" << name;
        }
        sub.Dispose();
    }
}

TEST(ReadScene, PagesBeyondTheEnglishClipsKeepTheChineseOnes) {
    ReadScene s;
    auto settings = scene_test::InScene<ReadModel::Settings>(s.app, "Read");
    // Ten clips serve pages 1 to 10, and page 11 is the first without one. This has to happen
    // before the English choice, which assigns the clips.
    settings->englishClips.resize(10);
    // Gives every page a Chinese clip first; without this round the later pages would have nothing
    // to keep.
    s.Choose("ChineseButton");
    s.app.Run("wait 0.5");
    s.Tap(std::string(kControls) + "CloseButton");
    s.app.Run("wait 1");
    s.Choose("EnglishButton");
    // No wait is needed: the clips are in place once the choice has acted, before any page
    // narrates.
    EXPECT_EQ(s.ClipOf(10), "english-page-10");
    EXPECT_EQ(s.ClipOf(11), "chinese-page-11");
    EXPECT_EQ(s.ClipOf(32), "chinese-page-32");
}

TEST(ReadScene, APagesModelsAreThoseHoldingItsNumberAsAWholeNumber) {
    ReadScene s;
    auto& models = Find(s.app, "Read/Canvas/PageView/Models");
    // Names the models switched on by their own flag, in child order, so an unexpected extra model
    // makes the comparison fail.
    auto shown = [&] {
        std::vector<std::string> names;
        for (auto* model : models.Children())
            if (model->ActiveSelf()) names.push_back(model->Name());
        return names;
    };
    s.Choose("ChineseButton");
    s.app.Run("wait 0.5");
    // Page 1 has no model in the book, so none shows (not those of pages 10 to 19, 21 and 31).
    EXPECT_EQ(shown(), std::vector<std::string>{});
    s.Model().GotoPage(12);
    EXPECT_EQ(shown(), std::vector<std::string>{"Model-12"});
    // "Model-12" contains a 2 as well and was showing a moment ago, so it must go off here.
    // Comparing whole numbers instead of looking for the digit is what tells the two apart.
    s.Model().GotoPage(2);
    EXPECT_EQ(shown(), std::vector<std::string>{"Model-2"});
    // Closing hides every model, "Model-1x" as well.
    s.Model().GotoPage(1);
    s.Tap(std::string(kControls) + "CloseButton");
    s.app.Run("frames 1");
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

TEST(ReadScene, TheHomeButtonLeavesWhateverIsPlaying) {
    ReadScene s;
    s.Choose("ChineseButton");
    s.app.Run("wait 0.5");
    // An assertion that ends the test, since leaving during playback proves nothing if nothing
    // plays.
    ASSERT_EQ(s.Playing(), std::vector<int>{1});
    std::vector<std::string> fired;
    // The scene change is announced on the project's bus, not on the Read scene's own bus used for
    // the own voice signal.
    auto bus = scene_test::Project<di::SignalBus>();
    auto sub = bus->GetStream<vexo::project::signal::ChangeSceneSignal>().Subscribe(
        [&](const vexo::project::signal::ChangeSceneSignal& signal) { fired.push_back(signal.SceneName); });
    s.Tap("Read/Canvas/HomeButton");
    EXPECT_EQ(fired, std::vector<std::string>{"Home"});
    sub.Dispose();
    // The signal arrives with the tap, but changing scenes takes longer. Afterwards Home must be
    // found and Read must be gone, which a null lookup shows.
    s.app.Run("wait 3");
    EXPECT_NE(s.app.Engine().Scenes().GetSceneByName("Home"), nullptr);
    EXPECT_EQ(s.app.Engine().Scenes().GetSceneByName("Read"), nullptr);
}

}  // namespace
