#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ObjectPath.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "support/AppHarness.h"

// Helpers for tests that drive the whole app into a scene and look inside it.
namespace scene_test {

using testing_support::AppHarness;

inline engine::SceneObject& Find(AppHarness& app, const std::string& path) {
    std::string why;
    auto* object = app::ResolvePath(app.Engine(), path, why);
    if (!object) throw std::logic_error(path + ": " + why);
    return *object;
}

template <typename T>
T& Get(AppHarness& app, const std::string& path) {
    auto* component = Find(app, path).GetComponent<T>();
    if (!component) throw std::logic_error(path + " carries no such component");
    return *component;
}

template <typename T>
std::shared_ptr<T> Project() {
    return vexo::core::ProjectContext::Current().container->Resolve<T>();
}

// What the scene's container holds (its presenters, models, settings).
template <typename T>
std::shared_ptr<T> InScene(AppHarness& app, const std::string& scene) {
    return Get<vexo::core::SceneContext>(app, scene + "/SceneContext").Container().Resolve<T>();
}

// From a boot or a restart to the home scene, through the start scene's hint (which loads the
// pages' pictures and recordings).
inline void ReachHome(AppHarness& app) {
    app.Engine().StepUntil([&app] { return app.Engine().Scenes().GetSceneByName("Start") != nullptr; }, 1200);
    app.Run("wait 1");
    app.Run("tap Popups/ArHint/Buttons/Ok");
    app.Run("wait 3");
    if (!app.Engine().Scenes().GetSceneByName("Home")) throw std::logic_error("the app did not reach home");
}

// Changes to `scene` from the console and waits until its presenters run.
inline void Open(AppHarness& app, const std::string& scene) {
    app.Run("scene " + scene);
    app.Run("wait 2");
    if (!app.Engine().Scenes().GetSceneByName(scene)) throw std::logic_error("the app did not open " + scene);
}

// A sine clip of `seconds` at 44.1 kHz, named `name`.
inline std::shared_ptr<engine::AudioClip> ToneClip(const std::string& name, double seconds, double hz = 440) {
    constexpr int rate = 44100;
    const int frames = static_cast<int>(std::lround(seconds * rate));
    auto clip = engine::AudioClip::Create(name, frames, 1, rate);
    std::vector<float> data(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        data[static_cast<std::size_t>(i)] =
            static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * hz * i / rate));
    clip->SetData(data, 0);
    return clip;
}

// Gives every page but those in `except` a recording in the page model, as the record scene does.
inline void RecordPages(int pages, const std::vector<int>& except = {}) {
    auto model = Project<vexo::project::model::PageModel>();
    for (int page = 1; page <= pages; ++page) {
        bool skip = false;
        for (int e : except) skip = skip || e == page;
        if (!skip) model->SetRecord(page, ToneClip("own-" + std::to_string(page), 0.5, 300 + page));
    }
}

}  // namespace scene_test
