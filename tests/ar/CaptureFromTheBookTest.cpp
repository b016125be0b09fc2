/*
 * Compares the capture of a book page with the picture it was printed from, with the tracker and
 * the camera video running. For each case a fresh BookRig sets up screen, page and tracker, then
 * builds the capture plane under the tracked target. The captured texture is measured by PSNR
 * against the same picture resampled to its size, and each case has its own lowest passing value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaptureRig.h"
#include "ar/regionCapture/CustomRegionCapture.h"
#include "ar/regionCapture/CustomRenderTextureCamera.h"
#include "ar/regionCapture/CustomVuforiaDeviceOrientation.h"
#include "codec/Image.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LayerTable.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/ImageTarget.h"
#include "tracking/PrintedBook.h"

using vexo::ar::regionCapture::CustomRegionCapture;

namespace {

constexpr int kCaptureLayer = 11;

// The whole road of a colouring: the printed page (or its colouring) placed in front of the
// phone's camera, the tracker following it in the book's data set, the camera video filming it,
// and a capture plane made under the tracked target as the model holder makes it, with its flips
// set by the screen's orientation.
struct BookRig {
    testing_support::TestEngine t;
    tracking::ImageTarget* target = nullptr;
    CustomRegionCapture* capture = nullptr;

    // Screen and page are in place before the tracker starts, and the plane comes last because it
    // hangs under `target`. A null `painting` leaves the page as printed.
    BookRig(int width, int height, engine::ScreenOrientation orientation,
            const tracking::Placement& placement, std::shared_ptr<const codec::Image> painting) {
        t->GetScreen().SetSize(width, height);
        t->GetScreen().SetOrientation(orientation);
        engine::LayerTable::Current().Define(kCaptureLayer, "RegionCapture");
        auto& book = tracking::PrintedBook::Of(t->GetDevice());
        if (painting) book.Paint("page-2", std::move(painting));
        book.Place("page-2", {0.24f, 0.24f}, placement);

        t->CreateObject("ARCamera").AddComponent<tracking::ArCamera>();
        auto& ar = tracking::ArEngine::Of(t.Engine());
        ar.Initialize();
        auto& set = ar.Tracker().CreateDataSet();
        EXPECT_TRUE(set.Load("VexoBook", tracking::StorageType::Assets));
        ar.Tracker().ActivateDataSet(set);
        ar.Tracker().Start();
        target = set.Trackables().front();
        t.Step();
        EXPECT_EQ(target->Status(), tracking::TrackableStatus::Tracked);

        auto& plane = target->GameObject().CreateChild("RegionCapture");
        plane.SetLayer(kCaptureLayer);
        capture_test::AddMesh(plane, capture_test::Grid("Plane", 10, 11), engine::Material::Create("Plane"));
        // Unlike CaptureRig::MakePlane, this leaves flipX and flipY alone, so that the orientation
        // component added next decides them.
        capture = &plane.AddComponent<CustomRegionCapture>();
        plane.AddComponent<vexo::ar::regionCapture::CustomVuforiaDeviceOrientation>();
        auto& cameraObject = plane.CreateChild("Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 1, 0});
        cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetNearClipPlane(0.01f);
        camera.SetFarClipPlane(10);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        cameraObject.AddComponent<vexo::ar::regionCapture::CustomRenderTextureCamera>();
        capture->SetImageTarget(target);
        // The plane was enabled before it had its target; hiding and showing it enables it again
        // with the target set.
        plane.SetActive(false);
        plane.SetActive(true);
        t.Step(2);
    }

    // Returns null if the callback hasn't run by the end of the one step. The callback writes to
    // the local `got`, so it has to run before this returns.
    std::shared_ptr<engine::Texture2D> Capture() {
        std::shared_ptr<engine::Texture2D> got;
        capture->GetTexture([&got](std::shared_ptr<engine::Texture2D> texture) { got = std::move(texture); });
        t.Step();
        return got;
    }
};

}  // namespace

// What the camera films of the book comes back from the capture as printed (or as coloured in),
// face-on and turned, held landscape or upright: the video's storage and the capture's flips and
// swap agree in every orientation.
TEST(CaptureFromTheBook, GivesBackThePrintAndTheColouringInEveryOrientation) {
    const auto page = capture_test::BookPicture("page-2");
    ASSERT_TRUE(page);
    // The colours differ along each axis: on white paper red falls from 0.95 towards 0.45 across
    // the width, and green rises from 0.4 towards 0.9 with y. A flipped or swapped capture
    // therefore misses the expected colours.
    const auto coloured = capture_test::Coloured(*page);
    struct Case {
        std::string what;
        int w, h;
        engine::ScreenOrientation orientation;
        tracking::Placement placement;
        bool painted;
        // Lowest accepted PSNR in dB. 30 means a mean squared error of 255 * 255 / 1000, about 65,
        // or roughly 8 levels out of 255 per channel; 25 allows about 206, or 14 levels.
        double bar;
    };
    tracking::Placement turned;
    turned.distance = 0.45f;
    turned.yaw = 30;
    const auto L = engine::ScreenOrientation::LandscapeLeft;
    const std::vector<Case> cases = {
        {"printed, face-on", 1280, 720, L, {}, false, 30},
        {"printed, turned by 30 degrees", 1280, 720, L, turned, false, 25},
        {"coloured, face-on", 1280, 720, L, {}, true, 30},
        {"coloured, turned by 30 degrees", 1280, 720, L, turned, true, 25},
        {"printed, face-on, a 4:3 screen", 1024, 768, L, {}, false, 30},
        {"printed, face-on, landscape right",
         1280,
         720,
         engine::ScreenOrientation::LandscapeRight,
         {},
         false,
         30},
        {"printed, face-on, upright", 720, 1280, engine::ScreenOrientation::Portrait, {}, false, 30},
        {"coloured, upside down", 720, 1280, engine::ScreenOrientation::PortraitUpsideDown, {}, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& picture = c.painted ? coloured : page;
        BookRig rig(c.w, c.h, c.orientation, c.placement,
                    c.painted ? std::make_shared<const codec::Image>(coloured->ToImage()) : nullptr);
        const auto captured = rig.Capture();
        // A null capture ends the whole test, as it is dereferenced below; a PSNR under the bar
        // fails its case but lets the loop go on.
        ASSERT_TRUE(captured);
        // Psnr walks both pixel arrays by the length of the first, so the two must be the same
        // size.
        const auto expected = capture_test::Resampled(*picture, captured->Width(), captured->Height());
        const double psnr = capture_test::Psnr(*captured, *expected);
        EXPECT_GE(psnr, c.bar);
        RecordProperty(c.what, std::to_string(psnr));
    }
}
