/*
 * Reads a template's JSON into a tree of specs once, then stamps out any number of copies from
 * that tree. Load parses the file and recurses through ReadObject and ReadOverrideBody, which call
 * each other and gather in the template the paths that exist and the paths that components
 * mention. MakePrefab wraps Build in a callback: Build stands up the objects, poses, layers and
 * flags and queues the component lists, and the callback runs that queue only once the whole tree
 * exists. The specs are not changed after Load, so copies share them.
 */
#include "ar/template/ModelTemplate.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ar/template/GltfScene.h"
#include "ar/template/ModelTemplateError.h"
#include "ar/template/SpecReader.h"
#include "ar/template/TemplateAssets.h"
#include "base/Files.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"

namespace vexo::ar::templates {
namespace {

// An empty base adds no slash, so paths below the root start with a name: Join("", "Model") is
// "Model", and Join("Model", "Board") is "Model/Board".
std::string Join(const std::string& a, const std::string& b) {
    return a.empty() ? b : a + "/" + b;
}

// The paths of a glTF scene's nodes below an object at `base`.
void ScenePaths(const GltfScene& scene, int node, const std::string& base, std::vector<std::string>& out) {
    const auto& n = scene.Nodes()[static_cast<std::size_t>(node)];
    const std::string path = Join(base, n.name);
    out.push_back(path);
    for (int c : n.children) ScenePaths(scene, c, path, out);
}

// Mesh components are added here at once rather than queued, so they are already in place when the
// queued components are made. A node without a mesh becomes a bare object that only carries its
// pose and children.
void BuildNode(engine::SceneObject& parent, const GltfScene& scene, int index) {
    const auto& n = scene.Nodes()[static_cast<std::size_t>(index)];
    auto& o = parent.CreateChild(n.name);
    o.GetTransform().SetLocalPosition(n.position);
    o.GetTransform().SetLocalRotation(n.rotation);
    o.GetTransform().SetLocalScale(n.scale);
    if (n.mesh >= 0) {
        const auto& entry = scene.Meshes()[static_cast<std::size_t>(n.mesh)];
        o.AddComponent<engine::MeshFilter>(entry.mesh);
        // A sub-mesh without a material still takes a slot, since materials pair with sub-meshes
        // by position: indices 2, -1, 0 give material 2, null, material 0.
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (int m : entry.materials)
            materials.push_back(m >= 0 ? scene.Materials()[static_cast<std::size_t>(m)] : nullptr);
        o.AddComponent<engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
    }
    for (int c : n.children) BuildNode(o, scene, c);
}

}  // namespace

std::shared_ptr<const ModelTemplate> ModelTemplate::Load(const std::string& file, TemplateAssets& assets) {
    const auto path = assets.Folder() / file;
    const auto text = base::Files::ReadAllText(path);
    if (!text) throw ModelTemplateError(fmt::format("{}: cannot be read", path.string()));
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line turns into an error that names the file.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) throw ModelTemplateError(fmt::format("{}: is not JSON", path.string()));
    auto t = std::shared_ptr<ModelTemplate>(new ModelTemplate());
    t->_name = std::filesystem::path(file).stem().string();
    t->_root = t->ReadObject(json, file, nullptr, assets, true, "");
    // This has to wait until the whole tree is read, because a component may name an object that
    // stands later in the file.
    for (const auto& p : t->_objectPaths)
        if (std::find(t->_allPaths.begin(), t->_allPaths.end(), p) == t->_allPaths.end())
            throw ModelTemplateError(fmt::format("{}: a component names no object \"{}\"", file, p));
    return t;
}

// Reads the members that an object and an addressed glTF node have in common. Layer and active
// keep their unset values (-1 and empty) when absent, which Build takes as leave alone. `path` is
// the full path from the root and becomes the parent path of any children read here.
void ModelTemplate::ReadOverrideBody(const nlohmann::json& json, Override& into, const std::string& where,
                                     const GltfScene* scene, TemplateAssets& assets,
                                     const std::string& path) {
    SpecReader r(json, where);
    if (r.Has("layer")) into.layer = TemplateAssets::Layer(r.Text("layer"), where);
    if (r.Has("active")) into.active = r.Flag("active", true);
    const auto& components = r.Raw("components");
    if (!components.is_null() && !components.is_array()) r.Fail("\"components\" is not a list");
    ComponentParse parse{assets, where, scene, &_objectPaths, &_textureIds};
    // The conditional yields a temporary list that lives as long as the loop, so c must not be
    // referred to after it.
    for (const auto& c : components.is_array() ? components : nlohmann::json::array())
        into.components.push_back(ParseComponent(c, parse));
    const auto& children = r.Raw("children");
    if (!children.is_null() && !children.is_array()) r.Fail("\"children\" is not a list");
    for (const auto& c : children.is_array() ? children : nlohmann::json::array())
        into.children.push_back(ReadObject(c, where, scene, assets, false, path));
    r.Done();
}

// Reads one object in two passes: first the members that only an object has, then the rest through
// ReadOverrideBody into a scratch Override, whose results are moved over. The root adds no path of
// its own.
ModelTemplate::Object ModelTemplate::ReadObject(const nlohmann::json& json, const std::string& where,
                                                const GltfScene* parentScene, TemplateAssets& assets,
                                                bool root, const std::string& parentPath) {
    Object o;
    std::string here = where;
    std::string path = parentPath;
    {
        SpecReader r(json, where);
        if (!root) {
            o.name = r.Text("name");
            path = Join(parentPath, o.name);
            // Keeps the file part of `where` and replaces the rest, so nested messages don't pile
            // up: "page.json: Model" with path "Model/Extra" gives "page.json: Model/Extra".
            here = fmt::format("{}: {}", where.substr(0, where.find(':')), path);
            _allPaths.push_back(path);
        } else if (r.Has("name")) {
            r.Fail("the root is named after its file; it takes no \"name\"");
        }
        o.position = r.Vec3("position", glm::vec3(0));
        o.rotation = r.Vec3("rotation", glm::vec3(0));
        o.scale = r.Vec3("scale", glm::vec3(1));
        if (r.Has("gltf")) o.gltf = assets.Gltf(r.Text("gltf"));
    }
    // An object without its own glTF passes its parent's scene on to its components and children.
    const GltfScene* scene = o.gltf ? o.gltf.get() : parentScene;
    std::vector<std::string> scenePaths;
    if (o.gltf)
        for (int n : o.gltf->Roots()) ScenePaths(*o.gltf, n, path, scenePaths);
    _allPaths.insert(_allPaths.end(), scenePaths.begin(), scenePaths.end());

    // The object's own members, then those of the objects it addresses.
    Override self;
    nlohmann::json body = json;
    // ReadOverrideBody knows only layer, active, components and children, so the members handled
    // in this method are taken out of the copy first.
    for (const char* key : {"name", "position", "rotation", "scale", "gltf", "objects"}) body.erase(key);
    ReadOverrideBody(body, self, here, scene, assets, path);
    o.layer = self.layer;
    o.active = self.active;
    o.components = std::move(self.components);
    o.children = std::move(self.children);

    if (json.contains("objects")) {
        const auto& objects = json["objects"];
        if (!objects.is_object())
            throw ModelTemplateError(fmt::format("{}: \"objects\" is not an object", here));
        if (!o.gltf)
            throw ModelTemplateError(fmt::format("{}: \"objects\" needs a \"gltf\" scene to address", here));
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            // Keys are relative to this object while scenePaths holds full paths. Build uses the
            // result of Find unchecked, so it depends on each key having matched a scene node
            // here.
            const std::string full = Join(path, it.key());
            if (std::find(scenePaths.begin(), scenePaths.end(), full) == scenePaths.end())
                throw ModelTemplateError(
                    fmt::format("{}: the glTF scene has no object \"{}\"", here, it.key()));
            Override ov;
            ov.path = it.key();
            ReadOverrideBody(it.value(), ov, fmt::format("{}: {}", here.substr(0, here.find(':')), full),
                             scene, assets, full);
            o.objects.push_back(std::move(ov));
        }
        // More slashes come first: "Model/Board/Pin" (2), "Model/Board" (1), "Model" (0). Build
        // relies on this order in both directions.
        std::stable_sort(o.objects.begin(), o.objects.end(), [](const Override& a, const Override& b) {
            return std::count(a.path.begin(), a.path.end(), '/') >
                   std::count(b.path.begin(), b.path.end(), '/');
        });
    }
    return o;
}

// Fills an existing object from its spec and queues its component lists without making any. An
// object's own list goes in last, after those of everything below it. The queue points into the
// spec, which must outlive it.
void ModelTemplate::Build(engine::SceneObject& object, const Object& spec, Queue& queue) {
    auto& tf = object.GetTransform();
    tf.SetLocalPosition(spec.position);
    tf.SetLocalEulerAngles(spec.rotation);
    tf.SetLocalScale(spec.scale);
    if (spec.gltf)
        for (int n : spec.gltf->Roots()) BuildNode(object, *spec.gltf, n);
    // Set before the addressed nodes' layers, which would otherwise be overwritten by this
    // recursive call.
    if (spec.layer >= 0) object.SetLayerRecursively(spec.layer);
    // Shallow addresses first for layers and flags, so that deeper ones win; their components
    // are queued deepest first.
    for (auto it = spec.objects.rbegin(); it != spec.objects.rend(); ++it) {
        engine::SceneObject* target = object.Find(it->path);
        if (it->layer >= 0) target->SetLayerRecursively(it->layer);
    }
    for (const auto& ov : spec.objects) {
        engine::SceneObject* target = object.Find(ov.path);
        // Children added to a glTF node queue their components ahead of that node's own.
        for (const auto& child : ov.children) Build(target->CreateChild(child.name), child, queue);
        queue.emplace_back(target, &ov.components);
    }
    for (const auto& child : spec.children) Build(object.CreateChild(child.name), child, queue);
    for (auto it = spec.objects.rbegin(); it != spec.objects.rend(); ++it)
        if (it->active) object.Find(it->path)->SetActive(*it->active);
    if (spec.active) object.SetActive(*spec.active);
    queue.emplace_back(&object, &spec.components);
}

engine::Prefab ModelTemplate::MakePrefab(std::string target,
                                         std::shared_ptr<const engine::AnimatorController> animator) const {
    // The callback holds the template itself, since the queue points into its specs and a prefab
    // may outlive the caller's pointer. The template must already be owned by a shared_ptr, as one
    // from Load is.
    auto self = shared_from_this();
    return engine::Prefab(_name, [self, target = std::move(target), animator](engine::SceneObject& root) {
        Queue queue;
        Build(root, self->_root, queue);
        const ComponentBuild build{root, target, animator};
        // With "Model/Board" and "Model" addressed and a child "Extra", components are made for
        // Model/Board, Model, Extra and then the root.
        for (const auto& [object, adders] : queue)
            for (const auto& add : *adders) add(*object, build);
    });
}

}  // namespace vexo::ar::templates
