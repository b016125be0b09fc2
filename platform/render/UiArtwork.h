#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec4.hpp>

#include "engine/Texture2D.h"

namespace engine {
class Engine;
}

namespace render {

// The artwork of the pictures that UI images name without pixels of their own: the PNG
// `<assets>/ui/<name>.png`, read once per engine on first use and kept for the engine's life.
// `<assets>/ui/slices.json` ({"name": border, ...}) gives the pictures drawn sliced: a border of
// that many pixels on each side keeps its size and only the middle stretches, so one rounded
// button fits every rectangle. A name without artwork (no file, or one that does not decode) is
// reported once by a warning line naming it and then drawn in its stand-in colour.
class UiArtwork {
public:
    static constexpr std::string_view Folder = "ui";
    static constexpr std::string_view SlicesFile = "slices.json";

    struct Picture {
        // Null when the name has no artwork.
        std::shared_ptr<engine::Texture2D> texture;
        // Texture pixels kept unstretched on each side (0: the picture stretches as a whole).
        float border = 0;
    };

    // The artwork of `engine` (made on first use, one of its statics), reading the engine's assets.
    static UiArtwork& Of(engine::Engine& engine);

    UiArtwork() = default;
    UiArtwork(const UiArtwork&) = delete;
    UiArtwork& operator=(const UiArtwork&) = delete;

    // The artwork named `name`, loaded from `folder` the first time it is asked for.
    const Picture& Find(const std::string& name);
    // How many artwork textures are kept (each counts among the engine's live textures).
    int KeptTextures() const;
    // Where the artwork is read from; set before the first Find (Of sets the assets' folder).
    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }

    // The opaque colour a name without artwork is drawn in: a hue of its own, the same on every
    // run, light enough to tell from the dark outline around it.
    static glm::vec4 StandInColor(std::string_view name);
    // The stand-in's outline colour.
    static glm::vec4 StandInOutline(std::string_view name);

private:
    void ReadSlices();

    std::filesystem::path _folder;
    bool _slicesRead = false;
    std::unordered_map<std::string, float> _borders;
    std::unordered_map<std::string, Picture> _pictures;
};

}  // namespace render
