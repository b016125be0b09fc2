#include "tracking/ImageTracker.h"

#include "engine/Engine.h"
#include "tracking/ArEngine.h"

namespace tracking {

DataSet& ImageTracker::CreateDataSet() {
    _dataSets.push_back(std::make_unique<DataSet>(_engine));
    return *_dataSets.back();
}

bool ImageTracker::ActivateDataSet(DataSet& dataSet) {
    if (!dataSet.IsLoaded() || dataSet.IsActive()) return false;
    dataSet._active = true;
    _active.push_back(&dataSet);
    return true;
}

bool ImageTracker::Start() {
    if (!_engine.IsInitialized()) return false;
    if (_running) return true;
    _running = true;
    _startFrame = _engine.Owner().GetTime().frameCount();
    return true;
}

void ImageTracker::Stop() {
    if (!_running) return;
    _running = false;
    _engine.ReportAllLost();
}

}  // namespace tracking
