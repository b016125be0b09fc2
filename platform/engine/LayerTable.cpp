/*
 * Keeps layer names in a fixed array indexed by layer number, where an empty string marks an
 * unnamed layer. Define writes a name only after its checks pass; the lookups scan or index the
 * array.
 */
#include "engine/LayerTable.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

LayerTable::LayerTable() {
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

LayerTable& LayerTable::Current() {
    return Engine::Current().Static<LayerTable>();
}

void LayerTable::Define(int layer, std::string name) {
    if (layer < FirstUserLayer || layer >= Count)
        throw std::invalid_argument("layer " + std::to_string(layer) + " is not a user layer (8 to 31)");
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    const auto index = static_cast<std::size_t>(layer);
    // Tested before the two clashes below, since repeating a definition would otherwise fail as
    // already named.
    if (_names[index] == name) return;
    if (!_names[index].empty())
        throw std::invalid_argument("layer " + std::to_string(layer) + " is already named \"" +
                                    _names[index] + "\"");
    if (NameToLayer(name) >= 0) throw std::invalid_argument("a layer is already named \"" + name + "\"");
    _names[index] = std::move(name);
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerTable::LayerToName(int layer) const {
    if (layer < 0 || layer >= Count) return {};
    return _names[static_cast<std::size_t>(layer)];
}

}  // namespace engine
