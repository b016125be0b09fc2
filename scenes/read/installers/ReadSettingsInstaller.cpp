/*
 * Turns the narration settings file into clip lists and binds them for ReadModel. InstallBindings
 * calls Load, which reads the asset and calls LoadClips once per language. The clips are made
 * while the bindings are installed, not when a page is first read.
 */
#include "scenes/read/installers/ReadSettingsInstaller.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "shell/project/so/SettingsAsset.h"
#include "ui/SoundClipFactory.h"

namespace {

using Settings = vexo::scene::read::model::ReadModel::Settings;
using Clip = vexo::scene::read::model::ReadModel::Clip;

std::vector<Clip> LoadClips(const std::filesystem::path& assetsPath, const nlohmann::json& asset,
                            const char* field, const char* prefix) {
    const auto files =
        vexo::project::so::Field<std::vector<std::string>>(asset, ReadSettingsInstaller::AssetName, field);
    std::vector<Clip> clips;
    clips.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        ui::SoundEntry entry;
        // Names count from 1 like the pages: files[0] with the prefix "chinese" gives
        // "chinese-page-1".
        entry.name = fmt::format("{0}-page-{1}", prefix, i + 1);
        entry.file = assetsPath / files[i];
        std::string why;
        Clip clip = ui::SoundClipFactory::Make(entry, why);
        if (!clip) base::Log::Error(fmt::format("settings/read.json: {0}[{1}]: {2}", field, i, why));
        // A failed clip is kept as null so that the later ones stay with their pages: if the
        // second of three files fails, the list is clip, null, clip, and page 3 still finds its
        // own at index 2.
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

std::shared_ptr<Settings> ReadSettingsInstaller::Load(const std::filesystem::path& assetsPath) {
    // Made before the try, so that a settings error still leaves an object to bind.
    auto settings = std::make_shared<Settings>();
    try {
        const auto asset = vexo::project::so::LoadSettingsAsset(assetsPath, AssetName);
        settings->chineseClips = LoadClips(assetsPath, asset, "chineseClips", "chinese");
        settings->englishClips = LoadClips(assetsPath, asset, "englishClips", "english");
    } catch (const vexo::project::so::SettingsError& e) {
        base::Log::Error(std::string(e.what()) + "; the book is read without narration");
    }
    return settings;
}

void ReadSettingsInstaller::InstallBindings(di::Container& container) {
    const auto readModelSettings = Load(engine::Application::Current().StreamingAssetsPath());
    container.BindInstance<Settings>(readModelSettings);
}
