#pragma once

#include <filesystem>
#include <memory>

#include "scenes/read/model/ReadModel.h"

namespace di {
class Container;
}

// Binds the read scene's narration settings, read from settings/read.json among the assets:
// "chineseClips" and "englishClips", lists of MP3 or WAV files (relative to the assets folder),
// page 1's first. A settings file that is missing or malformed, and a clip that is missing or does
// not decode, are logged as errors; the scene then reads without those narrations.
class ReadSettingsInstaller {
public:
    static constexpr const char* AssetName = "read";

    static void InstallBindings(di::Container& container);
    static std::shared_ptr<vexo::scene::read::model::ReadModel::Settings> Load(
        const std::filesystem::path& assetsPath);
};
