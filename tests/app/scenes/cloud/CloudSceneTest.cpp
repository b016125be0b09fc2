/*
 * Runs the app through the cloud scene by console taps and bus signals, then reads the views,
 * rows, audio sources, page model and picture files to see what came of it. Except for the
 * name-matching test, which calls a static function, the tests build their own harness, reach home
 * logged in and then open the scene or its form. Pictures and recordings a test needs go into the
 * page model between those two steps. After a tap, frames must run before the result is read,
 * while signals fired straight on the bus are checked at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CloudSceneSupport.h"
#include "engine/AudioSource.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "media/helper/FileHelper.h"
#include "scenes/cloud/signal/CloudSignals.h"
#include "scenes/cloud/view/CaptureView.h"
#include "scenes/cloud/view/UploadView.h"
#include "shell/project/signal/ProjectSignals.h"
#include "ui/Image.h"
#include "ui/RawImage.h"
#include "ui/Text.h"

using namespace cloud_scene_test;
using vexo::scene::cloud::view::CaptureView;
using vexo::scene::cloud::view::UploadView;
namespace cloud_signal = vexo::scene::cloud::signal;

namespace {

// The pixel vector must match the texture's size, so 400 by 300 takes 120000 entries. The product
// is formed in int before the cast, which suits the small positive sizes used here. Tests keep the
// returned pointer to check later that the very same texture is being shown.
std::shared_ptr<engine::Texture2D> Flat(int w, int h, engine::Color32 c) {
    auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(w * h), c));
    texture->Apply();
    return texture;
}

// A path that does not resolve throws from Find, so a mistyped name fails the test instead of
// reading as inactive.
bool ActiveChild(AppHarness& app, const std::string& path) {
    return scene_test::Find(app, path).ActiveSelf();
}

// The audio source sits on the row object itself, not on its RecordButton child.
engine::AudioSource& RowSound(AppHarness& app, int page) {
    return scene_test::Get<engine::AudioSource>(app, Row(page));
}

// Each view's show and hide starts, in the order they happen.
struct ViewEvents {
    // Filled by the handlers below, which hold `this`: the object must stay where it was built and
    // not be copied while they are subscribed.
    std::vector<std::string> lines;
    // Declared after `lines`, so it is destroyed before the vector the handlers write to.
    rx::CompositeDisposable subs;
    // The cloud scene must already be open, since Get throws when one of the four views is
    // missing.
    ViewEvents(AppHarness& app) {
        const std::pair<const char*, const char*> views[] = {
            {"scene", kScene}, {"landing", kDetail}, {"form", kUpload}, {"capture", kCapture}};
        for (const auto& [name, path] : views) {
            auto& view = scene_test::Get<ui::UIView>(app, path);
            // The name is captured as a string of its own, so the handler does not depend on the
            // loop variable.
            subs.Add(view.OnShowStart().Subscribe(
                [this, n = std::string(name)](rx::Unit) { lines.push_back(n + " show"); }));
            subs.Add(view.OnHideStart().Subscribe(
                [this, n = std::string(name)](rx::Unit) { lines.push_back(n + " hide"); }));
        }
    }
};

}  // namespace

TEST(CloudScene, TheSignalsMoveTheViewsTheSceneViewFirstThenTheOneShown) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    OpenCloud(app);
    EXPECT_TRUE(Visible(app, kScene));
    EXPECT_TRUE(Visible(app, kDetail));
    EXPECT_FALSE(Visible(app, kUpload));
    EXPECT_FALSE(Visible(app, kCapture));

    auto bus = Bus(app);
    auto background = engine::Sprite::Create(Flat(4, 3, {1, 2, 3, 255}), {0, 0, 4, 3});
    // The four flags are the visibility expected once the step has settled; `events` is the exact
    // order of show and hide starts, with nothing extra allowed.
    struct Step {
        const char* name;
        std::function<void()> fire;
        bool scene, landing, form, capture;
        std::vector<std::string> events;
    };
    // The steps form one chain, each starting from the views the one before left, so they cannot
    // be reordered or run alone. The capture steps list no scene event because the scene view was
    // hidden on opening the form and comes back only when the form is cancelled.
    const std::vector<Step> steps = {
        {"open the form",
         [&] { bus->Fire(cloud_signal::OpenUploadViewSignal{}); },
         false,
         false,
         true,
         false,
         {"scene hide", "form show", "landing hide"}},
        {"open a capture",
         [&] {
             bus->Fire(cloud_signal::OpenCaptureSignal{"2", background});
         },
         false,
         false,
         false,
         true,
         {"capture show", "form hide"}},
        {"cancel the capture",
         [&] { bus->Fire(cloud_signal::CancelCaptureSignal{}); },
         false,
         false,
         true,
         false,
         {"form show", "capture hide"}},
        {"capture again",
         [&] {
             bus->Fire(cloud_signal::OpenCaptureSignal{"3", background});
         },
         false,
         false,
         false,
         true,
         {"capture show", "form hide"}},
        {"submit a picture",
         [&] {
             // The signal carries the picture itself, so this step moves the views without filming
             // anything.
             bus->Fire(cloud_signal::SubmitCaptureSignal{"3", Flat(4, 3, {9, 9, 9, 255})});
         },
         false,
         false,
         true,
         false,
         {"form show", "capture hide"}},
        {"cancel the form",
         [&] { bus->Fire(cloud_signal::CancelUploadSignal{}); },
         true,
         true,
         false,
         false,
         {"scene show", "landing show", "form hide"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A new recorder for each step, made before firing, so the list holds that step's events
        // and not those of earlier ones.
        ViewEvents events(app);
        step.fire();
        // Compared before another frame runs: the starts must come from within Fire itself, in
        // this order.
        EXPECT_EQ(events.lines, step.events);
        // Visibility is read only after a second of frames, which gives the shows and hides just
        // started time to finish.
        app.Run("wait 1");
        EXPECT_EQ(Visible(app, kScene), step.scene);
        EXPECT_EQ(Visible(app, kDetail), step.landing);
        EXPECT_EQ(Visible(app, kUpload), step.form);
        EXPECT_EQ(Visible(app, kCapture), step.capture);
    }
}

TEST(CloudScene, TheButtonsOpenTheFormGoBackAndLeaveForHome) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    OpenCloud(app);
    EXPECT_TRUE(scene_test::Get<ui::UIButton>(app, std::string(kDetail) + "/EditButton").Interactable());
    app.Run(std::string("tap ") + kDetail + "/EditButton");
    app.Run("wait 1");
    EXPECT_TRUE(Visible(app, kUpload));
    EXPECT_FALSE(Visible(app, kScene));
    app.Run(std::string("tap ") + kUpload + "/CancelButton");
    app.Run("wait 1");
    EXPECT_TRUE(Visible(app, kDetail));
    EXPECT_TRUE(Visible(app, kScene));
    EXPECT_FALSE(Visible(app, kUpload));

    std::vector<std::string> fired;
    // The request to change scenes is expected on the project's bus, not on the cloud scene's own
    // one that Bus returns.
    auto project = vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>();
    auto sub = project->GetStream<vexo::project::signal::ChangeSceneSignal>().Subscribe(
        [&fired](const vexo::project::signal::ChangeSceneSignal& s) { fired.push_back(s.SceneName); });
    app.Run(std::string("tap ") + kScene + "/HomeButton");
    app.Run("frames 1");
    // Comparing the whole list also catches a second signal from the same tap.
    EXPECT_EQ(fired, std::vector<std::string>{"Home"});
    // The handler writes to the local `fired`; it is dropped here, before the wait that lets the
    // change to home go through.
    sub.Dispose();
    app.Run("wait 3");
    EXPECT_NE(app.Engine().Scenes().GetSceneByName("Home"), nullptr);
}

// One row per page of the book; each shows its page as the page model holds it when the scene
// opens.
TEST(CloudScene, EachRowShowsItsPagesPictureOrBackgroundAndItsRecording) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    auto picture = Flat(400, 300, {10, 200, 30, 255});
    // Page 2 gets both a picture and a recording, page 27 a recording alone, and pages 1 and 3
    // nothing, which gives the four cases below their differences.
    Pages()->SetPicture(2, picture);
    Pages()->SetRecord(2, scene_test::ToneClip("page-2", 2));
    Pages()->SetRecord(27, scene_test::ToneClip("page-27", 2));
    OpenForm(app);

    auto& view = scene_test::Get<UploadView>(app, kUpload);
    // An ASSERT, because the loop below indexes up to Items()[31]. Items count from 0 and ids from
    // 1, so Items()[26] has the id "27".
    ASSERT_EQ(view.Items().size(), 32u);
    for (int page = 1; page <= 32; ++page) EXPECT_EQ(view.Items()[page - 1]->Id(), std::to_string(page));

    struct Case {
        int page;
        bool captureShown;      // the page can be captured
        bool pictureOn;         // the capture button's "On"
        const char* thumbnail;  // "picture", "background" or "clear"
        bool recordOn;
    };
    // A page that cannot be captured shows its printed background. One that can shows its picture,
    // or a clear thumbnail while it has none. The recording mark is independent of this: page 27
    // has it on with no picture.
    const Case cases[] = {
        {1, false, false, "background", false},  // the front cover
        {2, true, true, "picture", true},
        {3, true, false, "clear", false},
        {27, false, false, "background", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        const std::string row = Row(c.page);
        EXPECT_EQ(scene_test::Get<ui::Text>(app, row + "/PageText").GetText(),
                  "第 " + std::to_string(c.page) + " 頁");
        EXPECT_EQ(ActiveChild(app, row + "/CaptureButton"), c.captureShown);
        // The On and Off marks are checked only where the capture button itself is active.
        if (c.captureShown) {
            EXPECT_EQ(ActiveChild(app, row + "/CaptureButton/On"), c.pictureOn);
            EXPECT_EQ(ActiveChild(app, row + "/CaptureButton/Off"), !c.pictureOn);
        }
        EXPECT_EQ(ActiveChild(app, row + "/RecordButton/On"), c.recordOn);
        EXPECT_EQ(ActiveChild(app, row + "/RecordButton/Off"), !c.recordOn);
        auto& thumbnail = scene_test::Get<ui::Image>(app, row + "/Thumbnail");
        const std::string kind = c.thumbnail;
        if (kind == "picture") {
            ASSERT_NE(thumbnail.Sprite(), nullptr);
            // Pointer equality: the sprite must wrap the model's own texture, not a copy with the
            // same pixels.
            EXPECT_EQ(thumbnail.Sprite()->Texture(), picture);
            EXPECT_EQ(thumbnail.Color(), glm::vec4(1, 1, 1, 1));
        } else if (kind == "background") {
            ASSERT_NE(thumbnail.Sprite(), nullptr);
            // The sprites count from 0, so page 27 takes backgroundSprites[26].
            EXPECT_EQ(thumbnail.Sprite(), view.backgroundSprites[static_cast<std::size_t>(c.page - 1)]);
            EXPECT_EQ(thumbnail.Color(), glm::vec4(1, 1, 1, 1));
        } else {
            // The thumbnail is hidden through its alpha alone, with the sprite left in place.
            EXPECT_EQ(thumbnail.Color().a, 0.0f);
            EXPECT_EQ(thumbnail.SpriteName(), "thumbnail") << "the scene's own sprite stays";
        }
    }
    // Showing the form plays nothing by itself.
    for (int page = 1; page <= 32; ++page) EXPECT_FALSE(RowSound(app, page).IsPlaying()) << page;
}

TEST(CloudScene, ARecordButtonPlaysPausesAndPlaysAndEveryWayOutOfTheFormStopsIt) {
    struct Case {
        const char* name;
        std::string tap;  // what stops the playback
    };
    // Row 3 has no recording here but can be captured, so its capture button leaves the form while
    // rows 2 and 4 hold the sound.
    const Case cases[] = {
        {"a capture button", "tap \"" + Row(3) + "/CaptureButton\""},
        {"the upload button", std::string("tap ") + kUpload + "/UploadButton"},
        {"the cancel button", std::string("tap ") + kUpload + "/CancelButton"},
    };
    // Each case boots a new app, since its last tap leaves the form or starts an upload and the
    // next case needs untouched rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness app(WithStub());
        ReachHomeLoggedIn(app);
        // Five seconds outlast the few frames run between the taps, so a silent row means that it
        // was stopped and not that its clip ran out.
        Pages()->SetRecord(2, scene_test::ToneClip("page-2", 5));
        Pages()->SetRecord(4, scene_test::ToneClip("page-4", 5));
        OpenForm(app);
        // The quotes are needed because row names contain spaces, as in "PageItem - 2".
        const std::string record2 = "tap \"" + Row(2) + "/RecordButton\"";
        app.Run(record2);
        app.Run("frames 2");
        EXPECT_TRUE(RowSound(app, 2).IsPlaying());
        app.Run(record2);
        app.Run("frames 2");
        EXPECT_FALSE(RowSound(app, 2).IsPlaying());
        // Not playing is not enough here: the second tap must leave the source paused, which tells
        // a pause from a stop.
        EXPECT_TRUE(RowSound(app, 2).IsPaused());
        app.Run(record2);
        app.Run("frames 2");
        EXPECT_TRUE(RowSound(app, 2).IsPlaying());
        app.Run("tap \"" + Row(4) + "/RecordButton\"");
        app.Run("frames 2");
        EXPECT_TRUE(RowSound(app, 4).IsPlaying());

        app.Run(c.tap);
        app.Run("frames 2");
        EXPECT_FALSE(RowSound(app, 2).IsPlaying());
        EXPECT_FALSE(RowSound(app, 4).IsPlaying());
        // Together with the check that it is not playing, this shows that row 2 was stopped and
        // not merely paused.
        EXPECT_FALSE(RowSound(app, 2).IsPaused());
    }
}

TEST(CloudScene, ARecordButtonWithoutARecordingDoesNothing) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    OpenForm(app);
    app.Run("tap \"" + Row(5) + "/RecordButton\"");
    app.Run("frames 2");
    EXPECT_EQ(RowSound(app, 5).Clip(), nullptr);
    EXPECT_FALSE(RowSound(app, 5).IsPlaying());
    EXPECT_TRUE(ActiveChild(app, Row(5) + "/RecordButton/Off"));
}

// A model belongs to the page whose number stands in its name as a whole number, so page 1's
// picture never shows the models of pages 10 to 19, 21 or 31.
TEST(CloudScene, AModelBelongsToThePageItsNameNumbersAsAWholeNumber) {
    struct Case {
        const char* name;
        const char* id;
        bool holds;
    };
    // Leading zeros do not count on either side, so "Model-01" holds "1" and "page-1" holds "01".
    // A name with several numbers holds each of them: "page-2-b3" matches both "2" and "3". An id
    // that is empty or has anything but digits, such as "-1" or " 1", matches nothing.
    const Case cases[] = {
        {"page-1", "1", true},    {"page-10", "1", false},   {"page-21", "1", false},
        {"page-31", "1", false},  {"page-12", "2", false},   {"page-12", "12", true},
        {"Model-01", "1", true},  {"page-1", "01", true},    {"page-0", "0", true},
        {"page-2-b3", "3", true}, {"page-2-b3", "2", true},  {"page", "1", false},
        {"page-1", "", false},    {"page-1", "x1", false},   {"page-1", "-1", false},
        {"page-1", " 1", false},  {"page-100", "10", false}, {"page-5", "5", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureView::NameHoldsPage(c.name, c.id), c.holds) << c.name << " / \"" << c.id << "\"";
}

TEST(CloudScene, TheCaptureViewShowsOnlyThePagesOwnModels) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    OpenForm(app);
    auto& view = scene_test::Get<CaptureView>(app, kCapture);
    // The same view is switched from id to id, so each call must also turn off the model shown
    // before. The ids share digits on purpose: "13" after "3" would show two models if part of a
    // number were enough.
    for (const char* id : {"1", "2", "3", "13", "21", "31"}) {
        SCOPED_TRACE(id);
        view.ToggleModel(id);
        std::vector<std::string> shown;
        for (auto* model : scene_test::Find(app, kModels).Children())
            if (model->ActiveSelf()) shown.push_back(model->Name());
        // Page 1 has no model of its own, so nothing may be shown for it, not even "page-13",
        // "page-21" or "page-31".
        const std::vector<std::string> expected = std::string(id) == "1"
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"page-" + std::string(id)};
        EXPECT_EQ(shown, expected);
    }
}

// The capture button films the page's model over its printed background; the submit button
// writes the picture before the form returns, and the row shows it at once.
TEST(CloudScene, ASubmittedCaptureIsThePagesModelOverItsBackgroundWrittenAndShown) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    OpenForm(app);
    const auto file = vexo::helper::FileHelper::GetPicturePath(3);
    // The file must be absent at the start, or finding it later would not prove that this capture
    // wrote it.
    ASSERT_FALSE(std::filesystem::exists(file));
    app.Run("tap \"" + Row(3) + "/CaptureButton\"");
    app.Run("wait 1");
    EXPECT_TRUE(Visible(app, kCapture));
    auto& view = scene_test::Get<CaptureView>(app, kCapture);
    auto& form = scene_test::Get<UploadView>(app, kUpload);
    EXPECT_EQ(view.currentId, "3");
    // Page 3 is at index 2, here and in the page data further down.
    EXPECT_EQ(view.backgroundImage->Sprite(), form.backgroundSprites[2]);
    EXPECT_TRUE(scene_test::Find(app, std::string(kModels) + "/page-3").ActiveSelf());

    std::shared_ptr<engine::Texture2D> picture;
    std::string submitted;
    bool fileWhenSubmitted = false;
    auto sub = Bus(app)->GetStream<cloud_signal::SubmitCaptureSignal>().Subscribe(
        [&](const cloud_signal::SubmitCaptureSignal& s) {
            submitted = s.Id;
            picture = s.Picture;
            // Looked up while the signal is being delivered, so it records whether the file was
            // there at that moment and not merely by the end of the test.
            fileWhenSubmitted = std::filesystem::exists(file);
        });
    app.Run(std::string("tap ") + kCapture + "/SubmitButton");
    app.Run("frames 1");
    // The handler refers to locals of this test and is no longer needed once the submit has been
    // seen.
    sub.Dispose();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(submitted, "3");
    EXPECT_TRUE(fileWhenSubmitted) << "the picture file is written before the form returns";

    // The background's size, opaque; where the camera's transparent clear shows, the background.
    const auto& background = *form.backgroundSprites[2]->Texture();
    // The sizes are asserted because the loop below uses one index for both pixel arrays.
    ASSERT_EQ(picture->Width(), background.Width());
    ASSERT_EQ(picture->Height(), background.Height());
    const auto pixels = picture->GetPixels32();
    const auto backgroundPixels = background.GetPixels32();
    int changed = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_EQ(pixels[i].a, 255);
        // The background's alpha is replaced by 255, as the picture is opaque, so a pixel counts
        // as changed only when its colour differs.
        if (pixels[i] !=
            engine::Color32{backgroundPixels[i].r, backgroundPixels[i].g, backgroundPixels[i].b, 255})
            ++changed;
    }
    EXPECT_EQ(pixels.front(), backgroundPixels.front()) << "a corner the model does not cover";
    // The model must change more than a twentieth and less than half of the pixels: of 120000,
    // over 6000 and under 60000. Too few would mean that no model was drawn, too many that the
    // background was lost.
    EXPECT_GT(changed, static_cast<int>(pixels.size() / 20)) << "the model covers part of the page";
    EXPECT_LT(changed, static_cast<int>(pixels.size() / 2));

    app.Run("wait 1");
    EXPECT_TRUE(Visible(app, kUpload));
    EXPECT_EQ(Pages()->GetPageData()[2].picture, picture);
    auto& thumbnail = scene_test::Get<ui::Image>(app, Row(3) + "/Thumbnail");
    ASSERT_NE(thumbnail.Sprite(), nullptr);
    EXPECT_EQ(thumbnail.Sprite()->Texture(), picture);
    EXPECT_EQ(thumbnail.Color(), glm::vec4(1, 1, 1, 1));
    EXPECT_TRUE(ActiveChild(app, Row(3) + "/CaptureButton/On"));
    EXPECT_FALSE(ActiveChild(app, Row(3) + "/CaptureButton/Off"));
    // The file is the picture, as a JPEG.
    auto loaded = engine::Texture2D::Create(1, 1);
    // The 1 by 1 texture is only a target to load into. Bytes are tested first, so a missing file
    // fails the assertion instead of being dereferenced. The width is compared and not the pixels,
    // since JPEG does not keep them exactly.
    const auto bytes = base::Files::ReadAllBytes(file);
    ASSERT_TRUE(bytes && loaded->LoadImage(*bytes));
    EXPECT_EQ(loaded->Width(), picture->Width());
}

TEST(CloudScene, CancellingACaptureWritesNothing) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    OpenForm(app);
    app.Run("tap \"" + Row(4) + "/CaptureButton\"");
    app.Run("wait 1");
    app.Run(std::string("tap ") + kCapture + "/CancelButton");
    app.Run("wait 1");
    EXPECT_TRUE(Visible(app, kUpload));
    EXPECT_FALSE(std::filesystem::exists(vexo::helper::FileHelper::GetPicturePath(4)));
    // Index 3 is page 4. The file, the page model and the row's mark are checked separately, as a
    // submit changes all three.
    EXPECT_EQ(Pages()->GetPageData()[3].picture, nullptr);
    EXPECT_TRUE(ActiveChild(app, Row(4) + "/CaptureButton/Off"));
}
