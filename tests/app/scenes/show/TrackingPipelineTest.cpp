/*
 * Drives the show scene through a simulated tracker and checks what follows when targets are found
 * and lost. Each test builds its own ShowRig, moves targets with Place, Remove or raw `ar`
 * commands, lets frames or time pass, then reads model states, views, log lines and the tracked
 * list. A page found alone goes through Capture to Show; the camera button or a signal leads to
 * Escape, and closing signals bring tracking back. Some effects of a signal are there as soon as
 * Fire returns and others need a few frames, so the frames run between an action and its check
 * matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes/show/ShowSceneSupport.h"
#include "base/Files.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "l10n/Localize.h"
#include "media/helper/FileHelper.h"
#include "scenes/show/signal/ShowSignals.h"
#include "ui/Image.h"

namespace {

using namespace show_test;
namespace signal = vexo::scene::show::signal;

// Compares whole lines, so a wanted text that is merely part of a longer logged line does not
// match.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

// The lines of `log` equal to one of `wanted`, in the order written.
std::vector<std::string> Only(const testing_support::LogCapture& log,
                              const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const auto& l : log.Lines())
        if (Has(wanted, l)) out.push_back(l);
    return out;
}

TEST(TrackingPipeline, APageFoundAloneIsCapturedAfterItsCountdownAndShownInItsColours) {
    ShowRig rig;
    // The two counters are static and may not start at zero, so both are read before the page is
    // placed and later checked for growth, not for a fixed value.
    const int unloads = engine::Resources::UnloadUnusedAssetsCount();
    const int collections = engine::Resources::CollectCount();
    rig.Place("page-2");
    EXPECT_EQ(rig.StateOf("page-2"), States::Capture);
    EXPECT_TRUE(rig.View(kCountdown).Visibility() != ui::VisibilityState::Hidden);
    EXPECT_TRUE(rig.ArPresenter()->CountdownRunning());
    EXPECT_FALSE(rig.FlipShown());
    EXPECT_FALSE(rig.LabelShown());

    // The second argument bounds the stepping: a capture that does not finish ends the test here,
    // before the checks below that need the Show state.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.StateOf("page-2") == States::Show; }, 5));
    EXPECT_FALSE(rig.ArPresenter()->CountdownRunning());
    EXPECT_TRUE(std::filesystem::exists(rig.app.DataPath() / "Coloring" / "page-2.jpg"));
    EXPECT_TRUE(rig.FlipShown());
    EXPECT_TRUE(rig.LabelShown());
    EXPECT_EQ(Get<l10n::Localize>(rig.app, kLabel).Term(), "show/label/page-2");
    EXPECT_EQ(Get<ui::Image>(rig.app, kLabel).SpriteName(), "show-label-page-2-tw");
    EXPECT_GT(engine::Resources::UnloadUnusedAssetsCount(), unloads);
    EXPECT_GT(engine::Resources::CollectCount(), collections);
    // The hide line is among the wanted ones but not among the expected ones, so this proves both
    // the order of the other two and that the model was not hidden on the way.
    EXPECT_EQ(Only(rig.log, {"SHOW COUNTDOWN: page-2", "PAGE: page-2", "HIDE MODEL: page-2"}),
              (std::vector<std::string>{"SHOW COUNTDOWN: page-2", "PAGE: page-2"}));

    rig.Remove("page-2");
    EXPECT_EQ(rig.StateOf("page-2"), States::Hide);
    EXPECT_FALSE(rig.FlipShown());
    EXPECT_FALSE(rig.LabelShown());
    EXPECT_TRUE(rig.log.Contains("HIDE MODEL: page-2"));
    EXPECT_TRUE(rig.Tracked().empty());
}

TEST(TrackingPipeline, APageLostDuringItsCountdownIsNotCapturedAndItsCountdownRestartsWhenFoundAgain) {
    ShowRig rig;
    rig.Place("page-2");
    rig.app.Run("wait 1");
    rig.Remove("page-2");
    EXPECT_TRUE(rig.View(kCountdown).IsHidden());
    EXPECT_FALSE(rig.ArPresenter()->CountdownRunning());
    EXPECT_EQ(rig.StateOf("page-2"), States::Hide);
    // One second before the loss and four after it add up to more than a whole countdown, so a
    // countdown that had merely gone on unseen would have written the file by now.
    rig.app.Run("wait 4");
    EXPECT_FALSE(std::filesystem::exists(rig.app.DataPath() / "Coloring" / "page-2.jpg"));
    EXPECT_EQ(rig.StateOf("page-2"), States::Hide);

    // Taken before Place, so the span measured at the end covers the whole time from the second
    // finding to the Show state.
    const double found = rig.Now();
    rig.Place("page-2");
    EXPECT_EQ(rig.log.Count("SHOW COUNTDOWN: page-2"), 2);
    EXPECT_EQ(rig.StateOf("page-2"), States::Capture);
    // A whole countdown again, not the rest of the first one.
    rig.app.Run("wait 2.5");
    // The first try used up about one second. Had the countdown resumed, some 2.2 of its 3.2
    // seconds would remain, and the page would already be in Show after these 2.5.
    EXPECT_EQ(rig.StateOf("page-2"), States::Capture);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.StateOf("page-2") == States::Show; }, 3));
    EXPECT_GE(rig.Now() - found, 3.19);
    EXPECT_TRUE(std::filesystem::exists(rig.app.DataPath() / "Coloring" / "page-2.jpg"));
}

TEST(TrackingPipeline, AReportedTargetStandsInTheListOncePerFoundReport) {
    ShowRig rig;
    rig.Place("page-2");
    // The tracker reports it found again without a loss in between.
    rig.app.Run("ar status page-2 tracked");
    rig.app.Run("frames 2");
    // The list holds one entry per found report, not per name, so code that reads it must expect
    // duplicates.
    EXPECT_EQ(rig.Tracked(), (std::vector<std::string>{"page-2", "page-2"}));
    // The second entry is not alone: no second countdown.
    EXPECT_EQ(rig.log.Count("SHOW COUNTDOWN: page-2"), 1);
    // A single loss report takes away one of the two equal entries, not both, so the target still
    // counts as tracked.
    rig.app.Run("ar status page-2 no-pose");
    rig.app.Run("frames 2");
    EXPECT_EQ(rig.Tracked(), (std::vector<std::string>{"page-2"}));
}

TEST(TrackingPipeline, OfTwoTargetsAtOnceOnlyTheFirstFoundGetsACountdown) {
    ShowRig rig;
    rig.Place("page-2");
    // Forced: the tracker follows one target at a time without the box.
    rig.app.Run("ar status card-1 tracked");
    rig.app.Run("frames 2");
    EXPECT_EQ(rig.Tracked(), (std::vector<std::string>{"page-2", "card-1"}));
    // The card is second in the list, so it gets neither the countdown nor the card line that a
    // card found alone gets.
    EXPECT_FALSE(rig.log.Contains("SHOW COUNTDOWN: card-1"));
    EXPECT_FALSE(rig.log.Contains("CARD: card-1"));
    EXPECT_EQ(rig.StateOf("card-1"), States::Hide);
    // The second target must not disturb the first one either: the page's countdown runs to its
    // end with the card still in the list.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.StateOf("page-2") == States::Show; }, 5));
    EXPECT_EQ(rig.StateOf("card-1"), States::Hide);

    // Left alone by the page's loss, the card still gets nothing: no add event for it.
    rig.Remove("page-2");
    EXPECT_EQ(rig.Tracked(), (std::vector<std::string>{"card-1"}));
    rig.app.Run("wait 4");
    EXPECT_EQ(rig.StateOf("card-1"), States::Hide);
    EXPECT_FALSE(rig.log.Contains("SHOW COUNTDOWN: card-1"));
}

// The box and a card, placed side by side; each step is "+name" (placed), "-name" (taken away),
// or "!name" (the tracker is made to report it found); then what the scene shows.
struct BoxCase {
    // Also serves as the suffix of the generated test's name, so it must be unique and hold
    // nothing but characters that GoogleTest accepts there.
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> logs;  // these lines, in this order, among the pipeline's lines
    std::optional<States> box;      // the box's state
    bool opened;
    std::string inside;          // the box's one active card model, or none
    std::optional<States> card;  // card-3's state
    // The limit on targets tracked at once after the last step: two in the rows whose box ends in
    // Show, one in the rows where it ends in Hide.
    int maxTargets;
    std::string
        animatorState;  // the box's animator state once its animations have played (empty: not looked at)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxAndCard : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxAndCard, FollowsTheBoxAndTheCardBesideIt) {
    const BoxCase& c = GetParam();
    ShowRig rig;
    // Drops what starting the scene has logged, so the comparison below covers the steps alone.
    rig.log.Clear();
    for (const auto& step : c.steps) {
        const std::string id = step.substr(1);
        // The two targets lie 0.14 apart, on either side of the middle, so that they can be in
        // view together. A "!" step has no use for the position, since it reports the target
        // without placing it.
        const std::string where = id == "box" ? "shift -0.07 0" : "shift 0.07 0";
        if (step[0] == '+') rig.Place(id, where);
        if (step[0] == '-') rig.Remove(id);
        if (step[0] == '!') {
            rig.app.Run("ar status " + id + " tracked");
            rig.app.Run("frames 2");
        }
        // Lets the scene settle after each step, so that the next one meets the finished result of
        // the last and the log order is that of the steps.
        rig.app.Run("frames 30");
    }
    // Every line the cases may expect has to stand in this list as well. A line missing here is
    // filtered out of the log, and a case that names it would fail even though it was written.
    const std::vector<std::string> pipeline{
        "BOX: box",        "BOX AND CARD: box, card-3", "RESET BOX", "CARD: card-3", "SHOW COUNTDOWN: card-3",
        "HIDE MODEL: box", "HIDE MODEL: card-3"};
    EXPECT_EQ(Only(rig.log, pipeline), c.logs);
    auto& box = rig.Holder("box");
    EXPECT_EQ(box.State(), c.box);
    EXPECT_EQ(box.isOpened, c.opened);
    // Joins the names of all active models with commas, so two models active at once give a text
    // such as "card-1,card-3" and fail the comparison, instead of one hiding the other.
    std::string inside;
    auto* contents = box.Model()->Find("Model/Figure/Models");
    ASSERT_NE(contents, nullptr);
    for (auto* card : contents->Children())
        if (card->ActiveSelf()) inside += (inside.empty() ? "" : ",") + card->Name();
    EXPECT_EQ(inside, c.inside);
    EXPECT_EQ(rig.StateOf("card-3"), c.card);
    EXPECT_EQ(rig.Ar().MaxSimultaneousImageTargets(), c.maxTargets);
    // The animator comes last because its check lets four more seconds pass, which could change
    // what the checks above look at.
    if (c.animatorState.empty()) return;
    rig.app.Run("wait 4");
    auto* animator = box.Model()->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    std::string state;
    // IsName answers for one given name at a time, so each known state is tried in turn. If the
    // animator is in none of them, the text stays empty and the check fails.
    for (const char* name : {"Idle", "Play", "Opening", "Opened"}) {
        if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) state = name;
    }
    EXPECT_EQ(state, c.animatorState);
}

// In the row where the card leaves, the box is closed but the card's model stays active inside it,
// so an active model does not mean an open box. Likewise a hidden box can keep isOpened true, as
// when it leaves beside the card. Rows with an empty animator state skip that check.
INSTANTIATE_TEST_SUITE_P(
    TrackingPipeline, BoxAndCard,
    testing::Values(BoxCase{"TheBoxAloneShowsClosedAndEmptyAndAllowsTwoTargets",
                            {"+box"},
                            {"BOX: box"},
                            States::Show,
                            false,
                            "",
                            States::Hide,
                            2,
                            "Idle"},
                    BoxCase{"ACardBesideTheBoxOpensItWithTheCardsModelInside",
                            {"+box", "+card-3"},
                            {"BOX: box", "BOX AND CARD: box, card-3"},
                            States::Show,
                            true,
                            "card-3",
                            States::Hide,
                            2,
                            "Opened"},
                    BoxCase{"TheCardLeavingClosesTheBoxAndTwoTargetsStayAllowed",
                            {"+box", "+card-3", "-card-3"},
                            {"BOX: box", "BOX AND CARD: box, card-3", "RESET BOX", "HIDE MODEL: card-3"},
                            States::Show,
                            false,
                            "card-3",
                            States::Hide,
                            2,
                            "Idle"},
                    BoxCase{"TheBoxLeavingHidesItAndOneTargetIsAllowed",
                            {"+box", "-box"},
                            {"BOX: box", "HIDE MODEL: box"},
                            States::Hide,
                            false,
                            "",
                            States::Hide,
                            1,
                            ""},
                    BoxCase{"TheBoxLeavingBesideTheCardLeavesTheCardsModelHidden",
                            {"+box", "+card-3", "-box"},
                            {"BOX: box", "BOX AND CARD: box, card-3", "HIDE MODEL: box"},
                            States::Hide,
                            true,
                            "card-3",
                            States::Hide,
                            1,
                            ""},
                    // Found first, the card counts down alone; the box found beside it opens with it.
                    BoxCase{"ABoxFoundBesideACardOpensWithIt",
                            {"+card-3", "!box"},
                            {"SHOW COUNTDOWN: card-3", "CARD: card-3", "BOX AND CARD: box, card-3"},
                            States::Hide,
                            true,
                            "card-3",
                            States::Hide,
                            1,
                            ""}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(TrackingPipeline, TheMatchGamePageOpensTheMatchGameWithoutAModel) {
    ShowRig rig;
    int opened = 0;
    // The handler counts into a local by reference, so the subscription is disposed before the
    // test returns and the counter goes away.
    auto sub = rig.Bus()->GetStream<signal::OpenMatchGameSignal>().Subscribe(
        [&](const signal::OpenMatchGameSignal&) { ++opened; });
    rig.app.Run("ar place page-27");
    rig.app.Run("frames 3");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(rig.log.Contains("MATCH GAME: page-27"));
    EXPECT_FALSE(rig.log.Contains("SHOW COUNTDOWN: page-27"));
    EXPECT_FALSE(rig.log.Contains("PAGE: page-27"));
    EXPECT_FALSE(rig.Tracking());
    // Any state other than Visible passes, so the check does not depend on whether the view has
    // already finished hiding.
    EXPECT_NE(rig.View(kHud).Visibility(), ui::VisibilityState::Visible);
    EXPECT_EQ(rig.StateOf("page-27"), States::Hide);
    EXPECT_TRUE(rig.View(kCountdown).IsHidden());
    EXPECT_TRUE(rig.Tracked().empty());

    // Closed with the page still in view: tracking restarts, finds it again and reopens the game.
    rig.Bus()->Fire(signal::CloseMatchGameSignal{});
    // Must be checked before any frame runs: the page is still in view, so the next frames find it
    // again and open the game once more, which stops tracking.
    EXPECT_TRUE(rig.Tracking());
    rig.app.Run("frames 3");
    EXPECT_EQ(opened, 2);
    sub.Dispose();
}

TEST(TrackingPipeline, TheCakeCapturedOpensTheCakeEditorAndMovesIntoTheEscapeContainer) {
    ShowRig rig;
    int editors = 0;
    auto sub = rig.Bus()->GetStream<signal::OpenCakeEditorSignal>().Subscribe(
        [&](const signal::OpenCakeEditorSignal&) { ++editors; });
    rig.Place("cake");
    EXPECT_TRUE(rig.log.Contains("CAKE: cake"));
    ASSERT_TRUE(rig.StepUntil([&] { return editors > 0; }, 5));
    EXPECT_TRUE(std::filesystem::exists(rig.app.DataPath() / "Coloring" / "cake.jpg"));
    // The wait above stops at the first editor signal. These frames give a second one the chance
    // to appear, and let the model's move and the stop of tracking take place.
    rig.app.Run("frames 3");
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(rig.StateOf("cake"), States::Escape);
    EXPECT_TRUE(rig.Holder("cake").GameObject().IsDescendantOf(Find(rig.app, kEscape)));
    EXPECT_FALSE(rig.Tracking());
    EXPECT_FALSE(rig.LabelShown());
    EXPECT_FALSE(rig.FlipShown());
    // The editor's close: the cake is hidden and tracking runs again.
    rig.Bus()->Fire(signal::CloseCakeEditorSignal{});
    EXPECT_EQ(rig.StateOf("cake"), States::Hide);
    EXPECT_TRUE(rig.Tracking());
    EXPECT_FALSE(rig.ArPresenter()->Escaped());
    sub.Dispose();
}

TEST(TrackingPipeline, TheCameraButtonWithNothingTrackedOnlyStopsTrackingAndTheReturnRunsInFull) {
    ShowRig rig;
    rig.app.Run("tap Show/Canvas/ShowView/HudView/CameraButton");
    // Being escaped and having an escaped model are separate facts: with nothing tracked the
    // presenter is escaped while its model is null, so callers have to check the pointer.
    EXPECT_TRUE(rig.ArPresenter()->Escaped());
    EXPECT_EQ(rig.ArPresenter()->EscapedModel(), nullptr);
    rig.app.Run("frames 3");
    EXPECT_FALSE(rig.Tracking());
    EXPECT_TRUE(Find(rig.app, kEscape).ActiveSelf());
    EXPECT_EQ(Find(rig.app, kEscape).ChildCount(), 0);

    // Read after the camera button has done its work, so that the growth checked below comes from
    // the return and not from the escape.
    const int unloads = engine::Resources::UnloadUnusedAssetsCount();
    rig.Bus()->Fire(signal::CloseTakePictureSignal{});
    EXPECT_TRUE(rig.Tracking());
    EXPECT_FALSE(rig.ArPresenter()->Escaped());
    EXPECT_GT(engine::Resources::UnloadUnusedAssetsCount(), unloads);
}

TEST(TrackingPipeline, AnEscapedModelStaysThroughItsLossAndTheReturnHidesItUntilANewCapture) {
    ShowRig rig;
    rig.Capture("page-2");
    rig.app.Run("tap Show/Canvas/ShowView/HudView/CameraButton");
    rig.app.Run("frames 3");
    EXPECT_EQ(rig.StateOf("page-2"), States::Escape);
    // Compares addresses: the escaped model is the page's own holder moved to another parent, not
    // a copy of it.
    EXPECT_EQ(rig.ArPresenter()->EscapedModel(), &rig.Holder("page-2"));
    EXPECT_TRUE(rig.Holder("page-2").GameObject().IsDescendantOf(Find(rig.app, kEscape)));
    // Stopping the tracker lost the page: the label and the flip button went, the model stayed.
    EXPECT_TRUE(rig.Tracked().empty());
    EXPECT_FALSE(rig.LabelShown());
    EXPECT_FALSE(rig.FlipShown());

    // The preview hides the container and its answer shows it again.
    rig.Bus()->Fire(signal::OpenPicturePreviewSignal{});
    EXPECT_FALSE(Find(rig.app, kEscape).ActiveSelf());
    rig.Bus()->Fire(signal::CancelPictureSignal{});
    EXPECT_TRUE(Find(rig.app, kEscape).ActiveSelf());
    // Cancelling the preview goes back to taking a picture, not to the scene, so tracking stays
    // off. Saving, just below, is what ends the escape.
    EXPECT_FALSE(rig.Tracking());

    rig.Bus()->Fire(signal::SavePictureSignal{});
    EXPECT_EQ(rig.StateOf("page-2"), States::Hide);
    EXPECT_TRUE(rig.Tracking());
    // Still in view: found again, and counted down and captured anew.
    rig.app.Run("frames 3");
    EXPECT_EQ(rig.StateOf("page-2"), States::Capture);
    // One countdown belongs to the capture at the start and the other to the page being found
    // again after the return.
    EXPECT_EQ(rig.log.Count("SHOW COUNTDOWN: page-2"), 2);
}

TEST(TrackingPipeline, ClearingTheEscapeContainerClosesAndHidesTheEscapedModel) {
    ShowRig rig;
    rig.Place("box");
    rig.app.Run("tap Show/Canvas/ShowView/HudView/CameraButton");
    rig.app.Run("frames 3");
    EXPECT_EQ(rig.StateOf("box"), States::Escape);
    rig.Bus()->Fire(signal::OpenPicturePreviewSignal{});
    // A box found alone is closed, so it is opened by hand; otherwise the later check that
    // clearing closes it would hold without anything being done. The preview fired before it hides
    // the container for the same reason.
    rig.Holder("box").isOpened = true;
    rig.Bus()->Fire(signal::ClearEscapeContainerSignal{});
    EXPECT_TRUE(Find(rig.app, kEscape).ActiveSelf());
    EXPECT_EQ(rig.StateOf("box"), States::Hide);
    EXPECT_FALSE(rig.Holder("box").isOpened);
    // Clearing takes care of the container and its model but does not end the escape; that waits
    // for the close signal below.
    EXPECT_TRUE(rig.ArPresenter()->Escaped());
    // The card's close clears the escape without touching the tracker's wishes of the return.
    rig.Bus()->Fire(signal::CloseGreetingCardSignal{});
    EXPECT_FALSE(rig.ArPresenter()->Escaped());
}

TEST(TrackingPipeline, ACaptureThatCannotBeSavedLeavesTheModelInCapture) {
    ShowRig rig;
    // No colouring file can be written, for root too: a file stands where the folder would be.
    const auto folder = rig.app.DataPath() / "Coloring";
    std::filesystem::remove_all(folder);
    // Asserted, because without the file in the way the capture could succeed and the checks below
    // would test something else.
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(folder, "not a folder"));
    int labels = 0;
    auto sub = rig.Bus()->GetStream<signal::ShowModelLabelSignal>().Subscribe(
        [&](const signal::ShowModelLabelSignal&) { ++labels; });
    rig.Place("page-2");
    // Longer than a countdown, so the capture has been tried by now; the stopped countdown below
    // tells a failed save from one still to come.
    rig.app.Run("wait 5");
    EXPECT_EQ(rig.StateOf("page-2"), States::Capture);
    EXPECT_FALSE(rig.ArPresenter()->CountdownRunning());
    // Counts the signals themselves, so a label that was shown and quickly hidden again would also
    // be noticed.
    EXPECT_EQ(labels, 0);
    EXPECT_FALSE(rig.FlipShown());
    EXPECT_FALSE(rig.LabelShown());
    // Losing it hides it as any other.
    rig.Remove("page-2");
    EXPECT_EQ(rig.StateOf("page-2"), States::Hide);
    sub.Dispose();
}

}  // namespace

namespace {

// Opening sets the escape going, but part of it happens some frames later. Both signals are fired
// with no frame between them, so the return must also call off that pending part; if it did not,
// the model would escape and tracking would stop after the return.
TEST(TrackingPipeline, AReturnBeforeTheEscapeHasTakenItsFramesLeavesTrackingOn) {
    show_test::ShowRig rig;
    rig.Place("box");
    rig.Bus()->Fire(vexo::scene::show::signal::OpenTakePictureSignal{});
    rig.Bus()->Fire(vexo::scene::show::signal::CloseTakePictureSignal{});
    // The same number of frames after which the camera button tests find tracking stopped, so a
    // pending escape would show by now.
    rig.app.Run("frames 3");
    EXPECT_TRUE(rig.Tracking());
    EXPECT_FALSE(rig.ArPresenter()->Escaped());
    EXPECT_NE(rig.StateOf("box"), show_test::States::Escape);
}

}  // namespace
