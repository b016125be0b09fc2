#include "app/TreePrinter.h"
#include "engine/Engine.h"

#include <string>

namespace app {

void PrintTree(std::ostream& out, engine::SceneObject& object, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name() << ' '
        << (object.ActiveInHierarchy() ? "active" : "inactive");
    for (auto* c : object.Components()) {
        const std::string state = c->DebugState();
        if (!state.empty()) out << ' ' << state;
    }
    out << '\n';
    for (auto* child : object.Children()) PrintTree(out, *child, depth + 1);
}

void PrintScene(std::ostream& out, engine::Scene& scene) {
    out << scene.Name() << " (scene)\n";
    for (auto* root : scene.RootObjects()) PrintTree(out, *root, 1);
}

void PrintWholeTree(std::ostream& out, engine::Engine& engine) {
    for (auto* scene : engine.Scenes().LoadedScenes()) PrintScene(out, *scene);
    for (auto* root : engine.Scenes().PersistentScene().RootObjects()) PrintTree(out, *root, 0);
    out.flush();
}

}  // namespace app
