/*
 * Takes one page through the whole chain, each stage feeding the next: the painted page is found,
 * the find reaches the holder, the holder's capture yields a texture, and that texture goes back
 * to the holder and onto its model. The order matters: events are subscribed before the engine is
 * initialized, and model data is handed out before the step in which the page must be found.
 * Engine steps between the calls let each stage finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaptureRig.h"
#include "ar/common/ArManager.h"
#include "ar/common/ArModelBehaviour.h"
#include "ar/template/ModelTemplates.h"
#include "codec/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "media/helper/FileHelper.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/PrintedBook.h"

using vexo::ar::templates::ModelTemplates;
using vexo::common::ArManager;
using vexo::common::ArModelBehaviour;

namespace {

// The whole road with the shipped templates: the coloured page in front of the camera, the AR
// manager's holders from the holder template given their targets' data, the page found, its
// colours captured into Coloring/page-2.jpg and shown on its model.
TEST(ColouringRoad, APageFoundIsCapturedAndItsModelShowsTheColouring) {
    testing_support::TestEngine t(engine::RuntimePlatform::Desktop);  // the data sets from the assets
    const auto page = capture_test::BookPicture("page-2");
    ASSERT_TRUE(page);
    const auto coloured = capture_test::Coloured(*page);
    auto& book = tracking::PrintedBook::Of(t->GetDevice());
    book.Paint("page-2", std::make_shared<const codec::Image>(coloured->ToImage()));
    book.Place("page-2", {0.24f, 0.24f}, tracking::Placement{});

    auto& catalogue = ModelTemplates::Current();
    ASSERT_TRUE(catalogue.Errors().empty());
    t->CreateObject("ARCamera").AddComponent<tracking::ArCamera>();
    auto& escape = t->CreateObject("Escape");
    std::vector<std::string> found;
    bool initialized = false;
    auto& manager =
        t->CreateObject("ArManager")
            .AddComponent<ArManager>(&escape, catalogue.Holder(), std::vector<std::string>{"VexoBook"});
    // Both subscriptions are made before Initialize, so no early event can be missed.
    manager.OnInitialized().Subscribe([&](rx::Unit) { initialized = true; });
    manager.OnTrackingFound().Subscribe([&](const std::string& id) { found.push_back(id); });
    tracking::ArEngine::Of(t.Engine()).Initialize();
    t.Step();
    ASSERT_TRUE(initialized);
    for (auto& holder : manager.GetArModelBehaviours())
        holder->SetModelData(catalogue.ModelDataFor(holder->TrackableName()));
    t.Step(2);
    // Compares the whole list, so a page reported twice or a second page found would fail too.
    ASSERT_EQ(found, std::vector<std::string>{"page-2"});

    ArModelBehaviour* holder = manager.GetArModel("page-2");
    ASSERT_NE(holder, nullptr);
    holder->ChangeStateToCapture();
    t.Step(3);
    std::shared_ptr<engine::Texture2D> saved;
    // The texture arrives through the callback; saved stays null until then, which the assertion
    // after the step relies on.
    holder->SaveTexture([&saved](std::shared_ptr<engine::Texture2D> texture) { saved = std::move(texture); });
    t.Step();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(vexo::helper::FileHelper::GetColorTexturePath("page-2")));
    // Brought to the saved size first, because the two are compared pixel by pixel. By the usual
    // definition with a peak of 255, 30 dB is a root mean square error of about 8 levels.
    const auto expected = capture_test::Resampled(*coloured, saved->Width(), saved->Height());
    const double psnr = capture_test::Psnr(*saved, *expected);
    EXPECT_GE(psnr, 30);
    RecordProperty("psnr", std::to_string(psnr));

    holder->SetTexture(saved);
    holder->ChangeStateToShow(true);
    EXPECT_EQ(holder->State(), ArModelBehaviour::States::Show);
    auto* board = holder->Model()->Find("Model/Figure/Board");
    EXPECT_TRUE(board->ActiveInHierarchy());
    // Compares pointers: the board must show this very texture object, not an equal copy.
    EXPECT_EQ(board->GetComponent<engine::MeshRenderer>()->Materials().front()->MainTexture(), saved);
}

}  // namespace
