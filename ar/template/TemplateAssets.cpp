/*
 * Finds files in one folder and turns them into scenes, animator graphs and sprites, keeping what
 * it loaded in maps keyed by the file name exactly as given. A lookup first creates an empty slot
 * and fills it only after the load succeeds, so a failed file throws now and is tried again on the
 * next request. Errors from building a graph or a sprite are rethrown as ModelTemplateError.
 */
#include "ar/template/TemplateAssets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ar/template/ModelTemplateError.h"
#include "base/Files.h"
#include "engine/LayerTable.h"

namespace vexo::ar::templates {

std::filesystem::path TemplateAssets::Path(const std::string& file, const std::string& where) const {
    const std::filesystem::path relative(file);
    // An absolute path must be refused because the / below would drop the folder and use that path
    // alone.
    if (file.empty() || relative.is_absolute())
        throw ModelTemplateError(
            fmt::format("{}: \"{}\" is not a file name in the templates' folder", where, file));
    return _folder / relative;
}

std::shared_ptr<const GltfScene> TemplateAssets::Gltf(const std::string& file) {
    auto& slot = _gltf[file];
    if (!slot) slot = std::make_shared<const GltfScene>(GltfScene::Load(Path(file, file)));
    return slot;
}

std::shared_ptr<const engine::AnimatorController> TemplateAssets::Controller(const nlohmann::json& spec,
                                                                             const std::string& where) {
    try {
        // A graph given in place has no file name to share it by, so each call builds a new one.
        if (spec.is_object())
            return std::make_shared<const engine::AnimatorController>(
                engine::AnimatorController::FromJson(spec, where));
        if (!spec.is_string())
            throw ModelTemplateError(
                fmt::format("{}: an animator's controller is a file name or an object", where));
        const std::string file = spec.get<std::string>();
        auto& slot = _controllers[file];
        if (slot) return slot;
        const auto path = Path(file, where);
        const auto text = base::Files::ReadAllText(path);
        if (!text) throw ModelTemplateError(fmt::format("{}: cannot be read", path.string()));
        // With exceptions turned off, bad JSON comes back as a discarded value, so the error can
        // name the path.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) throw ModelTemplateError(fmt::format("{}: is not JSON", path.string()));
        slot = std::make_shared<const engine::AnimatorController>(
            engine::AnimatorController::FromJson(json, path.string()));
        return slot;
    } catch (const engine::AnimatorControllerError& e) {
        throw ModelTemplateError(e.what());
    }
}

std::shared_ptr<engine::Sprite> TemplateAssets::Sprite(const std::string& file, float pixelsPerUnit,
                                                       glm::vec4 border, const std::string& where) {
    // Only the texture is shared. The sprite is new on each call, because pixelsPerUnit and border
    // can differ between users of one picture.
    auto& texture = _pictures[file];
    if (!texture) {
        const auto path = Path(file, where);
        const auto bytes = base::Files::ReadAllBytes(path);
        auto picture = engine::Texture2D::Create(1, 1);
        if (!bytes) throw ModelTemplateError(fmt::format("{}: cannot be read", path.string()));
        if (!picture->LoadImage(*bytes))
            throw ModelTemplateError(fmt::format("{}: is no PNG or JPEG", path.string()));
        // The stem alone: icons/star.png gives the name star, which the sprites take over below.
        picture->SetName(path.stem().string());
        texture = picture;
    }
    try {
        auto sprite =
            engine::Sprite::Create(texture, {0, 0, float(texture->Width()), float(texture->Height())},
                                   {0.5f, 0.5f}, pixelsPerUnit, border);
        sprite->SetName(texture->Name());
        return sprite;
    } catch (const std::invalid_argument& e) {
        throw ModelTemplateError(fmt::format("{}: {}", where, e.what()));
    }
}

int TemplateAssets::Layer(const std::string& name, const std::string& where) {
    // Looks in the current engine's table, so the name must be defined there first; a negative
    // number means it is not.
    const int layer = engine::LayerTable::Current().NameToLayer(name);
    if (layer < 0) throw ModelTemplateError(fmt::format("{}: no layer is named \"{}\"", where, name));
    return layer;
}

}  // namespace vexo::ar::templates
