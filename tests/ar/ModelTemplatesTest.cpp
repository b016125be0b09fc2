/*
 * Checks the template catalogue from two sides: the shipped set must load cleanly and give prefabs
 * that work once instantiated, and a damaged copy must fail in one contained way. The first group
 * asks the shared catalogue for a target's model data, instantiates its prefabs and inspects the
 * resulting object tree, stepping the engine where behaviour needs time. The second loads a
 * catalogue of its own from a temporary folder, so the damage stays out of the shared one. Every
 * test creates its TestEngine before it asks for a catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ar/common/GestureBehaviour.h"
#include "ar/common/model/AnimationEventBehaviour.h"
#include "ar/common/model/ClickBehaviour.h"
#include "ar/regionCapture/TextureBehaviour.h"
#include "ar/template/ModelTemplates.h"
#include "base/Files.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/LayerTable.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "media/helper/FileHelper.h"
#include "support/LogCapture.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using vexo::ar::regionCapture::TextureBehaviour;
using vexo::ar::templates::ModelTemplates;
using ModelType = vexo::project::so::ModelData::ModelType;

namespace {

// Scans the XML as plain text and returns the value of each name attribute in file order, leaving
// out the two data sets' own names. A file that cannot be read adds nothing and raises no error
// here, so the caller has to check the number of names.
std::vector<std::string> DataSetTargets() {
    std::vector<std::string> names;
    for (const char* file : {"VexoBook.xml", "VexoCards.xml"}) {
        const auto text = base::Files::ReadAllText(TestEngine::AssetsPath() / "ArData" / file);
        std::string::size_type at = 0;
        while (text && (at = text->find("name=\"", at)) != std::string::npos) {
            // Steps over the six characters of name=" so that `at` stands on the first character
            // of the value. The next search starts from there too, which keeps the loop from
            // finding the same attribute again.
            at += 6;
            const auto end = text->find('"', at);
            const std::string name = text->substr(at, end - at);
            if (name != "VexoBook" && name != "VexoCards") names.push_back(name);
        }
    }
    return names;
}

// FindState gives an index, so 0 is a hit and only a negative result means the state is absent.
bool HasState(const engine::Animator& a, const char* state) {
    return a.Controller()->FindState(state) >= 0;
}

TEST(ModelTemplates, TheShippedOnesReadWithoutErrorAndCoverEveryTargetOfTheDataSets) {
    TestEngine t;
    LogCapture log;
    auto& catalogue = ModelTemplates::Current();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(catalogue.Errors().empty()) << catalogue.Errors().front();
    const auto targets = DataSetTargets();
    // Stops here on a wrong count: with an empty list the loop below would pass without checking a
    // single target.
    ASSERT_EQ(targets.size(), 40u);
    for (const auto& id : targets) EXPECT_TRUE(catalogue.HasTarget(id)) << id;
    EXPECT_EQ(engine::LayerTable::Current().NameToLayer("RegionCapture"), 11);
    EXPECT_EQ(log.Count("Error: "), 0);
}

// One row per target to try: the id asked for, then what its instantiated model must look like.
// The textured path starts below the root, so it leaves out the root's own name.
struct KindCase {
    const char* id;
    ModelType type;
    const char* root;
    const char* textured;  // the textured part's path below the root
    const char* material;
};

class ModelTemplateKinds : public testing::TestWithParam<KindCase> {};

TEST_P(ModelTemplateKinds, ACopyCarriesWhatTheHolderNeeds) {
    const auto& c = GetParam();
    TestEngine t;
    const auto data = ModelTemplates::Current().ModelDataFor(c.id);
    EXPECT_EQ(data.id, c.id);
    EXPECT_EQ(data.type, c.type);
    // Fatal because model data can come back with invalid prefabs, as the damage test below shows,
    // and the next step instantiates one.
    ASSERT_TRUE(data.modelPrefab.IsValid() && data.showEffectPrefab.IsValid() &&
                data.imageTargetBoundsPrefab.IsValid() && data.regionCapturePrefab.IsValid());
    auto& model = data.modelPrefab.Instantiate();
    EXPECT_EQ(model.Name(), c.root);
    // GetComponent looks at the root alone and GetComponentInChildren also searches below it, so
    // this pair of checks places the gestures somewhere under the root.
    EXPECT_EQ(model.GetComponent<vexo::common::GestureBehaviour>(), nullptr) << "not on the root itself";
    EXPECT_NE(model.GetComponentInChildren<vexo::common::GestureBehaviour>(), nullptr);
    EXPECT_NE(model.GetComponentInChildren<vexo::common::model::ClickBehaviour>(), nullptr);
    auto* events = model.GetComponentInChildren<vexo::common::model::AnimationEventBehaviour>();
    ASSERT_NE(events, nullptr);
    ASSERT_FALSE(events->Animators().empty());
    const auto* animator = events->Animators().front();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(HasState(*animator, "Play"));
    // Compares two booleans, so it works both ways: page-13 must have a Click state, and the other
    // rows, page-2 of the same kind included, must not.
    EXPECT_EQ(HasState(*animator, "Click"), std::string(c.id) == "page-13");

    auto* part = model.Find(c.textured);
    ASSERT_NE(part, nullptr);
    auto* texture = part->GetComponent<TextureBehaviour>();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->id, c.id);
    ASSERT_EQ(texture->materials.size(), 1u);
    EXPECT_EQ(texture->materials[0]->Name(), c.material);
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares the materials themselves, not their names: the texture component must hold the very
    // material the renderer shows, or a picture set through it would not appear on this part.
    EXPECT_EQ(renderer->SharedMaterials().front(), texture->materials[0]);
    EXPECT_GT(part->GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModelTemplateKinds,
    testing::Values(KindCase{"page-2", ModelType::Page, "page", "Model/Figure/Board", "PagePaper"},
                    KindCase{"page-13", ModelType::Page, "page", "Model/Figure/Board", "PagePaper"},
                    KindCase{"card-5", ModelType::Card, "card", "Model/Figure/Card", "CardPaper"},
                    KindCase{"cake", ModelType::Cake, "cake", "Model/Figure/Cake", "CakeIcing"},
                    KindCase{"box", ModelType::Box, "box", "Model/Figure/Box", "BoxPaper"}),
    [](const testing::TestParamInfo<KindCase>& info) {
        std::string name = info.param.id;
        // GoogleTest does not accept a hyphen in a parameterised test's name, so page-13 becomes
        // page13. The ids must stay distinct once their hyphens are gone.
        std::erase(name, '-');
        return name;
    });

TEST(ModelTemplates, TheCakeHasItsFlameAndTheCandlesResetCollider) {
    TestEngine t;
    auto& cake = ModelTemplates::Current().ModelDataFor("cake").modelPrefab.Instantiate();
    std::vector<std::string> found;
    for (auto* o : cake.Descendants())
        if (o->Name() == "FireMain" || o->Name() == "ResetCandle") found.push_back(o->Name());
    // Comparing whole lists checks number and order as well: each name occurs exactly once, and
    // FireMain comes before ResetCandle among the descendants.
    EXPECT_EQ(found, (std::vector<std::string>{"FireMain", "ResetCandle"}));
    EXPECT_NE(cake.Find("Model/Figure/ResetCandle")->GetComponent<engine::BoxCollider>(), nullptr);
}

TEST(ModelTemplates, TheBoxHoldsOneHiddenCardPerCardIdAndOpens) {
    TestEngine t;
    auto& box = ModelTemplates::Current().ModelDataFor("box").modelPrefab.Instantiate();
    auto* models = box.Find("Model/Figure/Models");
    ASSERT_NE(models, nullptr);
    ASSERT_EQ(models->ChildCount(), 8);
    for (int i = 0; i < 8; ++i) {
        auto& card = models->GetChild(i);
        // Child order carries the card number: child 0 is card-1 and child 7 is card-8.
        EXPECT_EQ(card.Name(), "card-" + std::to_string(i + 1));
        EXPECT_FALSE(card.ActiveSelf());
        auto* part = card.Find("Model/Figure/Card");
        ASSERT_NE(part, nullptr);
        // Each card inside the box must show its own picture, so its texture id is the card's name
        // and not the box's id.
        EXPECT_EQ(part->GetComponent<TextureBehaviour>()->id, card.Name());
    }
    auto* animator = box.GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* trigger : {"Open", "Opened", "Reset"})
        EXPECT_GE(animator->Controller()->FindParameter(engine::Animator::StringToHash(trigger)), 0)
            << trigger;
    animator->SetTrigger("Open");
    // Only Open is set, so the animator must get from there to the Opened state by itself within
    // these two seconds. Reset, further down, has a single step to bring it back to Idle.
    t.StepSeconds(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    animator->SetTrigger("Reset");
    t.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(ModelTemplates, GesturesSeeTheCollidersOfTheWholeCopy) {
    TestEngine t;
    auto& page = ModelTemplates::Current().ModelDataFor("page-3").modelPrefab.Instantiate();
    auto* board = page.Find("Model/Figure/Board")->GetComponent<engine::BoxCollider>();
    auto* gestures = page.GetComponentInChildren<vexo::common::GestureBehaviour>();
    gestures->SetEnabled(true);
    // Checked without a step in between: switching the gestures on must disable the board's
    // collider at once, and switching them off must enable it again.
    EXPECT_FALSE(board->Enabled());
    gestures->SetEnabled(false);
    EXPECT_TRUE(board->Enabled());
}

TEST(ModelTemplates, TheOtherPiecesAreWhatTheHolderExpects) {
    TestEngine t;
    const auto data = ModelTemplates::Current().ModelDataFor("card-1");
    auto& outline = data.imageTargetBoundsPrefab.Instantiate();
    EXPECT_NE(outline.GetComponent<engine::SpriteRenderer>(), nullptr);
    auto& effect = data.showEffectPrefab.Instantiate();
    EXPECT_NE(effect.GetComponent<engine::ParticleSystem>(), nullptr);
    // Taken before the effect destroys itself. The plain reference must not be used after that,
    // while this one can still be asked whether its object exists.
    engine::Ref<engine::SceneObject> effectRef(effect);
    t.StepSeconds(4.1);
    EXPECT_FALSE(effectRef) << "the effect removes itself";

    auto& plane = data.regionCapturePrefab.Instantiate();
    auto* mesh = plane.GetComponentInChildren<engine::MeshFilter>();
    ASSERT_NE(mesh, nullptr);
    const auto bounds = mesh->SharedMesh()->GetBounds();
    // The mesh is 10 units wide, which the capture's scaling depends on: a target 0.28 m wide gets
    // a plane scale of 0.028, and 10 × 0.028 = 0.28.
    EXPECT_NEAR(bounds.size.x, 10, 1e-5f);
    EXPECT_NEAR(bounds.size.z, 10, 1e-5f);
    const int layer = engine::LayerTable::Current().NameToLayer("RegionCapture");
    EXPECT_EQ(mesh->GameObject().Layer(), layer);
    auto* camera = plane.GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->GameObject().Parent(), &mesh->GameObject()) << "a direct child of the plane";
    // For two unit vectors the dot product reaches 1 only when they point the same way, so this
    // one number checks the whole direction.
    EXPECT_NEAR(glm::dot(camera->GetTransform().Forward(), glm::vec3(0, -1, 0)), 1, 1e-5f) << "looking down";
}

TEST(ModelTemplates, ACapturedColouringShowsOnTheModel) {
    TestEngine t;
    auto picture = engine::Texture2D::Create(16, 16, engine::TextureFormat::RGB24);
    // The picture has to be on disk under page-7's path before the model is instantiated, since
    // the test never tells the model about it.
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(vexo::helper::FileHelper::GetColorTexturePath("page-7"),
                                                 picture->EncodeToJPG()));
    auto& page = ModelTemplates::Current().ModelDataFor("page-7").modelPrefab.Instantiate();
    auto* renderer = page.Find("Model/Figure/Board")->GetComponent<engine::MeshRenderer>();
    // The texture may arrive some frames after instantiation, so the engine is stepped until it is
    // there.
    ASSERT_TRUE(testing_support::StepUntil(
        t, [&] { return renderer->Materials().front()->MainTexture() != nullptr; }));
    EXPECT_EQ(renderer->Materials().front()->MainTexture()->Width(), 16);
    // The suffix shows that the picture went onto the renderer's own copy of the material, leaving
    // the shared PagePaper as it was for other models.
    EXPECT_EQ(renderer->Materials().front()->Name(), "PagePaper (Instance)");
}

// A copy of the shipped templates, damaged one way per case: one error line naming the file and
// what is wrong, the damaged template left out, the rest as they were.
struct Damage {
    const char* name;
    const char* file;
    // Replaces the file's text (nullptr: removes the file); `cut` > 0 keeps only that many bytes.
    const char* text;
    std::size_t cut;
    const char* message;  // part of the error line
    const char* emptyTemplate;
    int errors = 1;  // one per template that uses the damaged file
};

class ModelTemplateDamage : public testing::TestWithParam<Damage> {};

TEST_P(ModelTemplateDamage, IsOneClearErrorAndLeavesTheRestUsable) {
    const auto& d = GetParam();
    TempDir dir;
    const auto folder = dir.Path() / "models";
    // Works on a recursive copy, so subfolders such as animators come along and the shipped assets
    // stay untouched.
    std::filesystem::copy(TestEngine::AssetsPath() / "models", folder,
                          std::filesystem::copy_options::recursive);
    const auto file = folder / d.file;
    // `cut` is looked at before `text`: a null text with cut 0 removes the file, while a null text
    // with cut 100 keeps its first 100 bytes.
    if (!d.text && d.cut == 0) {
        std::filesystem::remove(file);
    } else if (d.cut > 0) {
        // resize_file would lengthen a file shorter than `cut`, so a row's value must be below the
        // size of the file it names.
        std::filesystem::resize_file(file, d.cut);
    } else {
        // The stream is a temporary and closes at the end of this statement, so the text is fully
        // written before the catalogue is loaded.
        std::ofstream(file, std::ios::trunc) << d.text;
    }
    TestEngine t;
    // Starts after the engine is up, so only lines logged from the load onwards are counted.
    LogCapture log;
    const auto catalogue = ModelTemplates::Load(folder);
    // Fatal, because the next check's message calls front() on the log lines, which needs at least
    // one line. Here the message guards against an empty log itself.
    ASSERT_EQ(log.Count("Error: "), d.errors) << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_TRUE(log.Contains(d.message)) << log.Lines().front();
    ASSERT_EQ(catalogue.Errors().size(), static_cast<std::size_t>(d.errors));
    // Rows that damage targets.json name no template: without a usable table there are no targets
    // at all, and asking for a known id throws.
    if (std::string(d.emptyTemplate).empty()) {
        EXPECT_TRUE(catalogue.TargetIds().empty());
        EXPECT_THROW(catalogue.ModelDataFor("page-2"), std::out_of_range);
        return;
    }
    EXPECT_FALSE(catalogue.Template(d.emptyTemplate).IsValid());
    // No row touches the outline's files, so it serves as the sign that the undamaged templates
    // still load.
    EXPECT_TRUE(catalogue.Template("outline").IsValid());
    const auto data = catalogue.ModelDataFor("page-2");
    // A broken template does not make ModelDataFor throw; only the prefab it supplies is invalid.
    // With cake damaged, page-2 keeps its model; with page damaged, page-2 still has data but no
    // valid model.
    EXPECT_EQ(data.modelPrefab.IsValid(), std::string(d.emptyTemplate) != "page");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModelTemplateDamage,
    testing::Values(
        Damage{"MissingBuffer", "page.bin", nullptr, 0, "page.gltf", "page"},
        Damage{"TruncatedBuffer", "page.bin", nullptr, 100, "page.gltf", "page"},
        Damage{"TruncatedGltf", "cake.gltf", nullptr, 200, "cake.gltf", "cake"},
        Damage{"MissingSidecar", "card.json", nullptr, 0, "card.json: cannot be read", "card"},
        Damage{"SidecarNotJson", "card.json", "{ \"gltf\": ", 0, "card.json: is not JSON", "card"},
        Damage{"UnknownComponent", "page.json", R"({ "components": [ { "type": "Spinner" } ] })", 0,
               "page.json: a component: has the unknown type \"Spinner\"", "page"},
        Damage{"MisspeltMember", "show-effect.json",
               R"({ "components": [ { "type": "AutoDestroyEffect", "duraton": 2 } ] })", 0,
               "show-effect.json: AutoDestroyEffect: has the unknown member \"duraton\"", "show-effect"},
        Damage{"TextureOfNoTarget", "page.json",
               R"({ "gltf": "page.gltf", "objects": { "Model/Figure/Board": { "components": [
                    { "type": "TextureBehaviour", "id": "page-99", "materials": ["PagePaper"] } ] } } })",
               0, "page.json: a textured part shows target \"page-99\", which targets.json does not have",
               "page"},
        Damage{"UnknownMaterial", "page.json",
               R"({ "gltf": "page.gltf", "objects": { "Model/Figure/Board": { "components": [
                    { "type": "TextureBehaviour", "materials": ["Paper"] } ] } } })",
               0, "names no material \"Paper\" of its glTF scene", "page"},
        Damage{"NoSuchNode", "page.json", R"({ "gltf": "page.gltf", "objects": { "Model/Wing": {} } })", 0,
               "page.json: the glTF scene has no object \"Model/Wing\"", "page"},
        Damage{"BrokenGraph", "animators/model.json", R"({ "states": [] })", 0,
               "an animator needs at least one state", "page", 3},
        Damage{"NoTable", "targets.json", nullptr, 0, "targets.json: cannot be read", ""},
        Damage{
            "TableOfUnknownKind", "targets.json",
            R"({ "holder": "holder.json", "kinds": {}, "targets": [ { "id": "page-2", "kind": "page" } ] })",
            0, "target \"page-2\": names no kind \"page\"", ""}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
