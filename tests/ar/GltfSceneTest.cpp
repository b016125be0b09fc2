/*
 * Writes a small glTF file set to a temporary directory, loads it with GltfScene and checks either
 * the converted scene or the exact error. The good file is the base for all tests: damage comes in
 * through the two constructor arguments, or by replacing a piece of the JSON text after it was
 * written. Such replacements depend on the exact spelling and spacing of the JSON below, so a
 * change to its layout must be carried over to the search strings. Every refusal must come as a
 * ModelTemplateError that names the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ar/template/GltfScene.h"
#include "ar/template/ModelTemplateError.h"
#include "base/Files.h"
#include "engine/Texture2D.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using testing_support::TempDir;
using vexo::ar::templates::GltfScene;
using vexo::ar::templates::ModelTemplateError;

namespace {

// One triangle in a right-handed glTF file: positions (1,0,0) (0,1,0) (0,0,1), texture
// coordinates (0,0.25) (1,0.25) (0,1), under a node at (1,2,3) turned 90 degrees about y, with a
// material whose base colour texture is a 2x2 PNG beside the file.
struct TriangleFile {
    // With the defaults the file is intact. An empty pictureBytes writes a real PNG, and a
    // bufferLength of 0 writes the true length of the index view, 6 bytes; other values go into
    // the file as they are.
    explicit TriangleFile(const std::string& pictureBytes = {}, std::size_t bufferLength = 0) {
        std::vector<float> floats = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0.25f, 1, 0.25f, 0, 1};
        std::vector<std::uint16_t> indices = {0, 1, 2, 0};  // padded to 4 bytes
        // 15 floats of 4 bytes and 4 indices of 2 bytes make 60 + 8 = 68 bytes, the buffer's
        // declared length. The views follow from the same layout: positions at 0 (3 times 12
        // bytes), texture coordinates at 36 (3 times 8), indices at 60.
        std::string bin(floats.size() * 4 + indices.size() * 2, '\0');
        std::memcpy(bin.data(), floats.data(), floats.size() * 4);
        std::memcpy(bin.data() + floats.size() * 4, indices.data(), indices.size() * 2);
        std::ofstream(dir.Path() / "t.bin", std::ios::binary) << bin;
        const auto picture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGB24)->EncodeToPNG();
        std::ofstream(dir.Path() / "p.png", std::ios::binary)
            << (pictureBytes.empty() ? std::string(picture.begin(), picture.end()) : pictureBytes);
        // A quaternion holds the sine and cosine of half the angle, and both are sqrt(0.5) at 45
        // degrees. They are written as x, y, z, w, with six decimals, so the rotation read back is
        // only close to exact and is compared with a tolerance.
        const float s = std::sqrt(0.5f);
        const std::string gltf =
            R"({ "asset": { "version": "2.0" }, "scene": 0, "scenes": [ { "nodes": [0] } ],
          "nodes": [ { "name": "Tri", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, )" +
            std::to_string(s) + ", 0, " + std::to_string(s) + R"(] } ],
          "meshes": [ { "name": "Tri", "primitives": [ { "attributes": { "POSITION": 0, "TEXCOORD_0": 1 },
                        "indices": 2, "material": 0 } ] } ],
          "materials": [ { "name": "Paper", "pbrMetallicRoughness": { "baseColorTexture": { "index": 0 },
                           "baseColorFactor": [1, 0.5, 0.25, 1] } } ],
          "textures": [ { "source": 0 } ], "images": [ { "uri": "p.png" } ],
          "accessors": [ { "bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                           "min": [0, 0, 0], "max": [1, 1, 1] },
                         { "bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2" },
                         { "bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR" } ],
          "bufferViews": [ { "buffer": 0, "byteOffset": 0, "byteLength": 36 },
                           { "buffer": 0, "byteOffset": 36, "byteLength": 24 },
                           { "buffer": 0, "byteOffset": 60, "byteLength": )" +
            std::to_string(bufferLength ? bufferLength : 6) + R"( } ],
          "buffers": [ { "uri": "t.bin", "byteLength": 68 } ] })";
        std::ofstream(dir.Path() / "t.gltf") << gltf;
    }
    std::filesystem::path File() const { return dir.Path() / "t.gltf"; }
    TempDir dir;
};

TEST(GltfScene, TurnsTheRightHandedFileIntoTheEnginesFrame) {
    testing_support::TestEngine t;
    TriangleFile f;
    const auto scene = GltfScene::Load(f.File());
    ASSERT_EQ(scene.Nodes().size(), 1u);
    const auto& node = scene.Nodes()[0];
    // The change of handedness mirrors x alone: 1 becomes -1 while y and z stay.
    EXPECT_EQ(node.position, glm::vec3(-1, 2, 3));
    // In the file the turn takes +z to +x, which is -x here.
    EXPECT_NEAR(glm::length(node.rotation * glm::vec3(0, 0, 1) - glm::vec3(-1, 0, 0)), 0, 1e-5f);
    const auto& mesh = *scene.Meshes()[0].mesh;
    EXPECT_EQ(mesh.Vertices()[0], glm::vec3(-1, 0, 0));
    // The v coordinate is turned upside down: 0.25 becomes 1 - 0.25 = 0.75, and the 1 of the third
    // vertex becomes 0. The u coordinate stays.
    EXPECT_EQ(mesh.Uv()[0], glm::vec2(0, 0.75f));
    EXPECT_EQ(mesh.Uv()[2], glm::vec2(0, 0));
    // The winding is turned with the mirror.
    EXPECT_EQ(mesh.Triangles(0), (std::vector<std::uint32_t>{0, 2, 1}));
    const auto material = scene.FindMaterial("Paper");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Color(), glm::vec4(1, 0.5f, 0.25f, 1));
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->Width(), 2);
    EXPECT_EQ(scene.Meshes()[0].materials, std::vector<int>{0});
}

TEST(GltfScene, DamageIsOneErrorNamingTheFile) {
    testing_support::TestEngine t;
    struct Case {
        const char* what;
        std::string picture;
        std::size_t indexBytes;
        const char* message;
    };
    // In the second case the index view is cut to 4 bytes, room for two 16-bit indices, while its
    // accessor still asks for three, which take 6.
    for (const auto& c : {Case{"a picture that is none", "not a picture", 0, "is no PNG or JPEG"},
                          Case{"an accessor past its view", "", 4, "reaches past its data"}}) {
        TriangleFile f(c.picture, c.indexBytes);
        try {
            GltfScene::Load(f.File());
            // Reached only if Load did not throw. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << c.what << " was read";
        } catch (const ModelTemplateError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(f.File().string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(GltfScene, NumbersMadeToWrapAndValuesMadeToRecurseAreRefused) {
    testing_support::TestEngine t;
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        const char* message;
    };
    // Ends with the comma after the count, and so do its replacements, so that the accessor's
    // remaining members still follow as valid JSON.
    const std::string firstAccessor = R"({ "bufferView": 0, "componentType": 5126, "count": 3,)";
    // Code that calls itself once per level could run out of stack on 200000 nested arrays, so the
    // depth has to be refused before such code walks the value.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The numbers are chosen so that unchecked 64-bit arithmetic would accept them.
    // 18446744073709551600 is 2^64 - 16, and adding the 36 bytes of the positions wraps to 20,
    // which lies within the data. A count of 2^62 times 12 bytes a position is 3 * 2^64, which
    // wraps to 0.
    const std::vector<Case> cases{
        {"an accessor offset near 2^64", firstAccessor,
         R"({ "bufferView": 0, "byteOffset": 18446744073709551600, "componentType": 5126, "count": 3,)",
         "accessor 0 reaches past its data"},
        {"a view offset near 2^64", R"({ "buffer": 0, "byteOffset": 0, "byteLength": 36 })",
         R"({ "buffer": 0, "byteOffset": 18446744073709551600, "byteLength": 36 })",
         "buffer view 0 reaches past its buffer"},
        {"a count of 2^62", firstAccessor,
         R"({ "bufferView": 0, "componentType": 5126, "count": 4611686018427387904,)",
         "accessor 0 reaches past its data"},
        {"extras 200000 deep", R"("asset": { "version": "2.0" })",
         R"("asset": { "version": "2.0", "extras": )" + deep + " }", "nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TriangleFile f;
        std::string text = *base::Files::ReadAllText(f.File());
        const auto at = text.find(c.from);
        // Guards the search strings: if the fixture's JSON is respelled, the case stops here
        // instead of testing an undamaged file.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        ASSERT_TRUE(base::Files::WriteAllTextAtomic(f.File(), text));
        try {
            GltfScene::Load(f.File());
            ADD_FAILURE() << c.what << " was read";
        } catch (const ModelTemplateError& e) {
            // The whole message is compared, so it must be the path, a colon and this reason, with
            // nothing around them.
            EXPECT_EQ(std::string(e.what()), f.File().string() + ": " + c.message);
        }
    }
    // A chain of nodes as deep as the scene objects made from them could not be built.
    {
        TriangleFile f;
        std::string text = *base::Files::ReadAllText(f.File());
        std::string chain;
        // Node 0 is "Tri", so the node named N0 has index 1 and names index 2 as its child, hence
        // i + 2. The last, N299 at index 300, points to "End" at 301. That makes 302 levels, past
        // the limit of 256.
        for (int i = 0; i < 300; ++i)
            chain += R"({ "name": "N)" + std::to_string(i) + R"(", "children": [)" + std::to_string(i + 2) +
                     "] }, ";
        chain += R"({ "name": "End" })";
        const std::string nodes =
            R"("nodes": [ { "name": "Tri", "mesh": 0, "children": [1] }, )" + chain + " ],";
        // The longer pattern skips the "nodes": [0] of the scene, which comes earlier in the text.
        const auto from = text.find(R"("nodes": [ { "name")");
        const auto to = text.find(R"("meshes":)");
        text.replace(from, to - from, nodes + "\n          ");
        ASSERT_TRUE(base::Files::WriteAllTextAtomic(f.File(), text));
        try {
            GltfScene::Load(f.File());
            ADD_FAILURE() << "a chain of 300 nodes was read";
        } catch (const ModelTemplateError& e) {
            EXPECT_EQ(std::string(e.what()), f.File().string() + ": the node tree is deeper than 256 levels");
        }
    }
    // As deep as a model needs is read.
    TriangleFile f;
    std::string text = *base::Files::ReadAllText(f.File());
    // 16 is the length of the replaced text, "version": "2.0" with its quotes. The 40 arrays and
    // the few objects around them stay below the limit of 64 levels.
    text.replace(text.find(R"("version": "2.0")"), 16,
                 R"("version": "2.0", "extras": )" + std::string(40, '[') + std::string(40, ']'));
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(f.File(), text));
    EXPECT_NO_THROW(GltfScene::Load(f.File()));
}

}  // namespace
