/*
 * Plays the preview's three answers (no, yes, card) on a running app by tapping its buttons, then
 * checks what each leaves behind: signals, views, album files and live textures. Every test goes
 * through PicturesScene, whose TakePicture ends with the preview open and whose Signals object
 * holds the last picture strongly. A test about a picture's lifetime must therefore drop that
 * reference first. Saving ends on a worker, so tests that read the album soon after a tap wait for
 * the save's log line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PicturesTestScene.h"
#include "base/Files.h"
#include "codec/Png.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"
#include "os/DeviceSettings.h"
#include "render/UiArtwork.h"
#include "support/LogCapture.h"
#include "ui/Image.h"

using namespace pictures_test;
using testing_support::LogCapture;

namespace {

std::filesystem::path Album(PicturesScene& s) {
    return s.app.DataPath() / "Gallery" / s.app.Engine().App().ProductName();
}

// A folder that cannot be opened, such as an album nothing was saved to yet, gives an empty list
// through the error code instead of an exception. Directory order is unspecified, hence the sort;
// it puts "-07-1.png" before "-07.png", since '-' sorts below '.', and the expected lists follow
// that order.
std::vector<std::string> AlbumFiles(PicturesScene& s) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Album(s), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(PicturePreview, EachAnswerTellsItsListenersAndDestroysThePictureTwoSecondsLater) {
    struct Case {
        const char* button;
        std::vector<std::string> signals;  // fired after the preview opened
        bool takeStepShowsAgain;
        bool saved;
        bool cardOpens;
    };
    const std::vector<Case> cases{
        {"NoButton", {"CancelPicture"}, true, false, false},
        {"YesButton", {"ClearEscapeContainer", "SavePicture"}, false, true, false},
        {"CardButton", {"ClearEscapeContainer", "OpenGreetingCard"}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case needs an app of its own: the card case expects an empty album although the yes
        // case before it saved a file.
        PicturesScene s;
        const int unloads = engine::Resources::UnloadUnusedAssetsCount();
        s.TakePicture();
        ASSERT_EQ(s.signals->fired, std::vector<std::string>{"OpenPicturePreview"});
        // Only a weak reference is kept, and the strong one in signals is dropped once the size is
        // read; otherwise the test itself would keep the picture from expiring.
        std::weak_ptr<engine::Texture2D> picture = s.signals->picture;
        ASSERT_TRUE(s.signals->picture);
        EXPECT_EQ(s.signals->picture->Width(), 1280);
        EXPECT_EQ(s.signals->picture->Height(), 720);
        s.signals->picture.reset();
        EXPECT_TRUE(s.Visible(kPreview));
        EXPECT_TRUE(s.Hidden(kTake)) << "hidden at once for the capture";
        s.signals->fired.clear();

        // Set before the answer because the file is named from this clock: 05:06:07 on 2027-03-04
        // becomes pic-2027-03-04-05-06-07.png.
        s.app.Run("clock set 2027-03-04T05:06:07");
        s.Tap(std::string(kPreview) + "/" + c.button);
        // The save reports once its worker has encoded and written the picture.
        if (c.saved) s.app.Run("until-log \"SaveImageToGallery =>\" 1");
        s.app.Run("frames 2");
        EXPECT_EQ(s.signals->fired, c.signals);
        if (c.takeStepShowsAgain) {
            auto presenter = s.In<presenter::TakePicturePresenter>();
            EXPECT_EQ(s.signals->cancelledFor, presenter.get()) << "told back to the presenter that asked";
        }
        // About one second after the answer the picture must still be there; the further 1.2 s
        // below brings the total to about 2.2 s, just past the 2 s limit.
        s.Wait(1);
        EXPECT_TRUE(s.Hidden(kPreview));
        EXPECT_EQ(s.Visible(kTake), c.takeStepShowsAgain);
        EXPECT_EQ(s.Visible(kCard), c.cardOpens);
        ASSERT_FALSE(picture.expired());
        EXPECT_TRUE(picture.lock()->IsAlive()) << "kept for 2 s after the answer";
        s.Wait(1.2);
        // Either end counts: the object may be gone, or something may still hold a shared_ptr to a
        // texture that was destroyed.
        EXPECT_TRUE(picture.expired() || !picture.lock()->IsAlive());
        EXPECT_FALSE(Get<ui::Image>(s.app, std::string(kPreview) + "/PictureImage").Sprite())
            << "the preview lets go of the picture";
        EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount() > unloads, !c.cardOpens);

        const auto files = AlbumFiles(s);
        EXPECT_EQ(files, c.saved ? std::vector<std::string>{"pic-2027-03-04-05-06-07.png"}
                                 : std::vector<std::string>{});
        if (c.cardOpens) {
            const auto& card = s.Card().Picture();
            ASSERT_TRUE(card);
            EXPECT_EQ(card->Width(), 1024);
            EXPECT_EQ(card->Height(), 768);
        }
    }
}

TEST(PicturePreview, TheCardPictureIsACentreCropOfAnyScreen) {
    struct Case {
        int width, height;
    };
    const std::vector<Case> cases{{1280, 720}, {800, 800}, {720, 1280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PicturesScene s(Options(c.width, c.height));
        s.OpenCard();
        const auto& card = s.Card().Picture();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Width(), 1024);
        EXPECT_EQ(card->Height(), 768);
        // The backdrop is blue with a red square a quarter of the width from the left: the crop
        // keeps the middle of the screen, so the card's centre is blue and the square sits where
        // the crop puts it.
        const auto centre = card->GetPixel(512, 384);
        EXPECT_GT(centre.b, 0.8f);
        EXPECT_LT(centre.r, 0.2f);
        // The widest 4:3 area is limited by the screen's width or by 4/3 of its height, whichever
        // is less. For 1280x720 it is 960 wide from x 160, so the square's centre at 320 lands on
        // (320 - 160) * 1024 / 960 = 170. At 800x800 and 720x1280 the full width is kept and the
        // centre lands on 256.
        const float cropWidth = std::min(static_cast<float>(c.width), c.height * 4.0f / 3.0f);
        const float cropLeft = (static_cast<float>(c.width) - cropWidth) / 2;
        const int squareX = static_cast<int>((c.width * 0.25f - cropLeft) * 1024 / cropWidth);
        const auto square = card->GetPixel(squareX, 384);
        EXPECT_GT(square.r, 0.8f) << "at x " << squareX;
        EXPECT_LT(square.b, 0.2f);
        // The card form shows it.
        EXPECT_TRUE(Get<ui::Image>(s.app, std::string(kCard) + "/ScreenshotImage").Sprite());
    }
}

TEST(PicturePreview, SavesAreNamedByTheSecondKeptSideBySideAndARefusalIsNotShownAsSaved) {
    struct Case {
        const char* name;
        const char* permission;  // the os verb before the save
        const char* clock;
        std::vector<std::string> album;  // the album's files after the save
        bool success;
        bool unwritable = false;  // the gallery's folder cannot be written (a file stands there)
    };
    const std::vector<Case> cases{
        {"first", "grant", "2027-03-04T05:06:07", {"pic-2027-03-04-05-06-07.png"}, true},
        {"same second",
         "grant",
         "2027-03-04T05:06:07",
         {"pic-2027-03-04-05-06-07-1.png", "pic-2027-03-04-05-06-07.png"},
         true},
        {"refused",
         "deny",
         "2027-03-04T05:06:07",
         {"pic-2027-03-04-05-06-07-1.png", "pic-2027-03-04-05-06-07.png"},
         false},
        {"unwritable",
         "grant",
         "2027-03-04T05:06:07",
         {"pic-2027-03-04-05-06-07-1.png", "pic-2027-03-04-05-06-07.png"},
         false,
         true},
        {"evening",
         "grant",
         "2027-12-31T23:59:58",
         {"pic-2027-03-04-05-06-07-1.png", "pic-2027-03-04-05-06-07.png", "pic-2027-12-31-23-59-58.png"},
         true},
    };
    // One scene serves all cases, so the album grows from case to case and their order matters:
    // the second gets its -1 suffix because the first already took the name for that second, and
    // the two failing cases expect an unchanged list.
    PicturesScene s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.app.Run(std::string("os ") + c.permission + " gallery-write");
        auto& device = os::DeviceSettings::Of(s.app.Host().Device());
        const auto blocked = s.app.DataPath() / "not-a-folder";
        // A plain file cannot hold folders, so a gallery pointed at it fails to write even with
        // the permission granted. AlbumFiles still reads the usual folder and shows that nothing
        // landed there.
        if (c.unwritable) {
            ASSERT_TRUE(base::Files::WriteAllBytesAtomic(blocked, base::Bytes{1}));
            device.SetGalleryFolder(blocked);
        } else {
            device.SetGalleryFolder({});
        }
        s.TakePicture();
        s.signals->fired.clear();
        // A new capture for each case, so a line from an earlier save cannot satisfy the check
        // below.
        LogCapture log;
        s.app.Run(std::string("clock set ") + c.clock);
        s.Tap(std::string(kPreview) + "/YesButton");
        s.app.Run("until-log \"SaveImageToGallery =>\" 1");
        s.app.Run("frames 2");
        EXPECT_EQ(s.signals->fired, (std::vector<std::string>{"ClearEscapeContainer", "SavePicture"}))
            << "the rest of the yes road runs either way";
        EXPECT_EQ(AlbumFiles(s), c.album);
        EXPECT_GE(
            log.IndexOf(std::string("SaveImageToGallery => success: ") + (c.success ? "True" : "False")), 0);
        ASSERT_EQ(s.app.PopupCount("Toast"), 1);
        EXPECT_EQ(s.PopupTerm("Toast"), c.success ? "show/picture/saved" : "show/picture/save-failed");
        // The wait also clears the toast for the next case, which expects to count exactly one.
        s.Wait(3);
        EXPECT_EQ(s.app.PopupCount("Toast"), 0) << "the toast hides by itself";
        EXPECT_TRUE(s.Hidden(kPreview));
    }
    // What was saved is the screen, as a PNG.
    const auto bytes = base::Files::ReadAllBytes(Album(s) / "pic-2027-03-04-05-06-07.png");
    ASSERT_TRUE(bytes);
    const auto png = codec::DecodePng(*bytes);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1280);
    EXPECT_EQ(png->height, 720);
}

TEST(PicturePreview, TwentyPicturesInARowLeaveNoPictureAlive) {
    PicturesScene s;
    s.Wait(1);
    // The screen's artwork, read once when first drawn and kept, is no picture of the user's.
    const auto pictures = [&s] {
        return engine::Texture2D::LiveCount() - render::UiArtwork::Of(s.app.Engine()).KeptTextures();
    };
    const int before = pictures();
    // A picture outlives its answer by 2 s and the next is taken about 1.5 s after that answer, so
    // the lifetimes overlap and the count is compared only at the end.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        s.TakePicture();
        ASSERT_TRUE(s.Visible(kPreview));
        s.signals->picture.reset();
        s.Tap(std::string(kPreview) + (i % 2 == 0 ? "/NoButton" : "/YesButton"));
        s.Wait(0.6);
        // Declining brings the take-picture step back, so it is closed before the next round opens
        // it anew.
        if (i % 2 == 0) s.Tap(std::string(kTake) + "/NoButton");
        s.Wait(0.4);
    }
    // The last answer is only a second old here, so its picture still needs time to be destroyed.
    s.Wait(2.5);
    EXPECT_EQ(pictures(), before);
    // The odd rounds save, i = 1, 3 and so on up to 19, which makes ten files.
    EXPECT_EQ(AlbumFiles(s).size(), 10u);
}
