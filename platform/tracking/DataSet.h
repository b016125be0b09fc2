#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "tracking/DataSetFile.h"

namespace tracking {

class ArEngine;
class ImageTarget;

// Where DataSet::Load looks: an absolute path of the XML file, or a data-set name in the
// app's read-only assets (ArData/<name>.xml).
enum class StorageType { Absolute, Assets };

// A data set of the image tracker (made by ImageTracker::CreateDataSet). Loading it reads its
// files and makes one scene object per target, named "New Game Object" and carrying the target's
// ImageTarget, in the AR camera's scene (the active one when there is no AR camera). The tracker
// follows its targets once it is activated.
class DataSet {
public:
    explicit DataSet(ArEngine& engine) : _engine(engine) {}
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // The name the engine gives a target's object.
    static constexpr const char* kTargetObjectName = "New Game Object";

    // False, with nothing made and the reason on the trace channel, when the files are missing,
    // unreadable, malformed or disagree, when an absolute path is not an absolute path of an
    // ".xml" file, or when this data set has been loaded already.
    bool Load(const std::string& path, StorageType storage);
    bool IsLoaded() const { return _loaded; }
    bool IsActive() const { return _active; }
    // The name the XML gives the data set.
    const std::string& Name() const { return _contents.name; }
    const std::vector<TargetSpec>& Targets() const { return _contents.targets; }
    // The targets' tracking components whose objects still exist, in the files' order.
    std::vector<ImageTarget*> Trackables() const;

private:
    friend class ImageTracker;
    // Loaded, with targets, and every target's object gone (its scene was unloaded): it tracks
    // nothing any more.
    bool IsSpent() const;

    ArEngine& _engine;
    bool _loaded = false;
    bool _active = false;
    DataSetContents _contents;
    std::vector<engine::Ref<ImageTarget>> _trackables;
};

}  // namespace tracking
