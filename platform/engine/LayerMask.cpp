/*
 * Looks layer names up in the current engine's LayerTable and folds them into bit masks.
 */
#include "engine/LayerMask.h"

#include "engine/LayerTable.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    return LayerTable::Current().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return LayerTable::Current().LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name yields -1, which Bit would turn into bit 31; "Water" and "UI" give 16 | 32 =
    // 48.
    for (auto name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= Bit(layer);
    return mask;
}

}  // namespace engine
