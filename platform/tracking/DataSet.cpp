/*
 * Turns a data set on the disk into tracked scene objects. Load does all that it can refuse before
 * it stores the contents and marks the set loaded, so after a refusal it can be called again. The
 * objects belong to their scene; the set keeps only references, which Trackables and IsSpent test
 * each time.
 */
#include "tracking/DataSet.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/ImageTarget.h"
#include "tracking/PrintedBook.h"

namespace tracking {

bool DataSet::Load(const std::string& path, StorageType storage) {
    auto fail = [&path](const std::string& why) {
        base::Log::Trace("tracking: data set '" + path + "' not loaded: " + why);
        return false;
    };
    if (_loaded) return fail("this data set is loaded already");
    std::filesystem::path xml;
    if (storage == StorageType::Absolute) {
        xml = path;
        if (!xml.is_absolute() || xml.extension() != ".xml")
            return fail("not an absolute path of an XML file");
    } else {
        if (path.empty()) return fail("no name");
        // The name "Book" gives ArData/Book.xml below the streaming assets.
        xml = _engine.Owner().App().StreamingAssetsPath() / "ArData" / (path + ".xml");
    }
    std::string error;
    auto contents = ReadDataSetFiles(xml, error);
    if (!contents) return fail(error);
    _contents = std::move(*contents);
    _loaded = true;

    engine::Engine& owner = _engine.Owner();
    const ArCamera* camera = _engine.Camera();
    const PrintedBook& book = PrintedBook::Of(owner.GetDevice());
    // Objects are made in the files' order, which Trackables keeps. Disabled targets get an object
    // too, with the component switched off.
    for (const TargetSpec& spec : _contents.targets) {
        engine::SceneObject& object = camera ? camera->GameObject().GetScene().CreateRoot(kTargetObjectName)
                                             : owner.CreateObject(kTargetObjectName);
        auto& target = object.AddComponent<ImageTarget>(spec, _contents.name);
        target.SetEnabled(spec.enabled);
        if (const auto* forced = book.ForcedStatus(spec.name)) target._forcedSeen = forced->generation;
        _trackables.emplace_back(target);
    }
    return true;
}

std::vector<ImageTarget*> DataSet::Trackables() const {
    std::vector<ImageTarget*> out;
    for (const auto& ref : _trackables)
        if (auto* t = ref.Get()) out.push_back(t);
    return out;
}

// A set not loaded, or loaded without targets, is not spent; one surviving target is enough to
// keep it in use.
bool DataSet::IsSpent() const {
    if (!_loaded || _trackables.empty()) return false;
    for (const auto& ref : _trackables)
        if (ref) return false;
    return true;
}

}  // namespace tracking
