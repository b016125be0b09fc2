#pragma once

#include <memory>
#include <vector>

#include "tracking/DataSet.h"

namespace tracking {

class ArEngine;

// The AR engine's one tracker, which follows the image targets of its active data sets (the game
// calls it the object tracker). While it runs and the AR camera is on, each frame derives the
// targets' statuses and poses from what the camera films. Stopping it reports every target that
// was not lost as lost (no pose), at once; starting it finds the targets in view on the next
// frame.
class ImageTracker {
public:
    explicit ImageTracker(ArEngine& engine) : _engine(engine) {}
    ImageTracker(const ImageTracker&) = delete;
    ImageTracker& operator=(const ImageTracker&) = delete;

    // An empty data set, kept by the tracker until a later call finds every one of its targets'
    // objects gone (the scene that loaded it was unloaded); such data sets are dropped then.
    DataSet& CreateDataSet();
    // False when the data set is not loaded or is active already.
    bool ActivateDataSet(DataSet& dataSet);
    // Active data sets in activation order.
    std::vector<DataSet*> ActiveDataSets() const { return _active; }

    // False (not started) before the AR engine is initialised.
    bool Start();
    void Stop();
    bool IsActive() const { return _running; }
    // The frame in which it last started; it tracks from the next one.
    long StartFrame() const { return _startFrame; }

private:
    ArEngine& _engine;
    std::vector<std::unique_ptr<DataSet>> _dataSets;
    std::vector<DataSet*> _active;
    bool _running = false;
    long _startFrame = 0;
};

}  // namespace tracking
