/*
 * Checks saving pictures to the device's gallery, the permissions this needs, and the settings
 * page where a user can change them. A save returns the permission at once and reports its outcome
 * later through a callback, so the tests step the engine before they look at the result: one frame
 * for ready bytes, as many as it takes for textures, which are encoded on a worker. Device
 * settings play the part of the user and of the phone. Files are read back to prove what was
 * stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"
#include "engine/Engine.h"
#include "os/AppSettingsPage.h"
#include "os/DeviceSettings.h"
#include "os/Gallery.h"
#include "support/FileConditions.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using os::Gallery;
using os::GalleryAccess;
using os::GalleryPermission;
using os::Permission;
using testing_support::TestEngine;

namespace {
// What a save's callback reported. The tests hold it in an optional, so that a callback still to
// come is not mistaken for a failed save.
struct SaveResult {
    bool success = false;
    std::string path;
    // Filled in only by the test that checks when the report arrives; the others pass 0.
    long frame = 0;
};
}  // namespace

TEST(Gallery, PermissionStatesFollowTheDeviceAndWhatWasAsked) {
    struct Case {
        std::string name;
        bool granted;
        bool answer;
        // The answers of a check, a request and a second check, in that order. "user agrees"
        // starts at ShouldAsk, since access is missing but nobody has asked, and is Granted from
        // the request on; a refusal turns the same start into Denied.
        GalleryPermission before, request, after;
    };
    const std::vector<Case> cases{
        {"granted", true, true, GalleryPermission::Granted, GalleryPermission::Granted,
         GalleryPermission::Granted},
        {"user agrees", false, true, GalleryPermission::ShouldAsk, GalleryPermission::Granted,
         GalleryPermission::Granted},
        {"user refuses", false, false, GalleryPermission::ShouldAsk, GalleryPermission::Denied,
         GalleryPermission::Denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto access : {GalleryAccess::Read, GalleryAccess::Write}) {
            // A new engine for each kind of access, because an answer given in one round is
            // remembered and would change the next round's first check.
            TestEngine t;
            auto& settings = os::DeviceSettings::Of(t->GetDevice());
            const Permission p =
                access == GalleryAccess::Read ? Permission::GalleryRead : Permission::GalleryWrite;
            settings.SetGranted(p, c.granted);
            settings.SetDialogAnswer(p, c.answer);
            EXPECT_EQ(Gallery::CheckPermission(access), c.before);
            EXPECT_EQ(Gallery::RequestPermission(access), c.request);
            EXPECT_EQ(Gallery::CheckPermission(access), c.after);
            // The other kind of access is not affected.
            const auto other = access == GalleryAccess::Read ? GalleryAccess::Write : GalleryAccess::Read;
            // Nothing was set for this kind, so this also pins the default: a device grants access
            // unless told otherwise.
            EXPECT_EQ(Gallery::CheckPermission(other), GalleryPermission::Granted);
        }
    }
}

TEST(Gallery, RefusalIsForgottenByANewRunButTheDenialStays) {
    TestEngine t;
    os::DeviceSettings::Of(t->GetDevice()).Deny(Permission::GalleryWrite);
    EXPECT_EQ(Gallery::RequestPermission(GalleryAccess::Write), GalleryPermission::Denied);
    t.Restart();
    // Two memories are at work: that the user was asked lasts for one run, that access is missing
    // stays with the device. With only the second left, the state is ShouldAsk again, neither
    // Denied nor Granted.
    EXPECT_EQ(Gallery::CheckPermission(GalleryAccess::Write), GalleryPermission::ShouldAsk);
    // Changed on the device, as a user would do in its settings; the next check sees it without a
    // request.
    os::DeviceSettings::Current().Grant(Permission::GalleryWrite);
    EXPECT_EQ(Gallery::CheckPermission(GalleryAccess::Write), GalleryPermission::Granted);
}

TEST(Gallery, SavesImagesIntoAnAlbumFolderAndReportsNextFrame) {
    TestEngine t;
    // Not a complete picture. Bytes are stored as they come, without being decoded, which the
    // comparison with the file relies on.
    const base::Bytes png{0x89, 'P', 'N', 'G', 1, 2, 3};
    std::optional<SaveResult> result;
    const auto record = [&](bool ok, const std::string& path) {
        result = SaveResult{ok, path, t->GetTime().frameCount()};
    };
    EXPECT_EQ(Gallery::SaveImageToGallery(png, "Vexo", "card-1", record), GalleryPermission::Granted);
    // The callback must not run inside the call, so a caller can finish its own work first; it
    // comes with the first step, hence frame 1 below.
    EXPECT_FALSE(result);
    t.Step();
    ASSERT_TRUE(result);
    const auto expected = t.DataPath() / "Gallery" / "Vexo" / "card-1.png";
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->path, expected.string());
    EXPECT_EQ(result->frame, 1);
    EXPECT_EQ(base::Files::ReadAllBytes(expected), png);

    // A texture is encoded for its file name; the device's gallery folder may be elsewhere.
    testing_support::TempDir elsewhere;
    // The folder set here takes the place of the whole "Gallery" folder, so the album lies
    // directly in it. The file name already has its extension and gets no second one.
    os::DeviceSettings::Current().SetGalleryFolder(elsewhere.Path());
    auto tex = engine::Texture2D::Create(3, 2, engine::TextureFormat::RGB24);
    tex->SetPixel(0, 0, {1, 0, 0, 1});
    result.reset();
    Gallery::SaveImageToGallery(*tex, "Vexo", "photo.png", record);
    EXPECT_FALSE(result);  // encoded and written on a worker
    // The time a worker needs is not a fixed number of frames, so a single step would make this
    // test depend on luck.
    ASSERT_TRUE(testing_support::StepUntil(t, [&] { return result.has_value(); }));
    ASSERT_TRUE(result->success);
    EXPECT_EQ(result->path, (elsewhere.Path() / "Vexo" / "photo.png").string());
    const auto saved = base::Files::ReadAllBytes(elsewhere.Path() / "Vexo" / "photo.png");
    ASSERT_TRUE(saved);
    const auto decoded = codec::DecodePng(*saved);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    // The texture counts rows from the bottom, the decoded picture from the top. With 3 pixels a
    // row and 3 bytes a pixel, the second and last row starts at byte 9, the red of the pixel set
    // above.
    EXPECT_EQ(decoded->pixels[3 * 3], 255);  // the bottom-left pixel starts the last row
}

TEST(Gallery, TheFirstSaveToAnAlbumRemovesWhatWritesCutShortLeftThere) {
    TestEngine t;
    const auto album = Gallery::AlbumFolder("Vexo");
    std::filesystem::create_directories(album);
    // The name carries the id of a process that has ended, which marks the file as one that nobody
    // will finish.
    const auto stale = album / (".pic-1.png." + std::to_string(testing_support::EndedProcessId()) + ".0.tmp");
    // Same kind of name, but made by the running process. Clearing it away would destroy a write
    // in progress, so the clean-up has to tell the two apart.
    const auto ours = base::Files::TemporarySibling(album / "pic-2.png");  // a write of this run at work
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(stale, "half a picture"));
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(ours, "a picture being written"));
    Gallery::SaveImageToGallery(base::Bytes{0x89, 'P', 'N', 'G'}, "Vexo", "pic-3");
    t.Step();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(ours));
    EXPECT_TRUE(std::filesystem::exists(album / "pic-3.png"));
}

TEST(Gallery, SaveFailsWithoutAccessOrWithANameLeavingTheAlbum) {
    // Album and file must each be one plain name: empty ones, a parent folder and anything with a
    // separator are refused.
    const std::vector<std::pair<std::string, std::string>> badNames{
        {"", "a"}, {"Vexo", ""}, {"..", "a"}, {"Vexo", "../a"}, {"a/b", "c"}};
    TestEngine t;
    const base::Bytes png{1, 2, 3};
    for (const auto& [album, file] : badNames) {
        SCOPED_TRACE(album + "|" + file);
        // Tells a callback that did not come from one that reported failure; only the latter
        // passes. The step below has to stay inside the loop, as the callback writes to this
        // variable.
        std::optional<bool> ok;
        Gallery::SaveImageToGallery(png, album, file,
                                    [&](bool success, const std::string&) { ok = success; });
        t.Step();
        EXPECT_EQ(ok, false);
    }

    // Comes after the loop, so the failures above are due to the names alone.
    os::DeviceSettings::Of(t->GetDevice()).Deny(Permission::GalleryWrite);
    std::optional<bool> ok;
    // A refusal is reported twice, by the value returned at once and by the callback a frame
    // later, so code that waits only for the callback is not left hanging.
    EXPECT_EQ(Gallery::SaveImageToGallery(png, "Vexo", "x",
                                          [&](bool success, const std::string&) { ok = success; }),
              GalleryPermission::Denied);
    t.Step();
    EXPECT_EQ(ok, false);
    EXPECT_FALSE(std::filesystem::exists(t.DataPath() / "Gallery" / "Vexo" / "x.png"));
    // A check before any request would say ShouldAsk; Denied proves that the save put the question
    // itself.
    EXPECT_EQ(Gallery::CheckPermission(GalleryAccess::Write), GalleryPermission::Denied);  // it asked
}

TEST(AppSettingsPage, OpensOnPhonesAndTakesFocus) {
    const std::vector<std::pair<engine::RuntimePlatform, bool>> cases{
        {engine::RuntimePlatform::Android, true},
        {engine::RuntimePlatform::IPhonePlayer, true},
        {engine::RuntimePlatform::Desktop, false},
    };
    for (const auto& [platform, canOpen] : cases) {
        SCOPED_TRACE(engine::ToString(platform));
        TestEngine t(platform);
        int announced = 0;
        auto sub = os::AppSettingsPage::OnOpened().Subscribe([&](const rx::Unit&) { ++announced; });
        EXPECT_EQ(Gallery::CanOpenSettings(), canOpen);
        Gallery::OpenSettings();
        t.Step();
        // Calling OpenSettings where no page can be opened does nothing: no count, no
        // announcement, no loss of focus.
        EXPECT_EQ(os::AppSettingsPage::OpenCount(), canOpen ? 1 : 0);
        EXPECT_EQ(announced, canOpen ? 1 : 0);
        EXPECT_EQ(t->App().IsFocused(), !canOpen);
        // The user comes back from the page.
        t->QueueFocus(true);
        t.Step();
        EXPECT_TRUE(t->App().IsFocused());
        sub.Dispose();
    }
}

TEST(Gallery, APictureOfATakenNameIsKeptBesideTheFirst) {
    struct Case {
        std::string name;
        std::vector<std::string> stored;  // file names of three saves in a row
    };
    // The number goes before the extension, and counting starts at 1 with the second picture:
    // photo.png, photo-1.png, photo-2.png. Digits and dashes already in the name are left alone,
    // as the dated name shows.
    const std::vector<Case> cases{
        {"pic-2027-01-01-12-00-00",
         {"pic-2027-01-01-12-00-00.png", "pic-2027-01-01-12-00-00-1.png", "pic-2027-01-01-12-00-00-2.png"}},
        {"photo.png", {"photo.png", "photo-1.png", "photo-2.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        const auto album = t.DataPath() / "Gallery" / "Vexo";
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            // The last byte tells the three pictures apart when they are read back.
            const base::Bytes bytes{0x89, 'P', 'N', 'G', static_cast<std::uint8_t>(i)};
            std::optional<SaveResult> result;
            Gallery::SaveImageToGallery(bytes, "Vexo", c.name, [&](bool ok, const std::string& path) {
                result = SaveResult{ok, path, 0};
            });
            // Runs the callback while result still exists, and ends this save before the next one
            // picks its name.
            t.Step();
            ASSERT_TRUE(result);
            EXPECT_TRUE(result->success);
            EXPECT_EQ(result->path, (album / c.stored[i]).string());
        }
        // Every picture is still there with its own bytes.
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            const auto saved = base::Files::ReadAllBytes(album / c.stored[i]);
            ASSERT_TRUE(saved) << c.stored[i];
            EXPECT_EQ(saved->back(), static_cast<std::uint8_t>(i));
        }
    }
}

TEST(Gallery, ATextureIsSavedAsItWasAtTheCallWhileOthersOfItsNameAreInFlight) {
    TestEngine t;
    const auto album = t.DataPath() / "Gallery" / "Vexo";
    struct Save {
        std::string name;
        std::shared_ptr<engine::Texture2D> texture;
        std::optional<SaveResult> result;
    };
    // Filled completely before the first save, because the callbacks keep references to its
    // elements and a growing vector would move them.
    std::vector<Save> saves;
    // The second and fourth name clash with the first while its file may not be on disk yet, so
    // looking at the folder alone could not keep them apart. pic.jpg has another extension and
    // takes no number, which leaves pic-2.png for the fourth.
    for (const std::string name : {"pic", "pic", "pic.jpg", "pic"}) {
        auto tex = engine::Texture2D::Create(40, 30, engine::TextureFormat::RGB24);
        // Gives each texture its own red: 1/8, 2/8, 3/8 and 4/8, the size being read before the
        // element is added.
        const auto level = static_cast<float>(saves.size() + 1) / 8.0f;
        std::vector<glm::vec4> pixels(40 * 30, glm::vec4{level, 0.5f, 1 - level, 1});
        tex->SetPixels(pixels);
        saves.push_back({name, std::move(tex), std::nullopt});
    }
    // All four are in flight together; each texture changes and goes right after its call.
    for (auto& save : saves) {
        Gallery::SaveImageToGallery(*save.texture, "Vexo", save.name,
                                    [&save](bool ok, const std::string& path) {
                                        save.result = SaveResult{ok, path, 0};
                                    });
        // Turns the very pixel that is checked later to black. A save that read the texture late
        // would store 0 there, or find the texture gone.
        save.texture->SetPixel(0, 0, {0, 0, 0, 1});
        engine::DestroyAsset(save.texture);
    }
    ASSERT_TRUE(testing_support::StepUntil(t, [&] {
        return std::all_of(saves.begin(), saves.end(), [](const Save& s) { return s.result.has_value(); });
    }));
    const std::vector<std::string> stored{"pic.png", "pic-1.png", "pic.jpg", "pic-2.png"};
    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE(stored[i]);
        ASSERT_TRUE(saves[i].result->success);
        EXPECT_EQ(saves[i].result->path, (album / stored[i]).string());
        const auto bytes = base::Files::ReadAllBytes(album / stored[i]);
        ASSERT_TRUE(bytes);
        const auto decoded = i == 2 ? codec::DecodeJpeg(*bytes) : codec::DecodePng(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 40);
        // The bottom-left pixel (the last row's first) as it was at the call.
        const std::size_t at = (29 * 40) * static_cast<std::size_t>(codec::BytesPerPixel(decoded->format));
        // The first picture expects 255 / 8 = 31.875, rounded to 32, and the fourth 127.5, rounded
        // to 128. The margin of 3 allows for JPEG, which does not keep exact values.
        EXPECT_NEAR(decoded->pixels[at], std::lround(255.0f * static_cast<float>(i + 1) / 8.0f), 3);
    }
    // Once all four callbacks have run, the engine must not count any of the saves as still at
    // work.
    EXPECT_FALSE(t->ExternalWorkPending());
}
