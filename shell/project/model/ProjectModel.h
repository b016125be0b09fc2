/*
 * Gives read access to the shared project settings and to a default book name fixed at
 * construction.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Prefab.h"

namespace vexo::project::model {

// The editor-authored project settings and the default book name.
class ProjectModel {
public:
    struct Settings {
        std::string productNumber = "QL508";
        std::string defaultBookName;
        bool useInGameDebugConsole = false;
        engine::Prefab inGameDebugConsolePrefab;
    };

    // The settings must not be null: the getters that read them dereference the pointer unchecked.
    explicit ProjectModel(std::shared_ptr<Settings> settings);

    const std::string& DefaultBookName() const { return _defaultBookName; }
    const std::string& ProductNumber() const { return _settings->productNumber; }
    bool UseInGameDebugConsole() const { return _settings->useInGameDebugConsole; }
    const engine::Prefab& GetInGameDebugConsolePrefab() const { return _settings->inGameDebugConsolePrefab; }
    const Settings& GetSettings() const { return *_settings; }

private:
    std::shared_ptr<Settings> _settings;
    // The translation of "app/name" found by the constructor, not the settings' defaultBookName.
    std::string _defaultBookName;
};

}  // namespace vexo::project::model
