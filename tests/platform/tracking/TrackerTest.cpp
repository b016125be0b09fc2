#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "base/Files.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/DataSetFile.h"
#include "tracking/DefaultTrackableEventHandler.h"
#include "tracking/ImageTarget.h"
#include "tracking/PrintedBook.h"
#include "ui/Canvas.h"

using testing_support::TempDir;
using testing_support::TestEngine;
using tracking::ArEngine;
using tracking::DataSet;
using tracking::ImageTarget;
using tracking::Placement;
using tracking::PrintedBook;
using tracking::StorageType;
using tracking::TrackableStatus;

namespace {

// An AR scene on a test engine: the AR camera up, the engine initialised, the status changes of
// every target that a load made written down as "name status".
class Tracker : public ::testing::Test {
protected:
    Tracker() { Open(); }

    void Open() {
        _camera = &t->CreateObject("ARCamera").AddComponent<tracking::ArCamera>();
        Ar().Initialize();
    }
    ArEngine& Ar() { return ArEngine::Of(t.Engine()); }
    PrintedBook& Book() { return PrintedBook::Of(t->GetDevice()); }

    // Loads, activates and starts, as the AR managers do.
    DataSet& Load(const std::string& name, StorageType storage = StorageType::Assets) {
        auto& tracker = Ar().Tracker();
        DataSet& set = tracker.CreateDataSet();
        EXPECT_TRUE(set.Load(name, storage)) << name;
        tracker.Stop();
        EXPECT_TRUE(tracker.ActivateDataSet(set));
        EXPECT_TRUE(tracker.Start());
        for (ImageTarget* target : set.Trackables()) Watch(*target);
        return set;
    }
    void Watch(ImageTarget& target) {
        target.RegisterStatusHandler(
            [this, name = target.TrackableName()](TrackableStatus, TrackableStatus now) {
                changes.push_back(name + " " + std::string(tracking::SessionName(now)));
            });
    }
    ImageTarget& Target(const std::string& name) {
        for (ImageTarget* target : Ar().Trackables())
            if (target->TrackableName() == name) return *target;
        throw std::runtime_error("no target " + name);
    }
    void Place(const std::string& name, Placement p = {}) { Book().Place(name, _sizes.at(name), p); }
    static Placement Shifted(float x, float y = 0) {
        Placement p;
        p.shift = {x, y};
        return p;
    }
    // Runs one frame and hands back the changes it reported.
    std::vector<std::string> Frame() {
        t.Step();
        return Take();
    }
    std::vector<std::string> Take() {
        auto out = std::move(changes);
        changes.clear();
        return out;
    }

    TestEngine t;
    tracking::ArCamera* _camera = nullptr;
    std::vector<std::string> changes;
    std::map<std::string, glm::vec2> _sizes = tracking::ReadBookTargets(TestEngine::AssetsPath());
};

using Changes = std::vector<std::string>;

}  // namespace

// A load makes one object per target, named as the engine names new objects, in the AR camera's
// scene, carrying the target's name, size and enabled flag; only active data sets are followed.
TEST_F(Tracker, LoadingMakesATargetObjectPerTargetAndActivationListsThem) {
    auto& tracker = Ar().Tracker();
    DataSet& set = tracker.CreateDataSet();
    ASSERT_TRUE(set.Load("VexoCards", StorageType::Assets));
    EXPECT_FALSE(set.Load("VexoCards", StorageType::Assets)) << "loaded once only";
    ASSERT_EQ(set.Trackables().size(), 10u);
    ImageTarget& cake = *set.Trackables()[8];
    EXPECT_EQ(cake.TrackableName(), "cake");
    EXPECT_EQ(cake.Size(), glm::vec2(0.15f, 0.15f));
    EXPECT_EQ(cake.DataSetName(), "VexoCards");
    EXPECT_EQ(cake.GameObject().Name(), DataSet::kTargetObjectName);
    EXPECT_EQ(&cake.GameObject().GetScene(), &_camera->GameObject().GetScene());
    EXPECT_TRUE(Ar().Trackables().empty()) << "not active yet";

    Place("cake");
    ASSERT_TRUE(tracker.Start());
    EXPECT_EQ(Frame(), Changes{});
    EXPECT_EQ(cake.Status(), TrackableStatus::NoPose);
    ASSERT_TRUE(tracker.ActivateDataSet(set));
    EXPECT_FALSE(tracker.ActivateDataSet(set)) << "active already";
    EXPECT_EQ(Ar().Trackables().size(), 10u);
}

// Every visit of an AR scene loads its data sets again: those whose targets went with the
// scene before are dropped, so the visits leave neither data sets nor active targets behind.
TEST_F(Tracker, ADataSetWhoseTargetsAreAllGoneIsDroppedWhenTheNextIsMade) {
    auto& tracker = Ar().Tracker();
    DataSet& first = Load("VexoCards");
    for (ImageTarget* target : first.Trackables()) t->Destroy(target->GameObject());
    t.Step();
    Load("VexoCards");
    EXPECT_EQ(tracker.ActiveDataSets().size(), 1u);
    EXPECT_EQ(Ar().Trackables().size(), 10u);
    // A set that still has a target stays, and so does one not loaded yet.
    DataSet& pending = tracker.CreateDataSet();
    Load("VexoBook");
    EXPECT_EQ(tracker.ActiveDataSets().size(), 2u);
    EXPECT_TRUE(pending.Load("VexoCards", StorageType::Assets)) << "still there to be loaded";
}

// Loads by name from the assets and from an absolute path; every failure makes nothing.
TEST_F(Tracker, LoadsFromTheAssetsOrAnAbsolutePathAndFailsCleanly) {
    TempDir copy;
    for (const char* f : {"VexoBook.xml", "VexoBook.dat"})
        std::filesystem::copy_file(TestEngine::AssetsPath() / "ArData" / f, copy.Path() / f);
    auto& tracker = Ar().Tracker();
    EXPECT_TRUE(tracker.CreateDataSet().Load((copy.Path() / "VexoBook.xml").string(), StorageType::Absolute));

    struct Case {
        const char* what;
        std::string path;
        StorageType storage;
    };
    const std::vector<Case> failures = {
        {"unknown name", "NoSuchBook", StorageType::Assets},
        {"no name", "", StorageType::Assets},
        {"a relative path", "ArData/VexoBook.xml", StorageType::Absolute},
        {"not an XML path", (copy.Path() / "VexoBook.dat").string(), StorageType::Absolute},
        {"a missing file", (copy.Path() / "Other.xml").string(), StorageType::Absolute},
    };
    for (const Case& c : failures) {
        DataSet& set = tracker.CreateDataSet();
        EXPECT_FALSE(set.Load(c.path, c.storage)) << c.what;
        EXPECT_FALSE(set.IsLoaded()) << c.what;
        EXPECT_TRUE(set.Trackables().empty()) << c.what;
        EXPECT_FALSE(tracker.ActivateDataSet(set)) << c.what;
    }
    std::size_t objects = 0;
    for (auto* root : _camera->GameObject().GetScene().RootObjects())
        objects += root->Name() == DataSet::kTargetObjectName;
    EXPECT_EQ(objects, 30u) << "only the good load made objects";
}

// What one target in front of the camera goes through, frame by frame: one change per change.
TEST_F(Tracker, OneTargetReportsEachChangeOfWhatTheCameraSeesOnce) {
    Load("VexoCards");
    auto& tracker = Ar().Tracker();
    Placement turned;
    turned.yaw = 180;
    struct Step {
        const char* what;
        std::function<void()> act;
        Changes expected;
    };
    const std::vector<Step> steps = {
        {"nothing placed", [] {}, {}},
        {"placed face-on", [&] { Place("card-1"); }, {"card-1 tracked"}},
        {"held still", [] {}, {}},
        {"moved within view", [&] { Place("card-1", Shifted(0.05f)); }, {}},
        {"partly out on the right", [&] { Place("card-1", Shifted(0.2f)); }, {"card-1 extended-tracked"}},
        {"wholly out", [&] { Place("card-1", Shifted(1.0f)); }, {"card-1 no-pose"}},
        {"back in", [&] { Place("card-1"); }, {"card-1 tracked"}},
        {"turned round", [&] { Place("card-1", turned); }, {"card-1 no-pose"}},
        {"face-on again", [&] { Place("card-1"); }, {"card-1 tracked"}},
        {"taken away", [&] { Book().Remove("card-1"); }, {"card-1 no-pose"}},
        {"put back", [&] { Place("card-1"); }, {"card-1 tracked"}},
        {"limited forced",
         [&] { Book().ForceStatus("card-1", TrackableStatus::Limited); },
         {"card-1 limited"}},
        {"held", [] {}, {}},
        {"forced again: one repeat",
         [&] { Book().ForceStatus("card-1", TrackableStatus::Limited); },
         {"card-1 limited"}},
        {"extended forced",
         [&] { Book().ForceStatus("card-1", TrackableStatus::ExtendedTracked); },
         {"card-1 extended-tracked"}},
        {"placed: seen again", [&] { Place("card-1"); }, {"card-1 tracked"}},
        {"tracked forced while tracked",
         [&] { Book().ForceStatus("card-1", TrackableStatus::Tracked); },
         {"card-1 tracked"}},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Frame(), s.expected) << s.what;
    }

    // Stopping reports at once; starting finds it on the next frame, never in the frame it starts.
    tracker.Stop();
    EXPECT_EQ(Take(), Changes{"card-1 no-pose"});
    EXPECT_EQ(Frame(), Changes{});
    t->Post(engine::Phase::Input, [&] { tracker.Start(); });
    EXPECT_EQ(Frame(), Changes{}) << "started in this frame";
    EXPECT_EQ(Frame(), Changes{"card-1 tracked"});

    // The camera switched off: lost with its next frame; back on: found the frame after.
    _camera->SetEnabled(false);
    EXPECT_EQ(Frame(), Changes{"card-1 no-pose"});
    _camera->SetEnabled(true);
    EXPECT_EQ(Frame(), Changes{"card-1 tracked"});

    // A target switched off is lost; it is found again when switched back on.
    Target("card-1").SetEnabled(false);
    EXPECT_EQ(Frame(), Changes{"card-1 no-pose"});
    Target("card-1").SetEnabled(true);
    EXPECT_EQ(Frame(), Changes{"card-1 tracked"});
}

// At most the hinted number of targets is followed: the first placed win, a target moved keeps
// its place in the order, one taken away and put back comes last.
TEST_F(Tracker, TheFirstPlacedTargetsWinUpToTheHint) {
    Load("VexoCards");
    Place("card-1", Shifted(-0.1f));
    Place("card-2", Shifted(0.1f));
    EXPECT_EQ(Frame(), Changes{"card-1 tracked"});
    ASSERT_TRUE(Ar().SetMaxSimultaneousImageTargets(2));
    EXPECT_EQ(Frame(), Changes{"card-2 tracked"});
    EXPECT_FALSE(Ar().SetMaxSimultaneousImageTargets(0));
    ASSERT_TRUE(Ar().SetMaxSimultaneousImageTargets(1));
    EXPECT_EQ(Frame(), Changes{"card-2 no-pose"});
    Place("card-1", Shifted(-0.05f));
    EXPECT_EQ(Frame(), Changes{}) << "moved, still first";
    Book().Remove("card-1");
    EXPECT_EQ(Frame(), (Changes{"card-1 no-pose", "card-2 tracked"}));
    Place("card-1", Shifted(-0.1f));
    EXPECT_EQ(Frame(), Changes{}) << "card-2 was placed first now";
    Place("card-2", Shifted(2.0f));
    EXPECT_EQ(Frame(), (Changes{"card-1 tracked", "card-2 no-pose"})) << "out of view, it leaves its slot";
}

// A found target's object sits on the printed target in front of the AR camera, wherever the
// camera is and whatever the target's parent.
TEST_F(Tracker, AFoundTargetTakesItsPoseInFrontOfTheCamera) {
    Load("VexoBook");
    auto& cameraTf = _camera->GetTransform();
    cameraTf.SetPosition({1, 2, 3});
    cameraTf.SetEulerAngles({0, 90, 0});
    ImageTarget& page = Target("page-13");
    auto& container = t->CreateObject("Container");
    container.GetTransform().SetPosition({-5, 0, 0});
    page.GameObject().SetParent(&container);

    Placement p;
    p.distance = 0.5f;
    p.shift = {0.02f, 0.01f};
    Place("page-13", p);
    EXPECT_EQ(Frame(), Changes{"page-13 tracked"});
    const glm::vec3 expected = cameraTf.TransformPoint({0.02f, 0.01f, 0.5f});
    EXPECT_LT(glm::distance(page.GetTransform().Position(), expected), 1e-4f);
    // Face-on: the printed side (up) faces the camera, the picture's top (forward) is the camera's up.
    EXPECT_GT(glm::dot(page.GetTransform().Up(), -cameraTf.Forward()), 0.999f);
    EXPECT_GT(glm::dot(page.GetTransform().Forward(), cameraTf.Up()), 0.999f);

    // Lost, it stays where it was last seen.
    Book().Remove("page-13");
    EXPECT_EQ(Frame(), Changes{"page-13 no-pose"});
    EXPECT_LT(glm::distance(page.GetTransform().Position(), expected), 1e-4f);
}

// A handler that stops the tracker while the frame's changes go out ends the frame's reports:
// nothing is found after the stop.
TEST_F(Tracker, AStopDuringTheReportsEndsThem) {
    Load("VexoCards");
    ASSERT_TRUE(Ar().SetMaxSimultaneousImageTargets(2));
    Target("card-1").RegisterStatusHandler([this](TrackableStatus, TrackableStatus now) {
        if (tracking::IsFound(now)) Ar().Tracker().Stop();
    });
    Place("card-1", Shifted(-0.1f));
    Place("card-2", Shifted(0.1f));
    EXPECT_EQ(Frame(), (Changes{"card-1 tracked", "card-1 no-pose"}));
    EXPECT_EQ(Frame(), Changes{});
}

// A target the data set disables is never found; the others of its set are.
TEST_F(Tracker, ADisabledTargetIsNeverFound) {
    TempDir dir;
    const tracking::DataSetContents set{
        "Mini", {{"card-1", {0.085f, 0.12f}, false}, {"card-2", {0.085f, 0.12f}, true}}};
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(
        dir.Path() / "Mini.xml",
        "<DataSet name=\"Mini\"><ImageTarget name=\"card-1\" size=\"0.085 0.120\" enabled=\"false\" />"
        "<ImageTarget name=\"card-2\" size=\"0.085 0.120\" /></DataSet>"));
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(dir.Path() / "Mini.dat", tracking::EncodeDataSetDat(set)));
    Load((dir.Path() / "Mini.xml").string(), StorageType::Absolute);
    EXPECT_FALSE(Target("card-1").Enabled());
    Place("card-1", Shifted(-0.1f));
    Place("card-2", Shifted(0.1f));
    EXPECT_EQ(Frame(), Changes{"card-2 tracked"}) << "the disabled one takes no slot";
}

// The book in front of the phone outlives the app: after a restart the next AR scene finds what
// is still placed; a status forced before is reported when it differs from a new target's.
TEST_F(Tracker, PlacedTargetsAndForcedStatusesCarryOverARestart) {
    Place("card-1", Shifted(-0.1f));
    Place("card-2", Shifted(0.1f));
    Book().ForceStatus("card-2", TrackableStatus::NoPose);
    Book().ForceStatus("card-3", TrackableStatus::Limited);
    t.Restart();
    Open();
    ASSERT_TRUE(Ar().SetMaxSimultaneousImageTargets(3));
    Load("VexoCards");
    EXPECT_EQ(Frame(), (Changes{"card-1 tracked", "card-3 limited"})) << "no repeat of the held no-pose";
}

namespace {

// Counts the found and lost calls the default reaction would otherwise make.
class CountingHandler : public tracking::DefaultTrackableEventHandler {
public:
    explicit CountingHandler(engine::SceneObject& owner) : DefaultTrackableEventHandler(owner) {}
    int found = 0, lost = 0;

protected:
    void OnTrackingFound() override { ++found; }
    void OnTrackingLost() override { ++lost; }
};

}  // namespace

// The default handler, once started, switches what is shown on its target with each report;
// a handler of the app's that overrides found and lost hears every change, repeats included.
TEST_F(Tracker, TheDefaultHandlerSwitchesWhatIsOnItsTargetWithEachReport) {
    Load("VexoCards");
    ImageTarget& card = Target("card-1");
    auto& model = card.GameObject().CreateChild("Model");
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    auto& collider = model.CreateChild("Hit").AddComponent<engine::BoxCollider>();
    auto& canvas = model.AddComponent<ui::Canvas>();
    card.GameObject().AddComponent<tracking::DefaultTrackableEventHandler>();
    auto& counting = Target("card-2").GameObject().AddComponent<CountingHandler>();
    ASSERT_TRUE(Ar().SetMaxSimultaneousImageTargets(2));
    Place("card-1", Shifted(-0.1f));
    Place("card-2", Shifted(0.1f));
    Frame();  // both handlers start, then the tracker finds both
    EXPECT_TRUE(renderer.Enabled() && collider.Enabled() && canvas.Enabled());
    EXPECT_EQ(counting.found, 1);

    Book().Remove("card-1");
    Book().ForceStatus("card-2", TrackableStatus::Tracked);
    Frame();
    EXPECT_FALSE(renderer.Enabled() || collider.Enabled() || canvas.Enabled());
    EXPECT_EQ(counting.found, 2) << "a repeat is reported found again";
    Book().ForceStatus("card-2", TrackableStatus::Limited);
    Frame();
    EXPECT_EQ(counting.lost, 1);
}

// A status handler that fails is an error line; the target's other handlers and the other
// targets still hear their changes.
TEST_F(Tracker, AFailingHandlerIsAnErrorAndTheOthersStillHear) {
    testing_support::LogCapture log;
    Load("VexoCards");
    Target("card-1").RegisterStatusHandler(
        [](TrackableStatus, TrackableStatus) { throw std::runtime_error("boom"); });
    Watch(Target("card-1"));
    ASSERT_TRUE(Ar().SetMaxSimultaneousImageTargets(2));
    Place("card-1", Shifted(-0.1f));
    Place("card-2", Shifted(0.1f));
    EXPECT_EQ(Frame(), (Changes{"card-1 tracked", "card-1 tracked", "card-2 tracked"}));
    EXPECT_TRUE(log.Contains("Error: AR engine: a status handler of 'card-1' failed: boom"));

    Ar().RegisterStartedHandler([] { throw std::runtime_error("late"); });
    EXPECT_TRUE(log.Contains("Error: AR engine: a started handler failed: late"));
}
