/*
 * Drives a model holder through a capture, a save and two showings inside a CaptureRig, whose
 * filmed picture takes the place of the camera video. The holder brings its own capture plane, so
 * the rig's MakePlane and Capture stay unused. Textures arrive through a callback or in a later
 * frame, so the checks on them follow engine steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CaptureRig.h"
#include "ar/common/ArModelBehaviour.h"
#include "ar/template/ModelTemplates.h"
#include "codec/Jpeg.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "media/helper/FileHelper.h"
#include "support/LogCapture.h"
#include "support/StepUntil.h"

using vexo::ar::templates::ModelTemplates;
using vexo::common::ArModelBehaviour;

namespace {

// The road of one colouring page with the shipped templates: the holder on the tracked page,
// Capture, the save of the flattened page as Coloring/page-2.jpg, and the model shown with it.
TEST(ArModelBehaviour, SavesWhatThePlaneSeesAndPutsItOnTheModel) {
    capture_test::CaptureRig rig;
    rig.ShowPicture(capture_test::BookPicture("page-2"));
    auto& catalogue = ModelTemplates::Current();
    ASSERT_TRUE(catalogue.Errors().empty());
    auto& holderObject = catalogue.Holder().Instantiate(rig.targetObject);
    auto* holder = holderObject.GetComponent<ArModelBehaviour>();
    ASSERT_NE(holder, nullptr);
    holder->SetDataSetTrackableTarget(rig.target);
    holder->SetModelData(catalogue.ModelDataFor("page-2"));
    holder->ChangeStateToCapture();
    rig.t.Step(3);

    // Starts before SaveTexture to catch the path, which is expected in the log before another
    // frame runs.
    testing_support::LogCapture log;
    std::shared_ptr<engine::Texture2D> saved;
    holder->SaveTexture([&saved](std::shared_ptr<engine::Texture2D> texture) { saved = std::move(texture); });
    const auto path = vexo::helper::FileHelper::GetColorTexturePath("page-2");
    EXPECT_TRUE(log.Contains(path.string()));
    // The callback has to fill `saved` during this one step; the texture, the log, the hidden
    // plane and the file are checked right after it.
    rig.t.Step();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 1024);
    EXPECT_EQ(saved->Height(), 1024);
    EXPECT_TRUE(log.Contains("saved"));
    EXPECT_FALSE(holder->RegionCapture()->GameObject().ActiveInHierarchy())
        << "the plane is hidden once saved";
    const auto bytes = base::Files::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(codec::DecodeJpeg(*bytes));

    holder->SetTexture(saved);
    holder->ChangeStateToShow(true);
    auto* board = holder->Model()->Find("Model/Figure/Board")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(board->Materials().front()->MainTexture(), saved);
    // Shown again later, the part loads the saved file.
    holder->ChangeStateToHide();
    holder->ChangeStateToShow(false);
    // The texture loaded from the file is a different object from `saved`, so a changed pointer is
    // the sign that loading is done.
    ASSERT_TRUE(testing_support::StepUntil(
        rig.t, [&] { return board->Materials().front()->MainTexture() != saved; }));
    EXPECT_EQ(board->Materials().front()->MainTexture()->Width(), 1024);
}

}  // namespace
