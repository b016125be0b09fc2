/*
 * Gives a scene its own container and signal bus, both linked to the project's when there is one.
 * The container exists from construction, so views can be bound before Start runs the installers
 * and builds it.
 */
#include "shell/core/SceneContext.h"

#include "di/SignalBus.h"
#include "engine/Engine.h"

namespace vexo::core {

ProjectContext& ProjectContext::Current() {
    return engine::Engine::Current().Static<ProjectContext>();
}

SceneContext::SceneContext(engine::SceneObject& owner) : Component(owner) {
    auto project = ProjectContext::Current().container;
    _container = project ? std::make_shared<di::Container>(project) : std::make_shared<di::Container>();
    auto projectBus = project ? project->TryResolve<di::SignalBus>() : nullptr;
    _container->BindInstance<di::SignalBus>(std::make_shared<di::SignalBus>(projectBus));
}

void SceneContext::Start() {
    for (auto& install : _installers) install(*_container);
    // Installers run once, in the order they were added, so they must be registered before Start.
    _installers.clear();
    _container->Build();
    _built = true;
}

void SceneContext::OnDestroy() {
    _container->Dispose();
}

}  // namespace vexo::core
