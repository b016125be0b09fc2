/*
 * Checks the data that drawing relies on: layer names, mesh parts, per-component copies of meshes
 * and materials, sprite sizes and the registry of live components. The layer table and objects
 * need a running TestEngine, while a mesh can be built without one. Asking a component for its own
 * mesh or material makes a copy on first use, keeps it and leaves the shared source as it was.
 * Refused changes are checked by their exception, and several also by reading the old state back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/LayerTable.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// A 2 by 2 square around the origin, cut into two triangles along the diagonal from 0 to 2. The
// vertices go in first because texture coordinates and triangle indices are checked against the
// vertex count.
std::shared_ptr<Mesh> Quad(const std::string& name) {
    auto mesh = Mesh::Create(name);
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    const std::vector<glm::vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetUVs(uv);
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

TEST(Layers, AreNamedPerEngine) {
    TestEngine t;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("CakeEffect"), -1);
    // Layer 3 is in range but has no name and 40 is out of range; both give an empty name and no
    // exception.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    LayerTable::Current().Define(9, "CakeEffect");
    LayerTable::Current().Define(9, "CakeEffect");  // the same again is harmless
    EXPECT_EQ(LayerMask::NameToLayer("CakeEffect"), 9);
    // An unknown name adds no bit, so its -1 never becomes a shift. The result is 512 | 32 = 544.
    EXPECT_EQ(LayerMask::GetMask({"CakeEffect", "UI", "Nowhere"}), (1 << 9) | (1 << 5));
    // Bit 31 is the sign bit of a 32-bit int, so the expected value is written as unsigned and
    // then cast.
    EXPECT_EQ(LayerMask::Bit(31), static_cast<int>(0x80000000u));

    struct Bad {
        int layer;
        std::string name;
    };
    // 7 is too low and 32 too high. Layer 10 is free, so it is refused for its name: once empty,
    // once already held by layer 5. Layer 9 has a name and does not take a different one.
    for (const auto& bad : std::vector<Bad>{{7, "Low"}, {32, "High"}, {10, ""}, {10, "UI"}, {9, "Other"}})
        EXPECT_THROW(LayerTable::Current().Define(bad.layer, bad.name), std::invalid_argument)
            << bad.layer << " " << bad.name;

    // A restart (a new engine) starts from the engine's own names.
    t.Restart();
    EXPECT_EQ(LayerMask::NameToLayer("CakeEffect"), -1);

    auto& o = t->CreateObject("O");
    o.CreateChild("Child");
    o.SetLayerRecursively(31);
    EXPECT_EQ(o.GetChild(0).Layer(), 31);
    EXPECT_THROW(o.SetLayer(32), std::invalid_argument);
    EXPECT_THROW(o.SetLayer(-1), std::invalid_argument);
    // Both refused calls leave the layer at 31.
    EXPECT_EQ(o.Layer(), 31);
}

TEST(Mesh, KeepsItsPartsConsistent) {
    auto mesh = Quad("Plane");
    EXPECT_EQ(mesh->VertexCount(), 4);
    // The bounds hold a centre and a full size: x runs from -1 to 1, which gives centre 0 and size
    // 2.
    EXPECT_EQ(mesh->GetBounds(), (Bounds{{0, 0, 0}, {2, 2, 0}}));
    const auto version = mesh->Version();

    // Texture coordinates are rewritten in place, and each rewrite is a new version.
    const std::vector<glm::vec2> moved{{0.1f, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetUVs(moved);
    EXPECT_GT(mesh->Version(), version);
    EXPECT_EQ(mesh->Uv()[0], glm::vec2(0.1f, 0));

    const std::vector<glm::vec2> three{{0, 0}, {1, 0}, {1, 1}};
    EXPECT_THROW(mesh->SetUVs(three), std::invalid_argument);
    // With four vertices the highest valid index is 3, so 4 is one too many. The next two calls
    // fail for an incomplete triangle and for a negative index.
    EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, -1, 2}), std::invalid_argument);
    EXPECT_THROW(mesh->SetVertices({{0, 0, 0}, {1, 0, 0}}), std::invalid_argument);  // triangles use 3
    // The refused calls above must not leave a half-applied change: still four vertices with four
    // coordinates.
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->Uv().size(), 4u);

    // A second sub-mesh; a vertex count change drops the coordinates that no longer fit.
    mesh->SetTriangles(std::vector<int>{1, 2, 3}, 1);
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    // Five vertices are accepted because no triangle index in either sub-mesh is above 3. The four
    // coordinates do not match five vertices, so they are dropped.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 2}});
    EXPECT_TRUE(mesh->Uv().empty());
    EXPECT_THROW((void)mesh->Triangles(2), std::out_of_range);
    mesh->Clear();
    EXPECT_EQ(mesh->VertexCount(), 0);
    // Clearing leaves one empty sub-mesh rather than none, so Triangles(0) stays a valid call.
    EXPECT_EQ(mesh->SubMeshCount(), 1);
    EXPECT_TRUE(mesh->Triangles(0).empty());
}

TEST(MeshFilter, GivesItsOwnCopyNamedAfterTheShared) {
    TestEngine t;
    auto shared = Quad("Plane");
    auto& a = t->CreateObject("A").AddComponent<MeshFilter>(shared);
    auto& b = t->CreateObject("B").AddComponent<MeshFilter>(shared);
    // The first call makes the copy and puts it in the filter's shared slot, so later calls and
    // SharedMesh return that same copy.
    auto own = a.GetMesh();
    EXPECT_EQ(own->Name(), "Plane Instance");
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.GetMesh(), own);
    EXPECT_EQ(a.SharedMesh(), own);
    own->SetUVs(std::vector<glm::vec2>(4, glm::vec2(0.5f)));
    EXPECT_EQ(shared->Uv()[0], glm::vec2(0, 0));  // the other filter's mesh is untouched
    EXPECT_EQ(b.SharedMesh(), shared);
    // With no mesh to copy, the filter still returns one and names it after its object.
    EXPECT_EQ(t->CreateObject("Empty").AddComponent<MeshFilter>().GetMesh()->Name(), "Empty Instance");
}

TEST(Renderer, MakesItsOwnMaterialInstancesNamedAfterTheirSource) {
    TestEngine t;
    auto body = Material::Create("Body");
    auto eyes = Material::Create("Eyes");
    auto& a = t->CreateObject("A").AddComponent<MeshRenderer>();
    auto& b = t->CreateObject("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterials({body, eyes});
    b.SetSharedMaterial(body);

    auto first = a.Material();
    EXPECT_EQ(first->Name(), "Body (Instance)");
    EXPECT_EQ(a.Material(), first);           // made once
    EXPECT_EQ(a.SharedMaterials()[1], eyes);  // only the first so far
    // Asking for all materials makes instances for the remaining slots and keeps the one already
    // made for the first.
    const auto all = a.Materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(all[1]->Name(), "Eyes (Instance)");
    EXPECT_EQ(a.Materials(), all);
    EXPECT_TRUE(a.OwnsInstance(*all[1]));
    EXPECT_FALSE(a.OwnsInstance(*eyes));

    // An instance changes this renderer only.
    auto texture = Texture2D::Create(2, 2);
    first->SetMainTexture(texture);
    EXPECT_EQ(body->MainTexture(), nullptr);
    EXPECT_EQ(b.SharedMaterial(), body);
    // A new shared material gets its own instance on the next use.
    a.SetSharedMaterial(eyes);
    EXPECT_EQ(a.Material()->Name(), "Eyes (Instance)");
    // all[1] is also an instance of eyes, but it was made for the earlier material list and is not
    // reused.
    EXPECT_NE(a.Material(), all[1]);
    // A renderer without a material returns null and makes no instance.
    EXPECT_EQ(t->CreateObject("C").AddComponent<MeshRenderer>().Material(), nullptr);
}

TEST(SpriteRenderer, DrawsAtTheSpritesSizeUnlessSliced) {
    TestEngine t;
    auto texture = Texture2D::Create(200, 100);
    // 200 by 100 pixels at 100 pixels per unit gives a size of 2 by 1.
    auto sprite = Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    auto& r = t->CreateObject("Outline").AddComponent<SpriteRenderer>(sprite);
    EXPECT_EQ(r.Size(), glm::vec2(2, 1));
    // The size is stored but has no effect until the draw mode is Sliced, when it replaces the
    // sprite's own size.
    r.SetSize({0.28f, 0.2f});
    EXPECT_EQ(r.Size(), glm::vec2(2, 1));
    r.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(r.Size(), glm::vec2(0.28f, 0.2f));
    // Borders of 150 and 60 need 210 pixels together, more than the 200 the sprite has.
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100, {150, 0, 60, 0}),
                 std::invalid_argument);
}

TEST(ComponentRegistry, ComponentsThatComeAndGoUnseenLeaveItBounded) {
    // Scenes made and unloaded while nothing draws (no frame reads the renderers): each change
    // leaves its renderers behind unless adding drops the gone ones.
    TestEngine t;
    // 1000 rounds of 20 make 20,000 renderers, far beyond the limit of 200 checked at the end.
    for (int change = 0; change < 1000; ++change) {
        std::vector<SceneObject*> scene;
        for (int i = 0; i < 20; ++i) {
            auto& o = t->CreateObject("Part");
            o.AddComponent<MeshRenderer>();
            scene.push_back(&o);
        }
        for (auto* o : scene) t->Destroy(*o);
        t.Step();
    }
    t->CreateObject("Last").AddComponent<MeshRenderer>();
    // Size also counts entries whose component is gone, while All returns the live ones. Size is
    // read first, so the limit has to be met by adding alone.
    EXPECT_LT(ComponentRegistry<Renderer>::Current().Size(), 200u);
    EXPECT_EQ(ComponentRegistry<Renderer>::Current().All().size(), 1u);
}
