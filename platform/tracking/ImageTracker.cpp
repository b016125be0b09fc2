#include "tracking/ImageTracker.h"

#include "engine/Engine.h"
#include "tracking/ArEngine.h"

namespace tracking {

DataSet& ImageTracker::CreateDataSet() {
    // Each visit of an AR scene loads its data sets afresh; those whose targets went with an
    // earlier scene are dropped here, so the visits leave nothing behind.
    std::erase_if(_active, [](const DataSet* set) { return set->IsSpent(); });
    std::erase_if(_dataSets, [](const std::unique_ptr<DataSet>& set) { return set->IsSpent(); });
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
