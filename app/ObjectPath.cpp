#include "app/ObjectPath.h"
#include "engine/Engine.h"

#include <climits>
#include <sstream>

#include "app/ParseNumber.h"
#include "app/SessionError.h"
#include "app/SessionLine.h"

namespace app {
namespace {

struct Step {
    std::string name;
    int index = 0;
};

bool ParseStep(const std::string& text, Step& step) {
    const auto open = text.find('[');
    if (open == std::string::npos) {
        step = {text, 0};
        return !text.empty();
    }
    if (text.back() != ']' || open == 0) return false;
    const std::string digits = text.substr(open + 1, text.size() - open - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto index = ParseNumber<int>(digits, 0, INT_MAX);
    if (!index) return false;
    step = {text.substr(0, open), *index};
    return true;
}

engine::SceneObject* Pick(const std::vector<engine::SceneObject*>& candidates, const Step& step) {
    int seen = 0;
    for (auto* o : candidates)
        if (o->Name() == step.name && seen++ == step.index) return o;
    return nullptr;
}

}  // namespace

std::vector<PathRoot> PathRoots(engine::Engine& engine) {
    std::vector<PathRoot> roots;
    for (auto* scene : engine.Scenes().LoadedScenes())
        roots.push_back({scene->Name(), scene->RootObjects(), true});
    for (auto* root : engine.Scenes().PersistentScene().RootObjects())
        roots.push_back({root->Name(), {root}, false});
    return roots;
}

engine::SceneObject* ResolvePath(engine::Engine& engine, const std::string& path, std::string& why) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string part; std::getline(ss, part, '/');) parts.push_back(part);
    if (parts.empty() || parts[0].empty()) {
        why = "an empty path";
        return nullptr;
    }
    const PathRoot* root = nullptr;
    const auto roots = PathRoots(engine);
    for (const auto& r : roots)
        if (r.name == parts[0]) {
            root = &r;
            break;
        }
    if (!root) {
        why = "no loaded scene or root is named '" + Printable(parts[0]) + "'";
        return nullptr;
    }
    engine::SceneObject* current = nullptr;
    std::vector<engine::SceneObject*> candidates =
        root->isScene ? root->objects : root->objects[0]->Children();
    if (!root->isScene) current = root->objects[0];
    std::string walked = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Step step;
        if (!ParseStep(parts[i], step)) {
            why = "'" + Printable(parts[i]) + "' is not a name or name[n]";
            return nullptr;
        }
        current = Pick(candidates, step);
        if (!current) {
            why = "'" + Printable(walked) + "' has no child '" + Printable(parts[i]) + "'";
            return nullptr;
        }
        walked += "/" + parts[i];
        candidates = current->Children();
    }
    if (!current) why = "'" + Printable(parts[0]) + "' is a scene, not an object";
    return current;
}

engine::SceneObject& ResolveLive(engine::Engine& engine, const std::string& path) {
    std::string why;
    auto* object = ResolvePath(engine, path, why);
    if (!object) throw SessionError("no live object at '" + Printable(path) + "': " + why);
    return *object;
}

}  // namespace app
