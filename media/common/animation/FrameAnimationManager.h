#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace vexo::common {

// Drives every animator of type `TAnimation` on its own object by a shared animation name
// (exact, case-sensitive). The animators are collected when the manager starts; a name that none
// carries does nothing.
template <typename TAnimation>
class FrameAnimationManager : public engine::Component {
public:
    void Start() override {
        animations.clear();
        for (auto* a : GameObject().template GetComponents<TAnimation>()) animations.emplace_back(a);
    }

    void Play(const std::string& animationName, bool reverse, bool loop, bool restart) {
        for (auto* a : Matching(animationName)) a->Play(reverse, loop, restart);
    }
    void Pause(const std::string& animationName) {
        for (auto* a : Matching(animationName)) a->Pause();
    }
    void Resume(const std::string& animationName) {
        for (auto* a : Matching(animationName)) a->Resume();
    }
    // Whether the first matching animator, in component order, is playing; false when none matches.
    bool isPlaying(const std::string& animationName) const {
        const auto matching = Matching(animationName);
        return !matching.empty() && matching.front()->IsPlaying();
    }

    std::vector<engine::Ref<TAnimation>> animations;

protected:
    explicit FrameAnimationManager(engine::SceneObject& owner) : Component(owner) {}

private:
    std::vector<TAnimation*> Matching(const std::string& animationName) const {
        std::vector<TAnimation*> out;
        for (const auto& ref : animations)
            if (auto* a = ref.Get(); a && a->animationName == animationName) out.push_back(a);
        return out;
    }
};

}  // namespace vexo::common
