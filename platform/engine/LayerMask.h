#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Bit masks of layers (bit n is layer n), as cameras' culling masks and raycasts take them, and
// the current engine's layer names (see LayerTable).
struct LayerMask {
    static constexpr int Everything = ~0;
    static constexpr int Nothing = 0;
    // Every layer but "Ignore Raycast" (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    // The bit of a layer; the layer is taken modulo 32 (layer AND 31).
    static constexpr int Bit(int layer) {
        return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
    }
    static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
