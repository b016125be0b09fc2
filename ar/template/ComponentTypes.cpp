/*
 * Turns one JSON component description into a function that adds the described component to a
 * scene object. The work has two phases: ParseComponent picks a parser by type name, and that
 * parser reads and checks the fields and finds what they refer to; the adder it returns runs
 * later, with the copy's root, target and animator graph in ComponentBuild. Adders keep their
 * values by copy, so they need neither the JSON nor the reader any more, and one adder can serve
 * several copies. Through ComponentParse, parsers also pass object paths and texture ids back to
 * the caller.
 */
#include "ar/template/ComponentTypes.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ar/common/ArModelBehaviour.h"
#include "ar/common/AutoDestroyEffect.h"
#include "ar/common/GestureBehaviour.h"
#include "ar/common/ModelAnimationEventBehaviour.h"
#include "ar/common/model/AnimationEventBehaviour.h"
#include "ar/common/model/ClickBehaviour.h"
#include "ar/common/model/ColoringBehaviour.h"
#include "ar/common/model/EscapeBehaviour.h"
#include "ar/common/model/ModelBehaviour.h"
#include "ar/common/model/RotateToCameraBehaviour.h"
#include "ar/regionCapture/CustomRegionCapture.h"
#include "ar/regionCapture/CustomRenderTextureCamera.h"
#include "ar/regionCapture/CustomVuforiaDeviceOrientation.h"
#include "ar/regionCapture/TextureBehaviour.h"
#include "ar/template/GltfScene.h"
#include "ar/template/ModelTemplateError.h"
#include "ar/template/SpecReader.h"
#include "ar/template/TemplateAssets.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/LayerMask.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "ui/PointerEventSource.h"

namespace vexo::ar::templates {
namespace {

using Parser = std::function<ComponentAdder(const SpecReader&, ComponentParse&)>;

// The materials of the object's glTF scene named in `key`.
std::vector<std::shared_ptr<engine::Material>> Materials(const SpecReader& r, const char* key,
                                                         ComponentParse& p) {
    // Keeps the order and the repeats of the list. A null `p.gltf` finds nothing, so for an object
    // of no scene a single listed name is enough to fail.
    std::vector<std::shared_ptr<engine::Material>> out;
    for (const auto& name : r.Texts(key)) {
        auto m = p.gltf ? p.gltf->FindMaterial(name) : nullptr;
        if (!m) r.Fail(fmt::format("names no material \"{}\" of its glTF scene", name));
        out.push_back(std::move(m));
    }
    return out;
}

// An object below the template's root, by path; the empty path is the root.
std::string ObjectPath(const SpecReader& r, const char* key, ComponentParse& p) {
    // The path is noted only when it is not empty and the caller gave a list. Whether the object
    // exists is not tested here.
    std::string path = r.Text(key, "");
    if (!path.empty() && p.objectPaths) p.objectPaths->push_back(path);
    return path;
}

// The path is looked up under the root of the copy being built, so the same adder finds a
// different object for each copy.
engine::SceneObject* Resolve(const std::string& path, const ComponentBuild& b) {
    return path.empty() ? &b.root : b.root.Find(path);
}

// The table is built on the first call and then shared; its keys are the exact `type` strings a
// template may use. A parser must read its fields before it returns, since ParseComponent calls
// `Done` right after, and its adder must capture by value, since the reader is a local there.
const std::map<std::string, Parser>& Parsers() {
    static const std::map<std::string, Parser> parsers = {
        {"BoxCollider",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             const glm::vec3 center = r.Vec3("center", glm::vec3(0));
             const glm::vec3 size = r.Vec3("size", glm::vec3(1));
             const bool enabled = r.Flag("enabled", true);
             return [=](engine::SceneObject& o, const ComponentBuild&) {
                 auto& c = o.AddComponent<engine::BoxCollider>();
                 c.SetCenter(center);
                 c.SetSize(size);
                 c.SetEnabled(enabled);
             };
         }},
        {"Animator",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             // The controller is obtained once, at parse time, and the adder's shared pointer
             // keeps it alive for later copies.
             const nlohmann::json& spec = r.Raw("controller");
             if (spec.is_null()) r.Fail("needs \"controller\"");
             auto controller = p.assets.Controller(spec, r.Where());
             return [controller](engine::SceneObject& o, const ComponentBuild& b) {
                 // A graph given with the copy wins over the template's own; the choice is made
                 // for each copy, so one template can run with either.
                 o.AddComponent<engine::Animator>(b.animator ? b.animator : controller);
             };
         }},
        {"ParticleSystem",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             // Defaults come from a fresh MainModule, so a field the template leaves out keeps the
             // engine's own value instead of one repeated here.
             engine::ParticleSystem::MainModule main;
             main.duration = r.Number("duration", main.duration);
             main.loop = r.Flag("loop", main.loop);
             main.playOnAwake = r.Flag("playOnAwake", main.playOnAwake);
             main.startLifetime = r.Number("startLifetime", main.startLifetime);
             main.simulationSpeed = r.Number("simulationSpeed", main.simulationSpeed);
             return [main](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<engine::ParticleSystem>(main);
             };
         }},
        {"SpriteRenderer",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             // The sprite has to come first: when `size` is left out, the sprite's own bounds are
             // the default.
             auto sprite = p.assets.Sprite(r.Text("sprite"), r.Number("pixelsPerUnit", 100),
                                           r.Vec4("border", glm::vec4(0)), r.Where());
             const std::string mode = r.Text("drawMode", "simple");
             // Refusing other words here lets the adder treat whatever is not "sliced" as simple.
             if (mode != "simple" && mode != "sliced") r.Fail("\"drawMode\" is \"simple\" or \"sliced\"");
             const glm::vec2 size = r.Vec2("size", sprite->BoundsSize());
             const glm::vec4 color = r.Vec4("color", glm::vec4(1));
             return [=](engine::SceneObject& o, const ComponentBuild&) {
                 auto& s = o.AddComponent<engine::SpriteRenderer>(sprite);
                 s.SetDrawMode(mode == "sliced" ? engine::SpriteDrawMode::Sliced
                                                : engine::SpriteDrawMode::Simple);
                 s.SetSize(size);
                 s.SetColor(color);
             };
         }},
        {"Camera",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             const bool orthographic = r.Flag("orthographic", false);
             const float size = r.Number("orthographicSize", 5);
             const float fov = r.Number("fieldOfView", 60);
             const float nearPlane = r.Number("near", 0.3f);
             const float farPlane = r.Number("far", 1000);
             const float depth = r.Number("depth", 0);
             const glm::vec4 background = r.Vec4("backgroundColor", {0.192f, 0.302f, 0.475f, 0});
             const std::string clear = r.Text("clearFlags", "skybox");
             // Built once and shared by later cameras. `contains` is tested before `flags.at`, so
             // a wrong word gives the template's message and not std::out_of_range.
             static const std::map<std::string, engine::CameraClearFlags> flags = {
                 {"skybox", engine::CameraClearFlags::Skybox},
                 {"solidColor", engine::CameraClearFlags::SolidColor},
                 {"depth", engine::CameraClearFlags::Depth},
                 {"nothing", engine::CameraClearFlags::Nothing}};
             if (!flags.contains(clear))
                 r.Fail("\"clearFlags\" is \"skybox\", \"solidColor\", \"depth\" or \"nothing\"");
             // Without `cullingMask` the camera keeps the Everything mask. When the field is there
             // the mask starts from nothing and gains one bit per named layer: layers numbered 3
             // and 5 give 8 | 32 = 40, and an empty list gives 0, a camera that sees no layer.
             int mask = engine::LayerMask::Everything;
             if (r.Has("cullingMask")) {
                 mask = 0;
                 for (const auto& layer : r.Texts("cullingMask"))
                     mask |= 1 << TemplateAssets::Layer(layer, p.where);
             }
             const auto clearFlags = flags.at(clear);
             return [=](engine::SceneObject& o, const ComponentBuild&) {
                 auto& c = o.AddComponent<engine::Camera>();
                 c.SetOrthographic(orthographic);
                 c.SetOrthographicSize(size);
                 c.SetFieldOfView(fov);
                 c.SetNearClipPlane(nearPlane);
                 c.SetFarClipPlane(farPlane);
                 c.SetDepth(depth);
                 c.SetBackgroundColor(background);
                 c.SetClearFlags(clearFlags);
                 c.SetCullingMask(mask);
             };
         }},
        {"AudioSource",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             const bool loop = r.Flag("loop", false);
             const bool playOnAwake = r.Flag("playOnAwake", true);
             return [=](engine::SceneObject& o, const ComponentBuild&) {
                 auto& a = o.AddComponent<engine::AudioSource>();
                 a.SetLoop(loop);
                 a.SetPlayOnAwake(playOnAwake);
             };
         }},
        {"PointerEventSource",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             // This type has no fields of its own, so anything beside `type` in the JSON is an
             // error once `Done` runs.
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<ui::PointerEventSource>();
             };
         }},
        {"GestureBehaviour",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             const bool longPress = r.Flag("enableLongPressGesture", true);
             const bool doubleTap = r.Flag("enableDoubleTapGesture", true);
             const bool rotate = r.Flag("enableRotateGesture", true);
             const bool scale = r.Flag("enableScaleGesture", true);
             const glm::vec2 minMax = r.Vec2("minMaxScale", {0.5f, 2});
             const float smoothing = r.Number("smoothingFactor", 0.000001f);
             const float drag = r.Number("dragScale", 1.1f);
             // The three paths are kept as strings because the objects they mean belong to a copy,
             // which is only built later; ObjectPath notes them so that the template can check
             // them.
             const std::string move = ObjectPath(r, "moveTransform", p);
             const std::string turn = ObjectPath(r, "rotateTransform", p);
             const std::string size = ObjectPath(r, "scaleTransform", p);
             return [=](engine::SceneObject& o, const ComponentBuild& b) {
                 // Resolve would turn an empty path into the root, so the empty case is handled
                 // before it: a gesture without a path gets null, not the root, while a path such
                 // as "Body" gets that object of this copy.
                 auto& g = o.AddComponent<common::GestureBehaviour>(
                     move.empty() ? nullptr : Resolve(move, b), turn.empty() ? nullptr : Resolve(turn, b),
                     size.empty() ? nullptr : Resolve(size, b));
                 g.enableLongPressGesture = longPress;
                 g.enableDoubleTapGesture = doubleTap;
                 g.enableRotateGesture = rotate;
                 g.enableScaleGesture = scale;
                 g.minMaxScale = minMax;
                 g.smoothingFactor = smoothing;
                 g.dragScale = drag;
             };
         }},
        {"RotateToCameraBehaviour",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::model::RotateToCameraBehaviour>();
             };
         }},
        {"ClickBehaviour",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::model::ClickBehaviour>();
             };
         }},
        {"AnimationEventBehaviour",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::model::AnimationEventBehaviour>();
             };
         }},
        {"ColoringBehaviour",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             auto materials = Materials(r, "materials", p);
             return [materials](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::model::ColoringBehaviour>().materials = materials;
             };
         }},
        {"EscapeBehaviour",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::model::EscapeBehaviour>();
             };
         }},
        {"ModelBehaviour",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::model::ModelBehaviour>();
             };
         }},
        {"ModelAnimationEventBehaviour",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             const bool tapRepeat = r.Flag("tapRepeat", true);
             // As with the gesture paths, an empty path ends up as null and not as the root.
             const std::string interactable = ObjectPath(r, "interactableObject", p);
             return [=](engine::SceneObject& o, const ComponentBuild& b) {
                 auto& m = o.AddComponent<common::ModelAnimationEventBehaviour>(
                     interactable.empty() ? nullptr : Resolve(interactable, b));
                 m.tapRepeat = tapRepeat;
             };
         }},
        {"TextureBehaviour",
         [](const SpecReader& r, ComponentParse& p) -> ComponentAdder {
             // An id the template names itself is noted for the caller. An empty one is not, since
             // the target that replaces it is known only when a copy is built.
             const std::string id = r.Text("id", "");
             if (!id.empty() && p.textureIds) p.textureIds->push_back(id);
             auto materials = Materials(r, "materials", p);
             // ChangeTexture goes through this list to find the instances to texture, so with an
             // empty one the part could never show its colouring.
             if (materials.empty()) r.Fail("a textured part needs \"materials\"");
             return [id, materials](engine::SceneObject& o, const ComponentBuild& b) {
                 // An `id` in the template wins; otherwise the part takes this copy's target. An
                 // empty id with the target "fox" loads the colouring saved for "fox".
                 o.AddComponent<regionCapture::TextureBehaviour>(id.empty() ? b.target : id, materials);
             };
         }},
        {"CustomRegionCapture",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             // The flips are only starting values when a CustomVuforiaDeviceOrientation sits on
             // the same object: it reads them in its Start and overwrites them once the screen
             // orientation calls for others.
             const bool flipX = r.Flag("flipX", false);
             const bool flipY = r.Flag("flipY", true);
             const bool check = r.Flag("checkOutOfBounds", false);
             return [=](engine::SceneObject& o, const ComponentBuild&) {
                 auto& c = o.AddComponent<regionCapture::CustomRegionCapture>();
                 c.flipX = flipX;
                 c.flipY = flipY;
                 c.checkOutOfBounds = check;
             };
         }},
        {"CustomVuforiaDeviceOrientation",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             const bool front = r.Flag("frontCamera", false);
             return [front](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<regionCapture::CustomVuforiaDeviceOrientation>().frontCamera = front;
             };
         }},
        {"CustomRenderTextureCamera",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             // This is the pixel count of the texture's long side, so zero or less could give no
             // texture and is refused while parsing.
             const int resolution = r.Integer("textureResolution", 1024);
             if (resolution <= 0) r.Fail("\"textureResolution\" needs to be above 0");
             return [resolution](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<regionCapture::CustomRenderTextureCamera>().textureResolution = resolution;
             };
         }},
        {"ArModelBehaviour",
         [](const SpecReader&, ComponentParse&) -> ComponentAdder {
             return [](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::ArModelBehaviour>();
             };
         }},
        {"AutoDestroyEffect",
         [](const SpecReader& r, ComponentParse&) -> ComponentAdder {
             const float duration = r.Number("duration", 4);
             return [duration](engine::SceneObject& o, const ComponentBuild&) {
                 o.AddComponent<common::AutoDestroyEffect>(duration);
             };
         }},
    };
    return parsers;
}

}  // namespace

ComponentAdder ParseComponent(const nlohmann::json& spec, ComponentParse& parse) {
    // The first reader serves to learn the type name, so its messages can say no more than "a
    // component"; the second one puts the type itself into its messages.
    SpecReader type(spec, parse.where + ": a component");
    const std::string name = type.Text("type");
    auto it = Parsers().find(name);
    if (it == Parsers().end()) type.Fail(fmt::format("has the unknown type \"{}\"", name));
    SpecReader fields(spec, fmt::format("{}: {}", parse.where, name));
    // The result is thrown away: `type` is read on the second reader too, so that `Done` does not
    // take it for a field the component lacks.
    fields.Text("type");
    ComponentAdder adder = it->second(fields, parse);
    // Has to run after the parser, when the fields it knows have been read: what is left over,
    // such as a misspelt name, is then refused instead of silently ignored.
    fields.Done();
    return adder;
}

}  // namespace vexo::ar::templates
