/*
 * Loads a saved colouring texture when the part is enabled and puts it on the matching material
 * instances. OnEnable starts a detached coroutine, which waits for the file and then calls
 * ChangeTexture on the part, using the renderer that Awake looked up.
 */
#include "ar/regionCapture/TextureBehaviour.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "media/helper/FileHelper.h"
#include "tasks/Task.h"

namespace vexo::ar::regionCapture {
namespace {

tasks::Task<> LoadColoring(engine::Ref<TextureBehaviour> self, std::string id) {
    auto load = helper::FileHelper::GetColorTexture(id);
    std::shared_ptr<engine::Texture2D> texture = co_await std::move(load);
    // The part may have been destroyed while the load was pending, so the reference is looked up
    // only after the wait.
    TextureBehaviour* part = self.Get();
    if (!part) co_return;
    base::Log::Info(fmt::format("{} (TextureBehaviour) {}", part->Name(), texture ? texture->Name() : ""));
    if (!texture) co_return;
    // Nobody awaits this task, so ChangeTexture's exception for a missing renderer is logged here.
    try {
        part->ChangeTexture(texture);
    } catch (const std::exception& e) {
        base::Log::Error(e.what());
    }
}

}  // namespace

void TextureBehaviour::Awake() {
    _renderer = GameObject().GetComponent<engine::Renderer>();
}

void TextureBehaviour::OnEnable() {
    if (id.empty()) return;
    LoadColoring(engine::Ref<TextureBehaviour>(this), id).Forget();
}

void TextureBehaviour::ChangeTexture(std::shared_ptr<engine::Texture2D> texture) {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) throw std::logic_error(fmt::format("TextureBehaviour on \"{}\" has no renderer", Name()));
    const auto instances = renderer->Materials();
    for (const auto& m : materials) {
        if (!m) continue;
        for (const auto& instance : instances)
            if (instance && instance->Name().find(m->Name()) != std::string::npos)
                instance->SetMainTexture(texture);
    }
}

}  // namespace vexo::ar::regionCapture
