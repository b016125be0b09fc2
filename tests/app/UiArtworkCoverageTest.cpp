#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "render/UiArtwork.h"
#include "scenes/game/view/component/wheel/WheelFlash.h"
#include "scenes/show/view/MatchGameView.h"
#include "support/AppHarness.h"
#include "support/TestEngine.h"
#include "ui/Image.h"
#include "ui/PopupDatabase.h"
#include "ui/UIPopup.h"

using testing_support::AppHarness;

namespace {

// The picture names an object tree shows without pixels of their own, and those its components
// switch to later (the rim marquee's frames, the match game hero's moods).
void CollectNames(const engine::SceneObject& object, std::set<std::string>& names) {
    for (const auto* image : object.GetComponents<ui::Image>()) {
        const auto& sprite = image->Sprite();
        const bool pixels = sprite && sprite->IsAlive() && sprite->Texture();
        if (!pixels && !image->SpriteName().empty()) names.insert(image->SpriteName());
    }
    for (const auto* flash : object.GetComponents<vexo::scene::game::view::component::wheel::WheelFlash>())
        names.insert(flash->sprites.begin(), flash->sprites.end());
    for (const auto* match : object.GetComponents<vexo::scene::show::view::MatchGameView>())
        names.insert(match->pomkinSprites.begin(), match->pomkinSprites.end());
    for (const auto* child : object.Children()) CollectNames(*child, names);
}

void CollectLoaded(engine::Engine& engine, std::set<std::string>& names) {
    auto scenes = engine.Scenes().LoadedScenes();
    scenes.push_back(&engine.Scenes().PersistentScene());
    for (const auto* scene : scenes)
        for (const auto* root : scene->RootObjects()) CollectNames(*root, names);
}

// Sprite names in settings: every string under the keys that name pictures, at any depth.
void CollectSettings(const nlohmann::json& j, std::set<std::string>& names, bool picture = false) {
    if (j.is_string() && picture) names.insert(j.get<std::string>());
    if (j.is_array())
        for (const auto& item : j) CollectSettings(item, names, picture);
    if (j.is_object())
        for (const auto& [key, value] : j.items())
            CollectSettings(value, names, key == "cardBack" || key == "groupA" || key == "groupB");
}

}  // namespace

// Every picture the app shows by name has artwork: the scenes' trees as assembled (inactive parts
// too), every popup template, the settings' card pictures and the localised picture terms (model
// labels, page texts) of both languages. A new name without a PNG in assets/ui fails here.
TEST(UiArtworkCoverage, EveryPictureNameHasArtwork) {
    AppHarness app;
    std::set<std::string> names;
    app.Run("wait 5");
    CollectLoaded(app.Engine(), names);
    for (const char* scene : {"Home", "Read", "Record", "Game", "Show", "Cloud", "Locked"}) {
        app.Run(std::string("scene ") + scene);
        app.Run("wait 4");
        CollectLoaded(app.Engine(), names);
    }
    auto& popups = ui::PopupDatabase::Instance();
    for (const auto& name : popups.TemplateNames()) {
        auto& root = app.Engine().CreateObject("Probe-" + name);
        auto& popup = root.AddComponent<ui::UIPopup>();
        (*popups.Find(name))(root, popup);
        CollectNames(root, names);
    }
    const std::filesystem::path assets = testing_support::TestEngine::AssetsPath();
    for (const auto& file : std::filesystem::directory_iterator(assets / "settings")) {
        const auto text = base::Files::ReadAllText(file.path());
        ASSERT_TRUE(text) << file.path();
        CollectSettings(nlohmann::json::parse(*text), names);
    }
    const std::regex pictureTerm("[a-z0-9]+(-[a-z0-9]+)+");
    for (const auto& file : std::filesystem::directory_iterator(assets / "localization")) {
        const auto text = base::Files::ReadAllText(file.path());
        ASSERT_TRUE(text) << file.path();
        const nlohmann::json terms = nlohmann::json::parse(*text);
        for (const auto& [term, value] : terms.items())
            if (value.is_string() && std::regex_match(value.get<std::string>(), pictureTerm))
                names.insert(value.get<std::string>());
    }

    // The collection sees the kinds of names it is meant to.
    for (const char* expected :
         {"button", "countdown-3", "game-marquee-3", "game-card-back", "game-card-cat-word",
          "match-pomkin-wrong", "show-label-card-1-tw", "text-page-5-cn", "toggle-on"})
        EXPECT_TRUE(names.contains(expected)) << expected;
    const std::filesystem::path folder = assets / render::UiArtwork::Folder;
    for (const auto& name : names)
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ".png"))) << "no artwork for " << name;
}
