/*
 * Loads a text glTF file into engine textures, materials, meshes and a list of nodes. Load checks
 * the nesting of the JSON first, then lets tinygltf parse it, with DecodePicture filling Pictures
 * on the way; after that it builds materials, meshes and nodes and walks the scene's tree. Entries
 * keep the file's order, because meshes refer to materials, and nodes to meshes and children, by
 * glTF index. Positions, rotations and triangles are mirrored in x together, so a change to one
 * needs the others changed too. What Load refuses ends in a ModelTemplateError, without a partial
 * scene.
 */
#include "ar/template/GltfScene.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include "ar/template/ModelTemplateError.h"
#include "base/Files.h"

namespace vexo::ar::templates {
namespace {

// Filled through tinygltf's user pointer during the load. A slot's position is the glTF image
// index, and a slot nobody filled is null.
struct Pictures {
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
};

// Pictures are decoded by the engine's codecs, not by the glTF library.
bool DecodePicture(tinygltf::Image* image, const int index, std::string* err, std::string* /*warn*/, int, int,
                   const unsigned char* bytes, int size, void* user) {
    auto& pictures = *static_cast<Pictures*>(user);
    auto texture = engine::Texture2D::Create(1, 1);
    // A size of 0 or less is refused before the cast, where a negative number would become a huge
    // length.
    if (size <= 0 ||
        !texture->LoadImage(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size)))) {
        *err = fmt::format("picture {} (\"{}\") is no PNG or JPEG", index, image->uri);
        return false;
    }
    texture->SetName(image->name.empty() ? image->uri : image->name);
    // Pictures are stored by index and not appended, so image 3 arriving first makes four slots,
    // three of them null. Load tests for null before a material uses a slot.
    if (pictures.textures.size() <= static_cast<std::size_t>(index))
        pictures.textures.resize(static_cast<std::size_t>(index) + 1);
    pictures.textures[static_cast<std::size_t>(index)] = texture;
    image->width = texture->Width();
    image->height = texture->Height();
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    return true;
}

// Deeper than any model needs; the glTF library recurses once a level into "extras".
constexpr int kMaxJsonDepth = 64;
// Deeper than any model's node tree.
constexpr int kMaxNodeDepth = 256;

// Whether the JSON text opens more than `limit` arrays and objects inside each other (read
// without recursion; text that is not JSON is left for the glTF library to name).
bool NestsDeeperThan(const std::string& text, int limit) {
    struct Depth : nlohmann::json_sax<nlohmann::json> {
        int limit = 0;
        int depth = 0;
        bool tooDeep = false;
        // Returning false stops the parser, so the first level too many ends the reading and
        // leaves `tooDeep` set. With a limit of 2, "[[[" stops at the third bracket, where the
        // depth is 3.
        bool Open() {
            tooDeep = ++depth > limit;
            return !tooDeep;
        }
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return Open(); }
        bool key(string_t&) override { return true; }
        // The comma expression leaves the level and still returns true, so parsing goes on and
        // objects side by side do not add up.
        bool end_object() override { return --depth, true; }
        bool start_array(std::size_t) override { return Open(); }
        bool end_array() override { return --depth, true; }
        // Ends the reading with `tooDeep` still false, so broken JSON passes this check and fails
        // in tinygltf.
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
            return false;
        }
    } sax;
    sax.limit = limit;
    nlohmann::json::sax_parse(text, &sax);
    return sax.tooDeep;
}

// Gives typed, bounds-checked access to the accessors of one model, and puts the file name before
// each message. It holds a reference to the model, which has to outlive it.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string file) : _model(model), _file(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw ModelTemplateError(fmt::format("{}: {}", _file, what));
    }

    // The bytes of `count` elements of an accessor, checked against its view and buffer.
    struct View {
        // Points into the model's buffer without owning it. Elements lie `stride` bytes apart,
        // which is more than their own size when attributes are interleaved.
        const std::uint8_t* data;
        std::size_t stride;
        std::size_t count;
    };
    // Follows accessor to buffer view to buffer, testing each index before using it, since they
    // come from the file. `what` serves the messages alone.
    View Elements(int index, int type, std::initializer_list<int> componentTypes, const char* what) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _model.accessors.size())
            Fail(fmt::format("{} names no accessor {}", what, index));
        const auto& a = _model.accessors[static_cast<std::size_t>(index)];
        if (a.sparse.isSparse) Fail(fmt::format("accessor {} is sparse", index));
        if (a.type != type) Fail(fmt::format("accessor {} of the {} has the wrong type", index, what));
        bool known = false;
        for (int c : componentTypes) known = known || a.componentType == c;
        if (!known) Fail(fmt::format("accessor {} of the {} has the wrong component type", index, what));
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= _model.bufferViews.size())
            Fail(fmt::format("accessor {} has no buffer view", index));
        const auto& v = _model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= _model.buffers.size())
            Fail(fmt::format("buffer view {} names no buffer", a.bufferView));
        const auto& b = _model.buffers[static_cast<std::size_t>(v.buffer)];
        const int strideValue = a.ByteStride(v);
        if (strideValue <= 0) Fail(fmt::format("accessor {} has no valid stride", index));
        const auto stride = static_cast<std::size_t>(strideValue);
        const std::size_t element =
            static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(a.componentType)) *
            static_cast<std::size_t>(tinygltf::GetNumComponentsInType(a.type));
        // Each step compares against what is left, so no sum can wrap round.
        if (v.byteOffset > b.data.size() || v.byteLength > b.data.size() - v.byteOffset)
            Fail(fmt::format("buffer view {} reaches past its buffer", a.bufferView));
        // The last element needs its own size and not a whole stride. With a view of 52 bytes,
        // elements of 12 and a stride of 20, (52 - 0 - 12) / 20 = 2, so `count` may be 3: they
        // start at 0, 20 and 40, and the last ends at 52. A count of 0 skips the test, as `count -
        // 1` would wrap round.
        if (a.count > 0 && (a.byteOffset > v.byteLength || element > v.byteLength - a.byteOffset ||
                            a.count - 1 > (v.byteLength - a.byteOffset - element) / stride))
            Fail(fmt::format("accessor {} reaches past its data", index));
        return {b.data.data() + v.byteOffset + a.byteOffset, stride, a.count};
    }

    std::vector<glm::vec3> Vec3s(int index, const char* what) const {
        const View v = Elements(index, TINYGLTF_TYPE_VEC3, {TINYGLTF_COMPONENT_TYPE_FLOAT}, what);
        std::vector<glm::vec3> out(v.count);
        // Copied by memcpy because offsets from the file need not suit a float's alignment;
        // Elements has made sure that each element is three floats.
        for (std::size_t i = 0; i < v.count; ++i)
            std::memcpy(&out[i], v.data + i * v.stride, sizeof(glm::vec3));
        return out;
    }

    std::vector<glm::vec2> Vec2s(int index, const char* what) const {
        const View v = Elements(index, TINYGLTF_TYPE_VEC2, {TINYGLTF_COMPONENT_TYPE_FLOAT}, what);
        std::vector<glm::vec2> out(v.count);
        for (std::size_t i = 0; i < v.count; ++i)
            std::memcpy(&out[i], v.data + i * v.stride, sizeof(glm::vec2));
        return out;
    }

    std::vector<std::uint32_t> Indices(int index) const {
        const View v =
            Elements(index, TINYGLTF_TYPE_SCALAR,
                     {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                     "indices");
        // Elements has accepted the index by now, so it can be used directly. The component type
        // says how many bytes to read for each index before it is widened to 32 bits.
        const int type = _model.accessors[static_cast<std::size_t>(index)].componentType;
        std::vector<std::uint32_t> out(v.count);
        for (std::size_t i = 0; i < v.count; ++i) {
            const std::uint8_t* p = v.data + i * v.stride;
            if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
                out[i] = *p;
            } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
                std::uint16_t s;
                std::memcpy(&s, p, sizeof s);
                out[i] = s;
            } else {
                std::memcpy(&out[i], p, sizeof(std::uint32_t));
            }
        }
        return out;
    }

private:
    const tinygltf::Model& _model;
    std::string _file;
};

}  // namespace

// With two materials of the same name the first in the file's order is returned; null when there
// is none.
std::shared_ptr<engine::Material> GltfScene::FindMaterial(const std::string& name) const {
    for (const auto& m : _materials)
        if (m->Name() == name) return m;
    return nullptr;
}

GltfScene GltfScene::Load(const std::filesystem::path& file) {
    const std::string where = file.string();
    const std::optional<std::string> text = base::Files::ReadAllText(file);
    if (!text) throw ModelTemplateError(fmt::format("{}: cannot be read", where));
    // The glTF library reads "extras" and "extensions" one call a level: a value nested deep
    // enough would run it out of stack, so such a file is refused before it sees it.
    if (NestsDeeperThan(*text, kMaxJsonDepth))
        throw ModelTemplateError(fmt::format("{}: nests deeper than {} levels", where, kMaxJsonDepth));
    tinygltf::TinyGLTF loader;
    Pictures pictures;
    // `pictures` is handed over as a raw pointer, so it must live until the load is done.
    loader.SetImageLoader(&DecodePicture, &pictures);
    tinygltf::Model model;
    std::string err, warn;
    if (!loader.LoadASCIIFromString(&model, &err, &warn, text->data(),
                                    static_cast<unsigned int>(text->size()), file.parent_path().string())) {
        while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
        throw ModelTemplateError(fmt::format("{}: {}", where, err.empty() ? "cannot be read" : err));
    }
    Reader read(model, where);
    GltfScene scene;
    // Moved before the materials are built, since they look their pictures up in the scene.
    scene._textures = std::move(pictures.textures);

    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        const auto& m = model.materials[i];
        auto material = engine::Material::Create(m.name.empty() ? fmt::format("Material {}", i) : m.name);
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4)
            material->SetColor({static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                                static_cast<float>(f[3])});
        // An index below 0 means no texture. Otherwise there are two steps, material to texture
        // and texture to picture, so index 2 may well lead to picture 0.
        if (const int t = m.pbrMetallicRoughness.baseColorTexture.index; t >= 0) {
            if (static_cast<std::size_t>(t) >= model.textures.size())
                read.Fail(fmt::format("material \"{}\" names no texture {}", material->Name(), t));
            const int source = model.textures[static_cast<std::size_t>(t)].source;
            if (source < 0 || static_cast<std::size_t>(source) >= scene._textures.size() ||
                !scene._textures[static_cast<std::size_t>(source)])
                read.Fail(fmt::format("texture {} names no picture", t));
            material->SetMainTexture(scene._textures[static_cast<std::size_t>(source)]);
        }
        if (m.alphaMode == "BLEND") material->SetRenderQueue(engine::Material::TransparentQueue);
        scene._materials.push_back(material);
    }

    for (std::size_t i = 0; i < model.meshes.size(); ++i) {
        const auto& m = model.meshes[i];
        std::vector<glm::vec3> vertices;
        std::vector<glm::vec2> uv;
        std::vector<std::vector<std::uint32_t>> subMeshes;
        MeshEntry entry;
        bool anyUv = false;
        for (const auto& p : m.primitives) {
            // A mode of -1 counts as triangles, which is glTF's default for a primitive that
            // states none.
            if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
                read.Fail(fmt::format("mesh \"{}\" has a primitive that is not made of triangles", m.name));
            auto position = p.attributes.find("POSITION");
            if (position == p.attributes.end())
                read.Fail(fmt::format("mesh \"{}\" has a primitive without positions", m.name));
            // Taken before this primitive's points are added: after a first primitive of 4
            // vertices it is 4, so index 2 of the second becomes 6.
            const auto base = static_cast<std::uint32_t>(vertices.size());
            auto points = read.Vec3s(position->second, "positions");
            for (auto& v : points) vertices.push_back({-v.x, v.y, v.z});
            // Both branches leave `uv` as long as `vertices`, so that the coordinates of a later
            // primitive land on its own vertices.
            auto texcoord = p.attributes.find("TEXCOORD_0");
            if (texcoord != p.attributes.end()) {
                auto coords = read.Vec2s(texcoord->second, "texture coordinates");
                if (coords.size() != points.size())
                    read.Fail(fmt::format(
                        "mesh \"{}\" has texture coordinates that do not match its positions", m.name));
                // glTF counts v from the top of the picture; 0.25 becomes 0.75, measured from the
                // bottom.
                for (auto& c : coords) uv.push_back({c.x, 1 - c.y});
                anyUv = true;
            } else {
                uv.resize(vertices.size(), glm::vec2(0));  // a primitive without them beside one with
            }
            std::vector<std::uint32_t> indices;
            if (p.indices >= 0) {
                indices = read.Indices(p.indices);
            } else {
                // Without indices the points are taken in order, three to a triangle.
                for (std::uint32_t k = 0; k < points.size(); ++k) indices.push_back(k);
            }
            if (indices.size() % 3 != 0)
                read.Fail(fmt::format("mesh \"{}\" has a primitive with a broken triangle", m.name));
            for (auto& k : indices) {
                // Compared before `base` is added, with this primitive's own count: otherwise an
                // index could reach into another primitive's vertices.
                if (k >= points.size())
                    read.Fail(fmt::format("mesh \"{}\" has an index past its positions", m.name));
                k += base;
            }
            // Mirroring x turns the triangles round: swap two corners so they face out again.
            for (std::size_t k = 0; k + 2 < indices.size(); k += 3) std::swap(indices[k + 1], indices[k + 2]);
            subMeshes.push_back(std::move(indices));
            // A negative index means no material and is kept as it is. The list runs parallel to
            // the sub-meshes, one entry for each.
            if (p.material >= static_cast<int>(model.materials.size()))
                read.Fail(fmt::format("mesh \"{}\" names no material {}", m.name, p.material));
            entry.materials.push_back(p.material);
        }
        auto mesh = engine::Mesh::Create(m.name.empty() ? fmt::format("Mesh {}", i) : m.name);
        mesh->SetVertices(std::move(vertices));
        // When no primitive brought coordinates, `uv` holds just the zeros put in as filling and
        // is dropped.
        if (anyUv) mesh->SetUVs(uv);
        mesh->SetSubMeshCount(static_cast<int>(std::max<std::size_t>(1, subMeshes.size())));
        for (std::size_t s = 0; s < subMeshes.size(); ++s)
            mesh->SetTriangles(subMeshes[s], static_cast<int>(s));
        entry.mesh = mesh;
        scene._meshes.push_back(std::move(entry));
    }

    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const auto& n = model.nodes[i];
        Node node;
        node.name = n.name.empty() ? fmt::format("Node {}", i) : n.name;
        // The mirroring below is done on translation and rotation separately, so a combined matrix
        // is refused rather than ignored.
        if (!n.matrix.empty())
            read.Fail(
                fmt::format("node \"{}\" gives a matrix; give translation, rotation and scale", node.name));
        if (n.translation.size() == 3)
            node.position = {-static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                             static_cast<float>(n.translation[2])};
        // The glm constructor takes w first. Mirroring x keeps a turn about x and reverses those
        // about y and z: a quarter turn about y, (0, 0.707, 0, 0.707) in the file, gets y =
        // -0.707.
        if (n.rotation.size() == 4)  // glTF keeps x, y, z, w; mirrored in x
            node.rotation = glm::normalize(
                glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                          -static_cast<float>(n.rotation[1]), -static_cast<float>(n.rotation[2])));
        if (n.scale.size() == 3)
            node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                          static_cast<float>(n.scale[2])};
        if (n.mesh >= static_cast<int>(model.meshes.size()))
            read.Fail(fmt::format("node \"{}\" names no mesh {}", node.name, n.mesh));
        node.mesh = n.mesh;
        // Children may come later in the file, so they are checked against the model's node count
        // and not the nodes made so far. Only a node naming itself is caught here; longer loops
        // that the scene reaches show up in the walk below.
        for (int c : n.children) {
            if (c < 0 || static_cast<std::size_t>(c) >= model.nodes.size() ||
                static_cast<std::size_t>(c) == i)
                read.Fail(fmt::format("node \"{}\" names no child {}", node.name, c));
            node.children.push_back(c);
        }
        scene._nodes.push_back(std::move(node));
    }

    if (model.scenes.empty()) read.Fail("holds no scene");
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (static_cast<std::size_t>(sceneIndex) >= model.scenes.size()) read.Fail("names no default scene");
    scene._roots = model.scenes[static_cast<std::size_t>(sceneIndex)].nodes;
    // Every node once at most: a node tree, not a graph, and no deeper than the scene objects
    // made from it are built (one call a level).
    std::vector<int> seen(scene._nodes.size(), 0);
    std::vector<std::pair<int, int>> stack;  // node, depth
    for (int root : scene._roots) stack.emplace_back(root, 1);
    while (!stack.empty()) {
        const auto [n, depth] = stack.back();
        stack.pop_back();
        if (n < 0 || static_cast<std::size_t>(n) >= scene._nodes.size())
            read.Fail(fmt::format("the scene names no node {}", n));
        // The count is 0 on the first visit and 1 on the second. The second is refused before its
        // children are pushed, so a loop cannot keep the walk going.
        if (seen[static_cast<std::size_t>(n)]++)
            read.Fail(
                fmt::format("node \"{}\" has two parents", scene._nodes[static_cast<std::size_t>(n)].name));
        // Roots count as level 1, so a chain of 256 nodes passes and a 257th is refused.
        if (depth > kMaxNodeDepth)
            read.Fail(fmt::format("the node tree is deeper than {} levels", kMaxNodeDepth));
        for (int c : scene._nodes[static_cast<std::size_t>(n)].children) stack.emplace_back(c, depth + 1);
    }
    return scene;
}

}  // namespace vexo::ar::templates
