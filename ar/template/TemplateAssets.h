#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "ar/template/GltfScene.h"
#include "engine/AnimatorController.h"
#include "engine/Sprite.h"

namespace vexo::ar::templates {

// The files that the templates of one folder are made of, each read once and shared by every
// template (and every copy) that uses it: glTF scenes, animator graphs and sprite pictures.
// Names are relative to the folder. Every failure is a ModelTemplateError naming the file.
class TemplateAssets {
public:
    explicit TemplateAssets(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }
    std::shared_ptr<const GltfScene> Gltf(const std::string& file);
    // A graph from its file name, or described in place (an object).
    std::shared_ptr<const engine::AnimatorController> Controller(const nlohmann::json& spec,
                                                                 const std::string& where);
    // The whole picture of a PNG or JPEG file as one sprite.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& file, float pixelsPerUnit, glm::vec4 border,
                                           const std::string& where);
    // The number of a named layer (see engine::LayerTable).
    static int Layer(const std::string& name, const std::string& where);

private:
    std::filesystem::path Path(const std::string& file, const std::string& where) const;

    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const GltfScene>> _gltf;
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> _controllers;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> _pictures;
};

}  // namespace vexo::ar::templates
