#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "di/Container.h"
#include "engine/Component.h"

namespace vexo::core {

// The composition root of one scene: a container that is a child of the project's, with the
// scene's own signal bus (which hands project signals on to the project bus). The scene's
// assembly registers its view components and installers; the container is built when the
// context starts (so presenters initialise on the scene's first frame) and disposed with the
// scene.
class SceneContext : public engine::Component {
public:
    using Installer = std::function<void(di::Container&)>;

    explicit SceneContext(engine::SceneObject& owner);

    di::Container& Container() { return *_container; }
    // A scene component handed to presenters by injection (the scene owns it).
    template <typename T>
    void RegisterView(T& view) {
        _container->BindInstance<T>(view);
    }
    void AddInstaller(Installer installer) { _installers.push_back(std::move(installer)); }
    bool IsBuilt() const { return _built; }

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<di::Container> _container;
    std::vector<Installer> _installers;
    bool _built = false;
};

// The project container, built before the first scene and kept for the run (per engine).
struct ProjectContext {
    std::shared_ptr<di::Container> container;
    static ProjectContext& Current();
};

}  // namespace vexo::core
