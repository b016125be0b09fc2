#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Prefab.h"

namespace vexo::project::so {

// One AR target as the editor describes it: what kind of target it is, its model templates
// and its sounds. `id` is the target's name, which is also the key of the model's label term
// and of its colouring texture.
struct ModelData {
    enum class ModelType { Card = 0, Cake = 1, Page = 2, Box = 3 };

    std::string id;
    ModelType type = ModelType::Card;
    engine::Prefab modelPrefab;
    // Played when the model comes into view.
    engine::Prefab showEffectPrefab;
    // The target outline shown while colours are captured.
    engine::Prefab imageTargetBoundsPrefab;
    // The plane that flattens the target's camera image.
    engine::Prefab regionCapturePrefab;
    std::shared_ptr<engine::AudioClip> showSfx;
    std::shared_ptr<engine::AudioClip> clickSfx;
    std::shared_ptr<engine::AudioClip> chineseClip;
    std::shared_ptr<engine::AudioClip> englishClip;
    // Effect sounds the model's animation plays by index.
    std::vector<std::shared_ptr<engine::AudioClip>> sfxClips;
};

}  // namespace vexo::project::so
