#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 layers an object can be on, per engine. The engine's own layers are
// named from the start: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI";
// the app names its own (8 to 31) with Define before it uses them.
class LayerTable {
public:
    static constexpr int Count = 32;
    static constexpr int FirstUserLayer = 8;

    LayerTable();
    // The table of the current engine.
    static LayerTable& Current();

    // Names a user layer. Throws std::invalid_argument for a layer outside 8..31, an empty name,
    // a name that another layer has, or a layer that already has another name; naming a layer
    // again with its own name does nothing.
    void Define(int layer, std::string name);
    // The layer of this name, or -1.
    int NameToLayer(std::string_view name) const;
    // The name of the layer, or empty for an unnamed one or a number outside 0..31.
    std::string LayerToName(int layer) const;

private:
    std::array<std::string, Count> _names;
};

}  // namespace engine
