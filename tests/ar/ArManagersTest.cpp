#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ar/common/ArManager.h"
#include "ar/common/ArModelBehaviour.h"
#include "ar/common/CustomTrackableEventHandler.h"
#include "ar/common/ImageTargetManager.h"
#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationManager.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/DataSetFile.h"
#include "tracking/ImageTarget.h"
#include "tracking/PrintedBook.h"

using testing_support::LogCapture;
using testing_support::TestEngine;
using tracking::TrackableStatus;
using vexo::common::ArManager;
using vexo::common::ImageTargetManager;
using ModelType = vexo::project::so::ModelData::ModelType;

namespace {

// An AR scene on a test engine: the data sets copied into the persistent data folder as the
// splash does, the AR engine initialised, and the AR camera up once Open runs.
class Managers : public ::testing::Test {
protected:
    explicit Managers(engine::RuntimePlatform platform = engine::RuntimePlatform::Android) : t(platform) {
        const auto folder = t.DataPath() / "ArData";
        std::filesystem::create_directories(folder);
        for (const auto& f : std::filesystem::directory_iterator(TestEngine::AssetsPath() / "ArData"))
            std::filesystem::copy_file(f.path(), folder / f.path().filename());
        tracking::ArEngine::Of(t.Engine()).Initialize();
    }
    void Language(const std::string& code) {
        ASSERT_TRUE(l10n::LocalizationManager::Instance().SetCurrentLanguageCode(code));
    }
    void Camera() { t->CreateObject("ARCamera").AddComponent<tracking::ArCamera>(); }
    // The holder template: an ArModelBehaviour on its root, a little above the target.
    static engine::Prefab Holder() {
        return engine::Prefab("Holder", [](engine::SceneObject& root) {
            root.AddComponent<vexo::common::ArModelBehaviour>();
            root.GetTransform().SetLocalPosition({0, 0.02f, 0});
        });
    }
    ArManager& Show(std::vector<std::string> sets, engine::Prefab holder = Holder()) {
        auto& escape = t->CreateObject("Escape");
        auto& manager =
            t->CreateObject("ArManager").AddComponent<ArManager>(&escape, std::move(holder), std::move(sets));
        Record(manager.OnTrackingFound(), "found ");
        Record(manager.OnTrackingLost(), "lost ");
        manager.OnInitialized().Subscribe([this](rx::Unit) { heard.push_back("initialized"); });
        return manager;
    }
    ImageTargetManager& Game(std::vector<std::string> sets) {
        engine::Prefab effect("Tracked", [](engine::SceneObject& root) {
            root.GetTransform().SetLocalPosition({0, 0.01f, 0});
        });
        auto& manager =
            t->CreateObject("ImageTargetManager").AddComponent<ImageTargetManager>(effect, std::move(sets));
        Record(manager.OnFound(), "found ");
        Record(manager.OnLost(), "lost ");
        manager.OnInitialized().Subscribe([this](rx::Unit) { heard.push_back("initialized"); });
        return manager;
    }
    void Record(rx::Observable<std::string> stream, std::string prefix) {
        stream.Subscribe([this, prefix](const std::string& name) { heard.push_back(prefix + name); });
    }
    tracking::PrintedBook& Book() { return tracking::PrintedBook::Of(t->GetDevice()); }
    void Place(const std::string& name, float x = 0) {
        tracking::Placement p;
        p.shift = {x, 0};
        Book().Place(name, name.starts_with("page") ? glm::vec2(0.24f) : glm::vec2(0.085f, 0.12f), p);
    }
    std::vector<std::string> Take() {
        auto out = std::move(heard);
        heard.clear();
        return out;
    }
    // The names of `container`'s children.
    static std::vector<std::string> Children(const engine::SceneObject& container) {
        std::vector<std::string> names;
        for (auto* c : container.Children()) names.push_back(c->Name());
        return names;
    }

    TestEngine t;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

class DesktopManagers : public Managers {
protected:
    DesktopManagers() : Managers(engine::RuntimePlatform::Desktop) {}
};

}  // namespace

// The data set to load follows the language ("-cn" for zh-CN) and the platform (the persistent
// copy on Android, the assets elsewhere); its container keeps the listed name.
TEST_F(Managers, LoadsTheLanguagesVariantFromThePersistentCopyOnAndroid) {
    struct Case {
        const char* language;
        const char* loaded;
    };
    for (const Case& c : {Case{"zh-CN", "VexoCards-cn"}, Case{"zh-TW", "VexoCards"}}) {
        SCOPED_TRACE(c.language);
        t.Restart();
        tracking::ArEngine::Of(t.Engine()).Initialize();
        Language(c.language);
        LogCapture log;
        auto& manager = Show({"VexoCards"});
        Camera();
        const std::string path = t.DataPath().string() + "/ArData/" + c.loaded + ".xml";
        EXPECT_TRUE(log.Contains("File load at: " + path));
        auto* container = manager.GameObject().FindChild("VexoCards");
        ASSERT_NE(container, nullptr);
        ASSERT_EQ(container->ChildCount(), 10);
        EXPECT_EQ(container->GetChild(0).GetComponent<tracking::ImageTarget>()->DataSetName(), c.loaded);
        EXPECT_EQ(Take(), Heard{"initialized"});
    }
}

TEST_F(DesktopManagers, LoadsByNameFromTheAssetsElsewhere) {
    Language("zh-CN");
    LogCapture log;
    Show({"VexoBook"});
    Camera();
    EXPECT_TRUE(log.Contains("File load at: VexoBook-cn"));
    EXPECT_EQ(Take(), Heard{"initialized"});
}

// Each data set's targets are numbered from 1 in their own container; the second load takes
// none of the first's again. A missing data set is one error line and still counts, so the run
// completes; an empty list never completes.
TEST_F(Managers, NumbersEachSetsTargetsAndCompletesDespiteAMissingSet) {
    Language("zh-TW");
    LogCapture log;
    auto& manager = Show({"VexoBook", "Missing", "VexoCards"});
    Camera();
    const auto book = Children(*manager.GameObject().FindChild("VexoBook"));
    ASSERT_EQ(book.size(), 30u);
    EXPECT_EQ(book.front(), "1:DynamicImageTarget-page-2");
    EXPECT_EQ(book.back(), "30:DynamicImageTarget-page-31");
    const auto cards = Children(*manager.GameObject().FindChild("VexoCards"));
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards.front(), "1:DynamicImageTarget-card-1");
    EXPECT_EQ(cards.back(), "10:DynamicImageTarget-box");
    EXPECT_EQ(manager.GameObject().FindChild("Missing")->ChildCount(), 0);
    EXPECT_EQ(log.Count("Error: <color=yellow>Failed to load dataset: 'Missing'</color>"), 1);
    EXPECT_EQ(Take(), Heard{"initialized"});

    t->Destroy(manager.GameObject());
    t.Step();
    Show({});
    EXPECT_EQ(Take(), Heard{}) << "nothing to load: never initialised";
}

// Every enabled target gets a holder of its own, which the manager finds by the target's name; a
// disabled target gets none.
TEST_F(Managers, GivesEachEnabledTargetAHolderFoundByItsName) {
    Language("zh-TW");
    auto xml = *base::Files::ReadAllText(t.DataPath() / "ArData" / "VexoCards.xml");
    xml.replace(xml.find("enabled=\"true\""), 14, "enabled=\"false\"");
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(t.DataPath() / "ArData" / "VexoCards.xml", xml));
    auto& manager = Show({"VexoBook", "VexoCards"});
    EXPECT_TRUE(manager.GetArModelBehaviours().empty());
    EXPECT_EQ(manager.GetArModel("page-13"), nullptr) << "before the load run";
    Camera();
    ASSERT_EQ(manager.GetArModelBehaviours().size(), 39u) << "30 pages and 9 of the 10 cards";
    EXPECT_EQ(manager.GetArModelBehaviours().front()->TrackableName(), "page-2");
    EXPECT_EQ(manager.GetArModelBehaviours().back()->TrackableName(), "box");
    auto* holder = manager.GetArModel("card-2");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->TrackableName(), "card-2");
    EXPECT_EQ(holder->GameObject().Parent()->Name(), "2:DynamicImageTarget-card-2");
    EXPECT_EQ(holder->GetTransform().LocalPosition(), glm::vec3(0, 0.02f, 0));
    EXPECT_EQ(manager.GetArModel("card-1"), nullptr) << "disabled";
    EXPECT_EQ(manager.GetArModel("card-9"), nullptr);
    auto& cardOne = *manager.GameObject().FindChild("VexoCards")->FindChild("1:DynamicImageTarget-card-1");
    EXPECT_EQ(cardOne.GetComponent<vexo::common::CustomTrackableEventHandler>(), nullptr);
    EXPECT_EQ(cardOne.ChildCount(), 0);
}

// A holder template without an ArModelBehaviour ends the walk with an error the engine reports;
// the manager logs nothing, and the run never completes.
TEST_F(Managers, AHolderTemplateWithoutItsBehaviourEndsTheRun) {
    Language("zh-TW");
    LogCapture log;
    auto& manager = Show({"VexoCards", "VexoBook"}, engine::Prefab("Bad", [](engine::SceneObject&) {}));
    Camera();
    EXPECT_EQ(Take(), Heard{});
    EXPECT_EQ(log.Count("Error: "), 1);
    EXPECT_TRUE(
        log.Contains("Error: AR engine: an initialised handler failed: the model-holder template 'Bad' has "
                     "no ArModelBehaviour"));
    EXPECT_EQ(manager.GameObject().FindChild("VexoBook"), nullptr) << "the run ended in the first set";
    EXPECT_TRUE(manager.GetArModelBehaviours().empty());
}

// Found and lost follow every status change: a change from tracked to extended-tracked is found
// again, a lost can come without a found; a disabled target never reports in the show scene.
TEST_F(Managers, ReportsEveryStatusChangeAndNothingOfDisabledTargets) {
    Language("zh-TW");
    // A copy of the cards whose first card is disabled.
    auto xml = *base::Files::ReadAllText(t.DataPath() / "ArData" / "VexoCards.xml");
    xml.replace(xml.find("enabled=\"true\""), 14, "enabled=\"false\"");
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(t.DataPath() / "ArData" / "VexoCards.xml", xml));
    Camera();
    Show({"VexoCards"});
    Take();
    tracking::ArEngine::Of(t.Engine()).SetMaxSimultaneousImageTargets(2);
    Place("card-1", -0.1f);
    Place("card-2", 0.1f);
    t.Step();
    t.Step();
    EXPECT_EQ(Take(), Heard{"found card-2"});
    Place("card-2", 0.2f);
    t.Step();
    EXPECT_EQ(Take(), Heard{"found card-2"}) << "extended-tracked: found again";
    for (const auto status : {TrackableStatus::Limited, TrackableStatus::NoPose, TrackableStatus::Detected}) {
        Book().ForceStatus("card-2", status);
        t.Step();
    }
    EXPECT_EQ(Take(), (Heard{"lost card-2", "lost card-2", "found card-2"}));
    tracking::ArEngine::Of(t.Engine()).Tracker().Stop();
    EXPECT_EQ(Take(), Heard{"lost card-2"});
}

// The manager's started handler sets one target at a time and continuous focus, also when it
// registers after the engine started (its load run then runs at once); after a pause the focus is
// set again.
TEST_F(Managers, StartedAndPauseHandlersSetTheHintAndTheFocus) {
    Language("zh-TW");
    Camera();
    auto& ar = tracking::ArEngine::Of(t.Engine());
    ar.SetMaxSimultaneousImageTargets(3);
    auto& manager = Show({"VexoCards"});
    EXPECT_EQ(manager.GameObject().FindChild("VexoCards")->ChildCount(), 10)
        << "registered late: loaded at once";
    EXPECT_EQ(ar.MaxSimultaneousImageTargets(), 1);
    EXPECT_EQ(ar.GetFocusMode(), tracking::FocusMode::ContinuousAuto);
    t->QueuePause(true);
    t.Step();
    EXPECT_EQ(ar.GetFocusMode(), tracking::FocusMode::Fixed);
    t->QueuePause(false);
    t.Step();
    EXPECT_EQ(ar.GetFocusMode(), tracking::FocusMode::ContinuousAuto);
}

// The escape container goes in front of the camera by the kind of target.
TEST_F(Managers, PlacesTheEscapeContainerByKind) {
    auto& manager = Show({});
    auto position = [&] { return manager.escapeContainer->GetTransform().LocalPosition(); };
    manager.SetEscapeTransformPosition(ModelType::Box);
    EXPECT_EQ(position(), glm::vec3(0, 0, 3.5f));
    manager.SetEscapeTransformPosition(ModelType::Card);
    EXPECT_EQ(position(), glm::vec3(0, -0.4f, 2.5f));
    for (const auto type : {ModelType::Cake, ModelType::Page}) {
        manager.SetEscapeTransformPosition(ModelType::Box);
        manager.SetEscapeTransformPosition(type);
        EXPECT_EQ(position(), glm::vec3(0, -0.4f, 2.5f));
    }
    LogCapture log;
    manager.SetInBoxContainer(t->CreateObject("InBox").GetTransform());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"InBox"});
}

// The game scene's manager: every target reports, disabled ones too; each found adds one more
// tracked effect on the target, placed by the template's local pose; each target's load warns
// that no augmentation object was given.
TEST_F(Managers, TheGamesManagerReportsEveryTargetAndMarksEachFind) {
    Language("zh-TW");
    auto xml = *base::Files::ReadAllText(t.DataPath() / "ArData" / "VexoCards.xml");
    xml.replace(xml.find("enabled=\"true\""), 14, "enabled=\"false\"");
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(t.DataPath() / "ArData" / "VexoCards.xml", xml));
    LogCapture log;
    auto& cameraObject = t->CreateObject("ARCamera");
    cameraObject.SetActive(false);  // the game scene starts with its AR camera off
    cameraObject.AddComponent<tracking::ArCamera>();
    auto& manager = Game({"VexoCards"});
    EXPECT_EQ(Take(), Heard{}) << "the camera is off";
    cameraObject.SetActive(true);
    EXPECT_EQ(Take(), Heard{"initialized"});
    EXPECT_EQ(log.Count("<color=yellow>Warning: No augmentation object specified for: "), 10);
    EXPECT_TRUE(log.Contains("<color=yellow>Warning: No augmentation object specified for: box</color>"));

    auto& cards = *manager.GameObject().FindChild("VexoCards");
    EXPECT_NE(cards.GetChild(0).GetComponent<vexo::common::CustomTrackableEventHandler>(), nullptr)
        << "the disabled card-1 has its handler too";
    Place("card-2");
    t.Step();
    t.Step();
    Book().ForceStatus("card-2", TrackableStatus::Tracked);
    t.Step();
    Book().Remove("card-2");
    t.Step();
    EXPECT_EQ(Take(), (Heard{"found card-2", "found card-2", "lost card-2"}));
    auto& card = *cards.FindChild("2:DynamicImageTarget-card-2");
    EXPECT_EQ(Children(card), (std::vector<std::string>{"Tracked", "Tracked"}));
    EXPECT_EQ(card.GetChild(0).GetTransform().LocalPosition(), glm::vec3(0, 0.01f, 0));
}

// An augmentation object passed to Load is copied onto each target, small and at its centre.
TEST_F(Managers, AnAugmentationObjectGoesOntoEachTarget) {
    Camera();
    auto& manager = Game({});
    engine::Prefab augmentation("Marker", [](engine::SceneObject& root) {
        root.SetActive(false);
        root.GetTransform().SetLocalPosition({1, 2, 3});
    });
    LogCapture log;
    bool completed = false;
    manager.Load(
        "VexoCards", manager.GameObject().GetTransform(), [&] { completed = true; }, &augmentation);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(log.Contains("No augmentation object"));
    auto& marker = *manager.GameObject().GetChild(0).FindChild("Marker");
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_EQ(marker.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(marker.GetTransform().LocalScale(), glm::vec3(0.005f));
}
