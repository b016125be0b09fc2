#pragma once

#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/Component.h"
#include "tasks/Task.h"

namespace vexo::Project {

// Copies the AR data sets out of the app's read-only assets into the persistent data folder,
// where the AR engine loads them on Android. Every start copies again, replacing older copies.
class ObbExtractor : public engine::Component {
public:
    // The sub-folder of both the read-only assets and the persistent data folder.
    static constexpr const char* Folder = "ArData";

    ObbExtractor(engine::SceneObject& owner, std::vector<std::string> dataSets_)
        : Component(owner), dataSets(std::move(dataSets_)) {}

    // Set by the scene assembly: the data-set names, without extension.
    std::vector<std::string> dataSets;

    // For each data set in order, its ".dat" then its ".xml" file.
    std::vector<std::string> FileNames() const;
    // Copies every listed file, one file per frame. A file that cannot be read or written ends
    // the copy with an error (std::runtime_error naming the file).
    tasks::Task<void> Extract();

private:
    static tasks::Task<base::Bytes> ReadSource(std::string path);
};

}  // namespace vexo::Project
