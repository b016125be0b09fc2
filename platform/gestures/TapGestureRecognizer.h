#pragma once

#include "gestures/GestureRecognizer.h"

namespace gestures {

// A tap, or a run of taps: each press must be released within ThresholdSeconds without any of
// its touches moving more than ThresholdUnits, and each press of a run must begin within
// SequentialTapThresholdSeconds of the previous release. The NumberOfTapsRequired-th tap of a run
// ends the gesture (Ended, focus at the last tap); a press that cannot be a tap publishes Failed
// and starts the count afresh.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr float kDefaultThresholdUnits = 0.3f;
    static constexpr double kDefaultThresholdSeconds = 0.35;
    static constexpr double kDefaultSequentialTapThresholdSeconds = 0.4;

    TapGestureRecognizer() : GestureRecognizer(1, 10, kDefaultThresholdUnits) {}

    int NumberOfTapsRequired() const { return _tapsRequired; }
    void SetNumberOfTapsRequired(int taps) { _tapsRequired = taps; }
    double ThresholdSeconds() const { return _thresholdSeconds; }
    void SetThresholdSeconds(double seconds) { _thresholdSeconds = seconds; }
    double SequentialTapThresholdSeconds() const { return _sequentialSeconds; }
    void SetSequentialTapThresholdSeconds(double seconds) { _sequentialSeconds = seconds; }
    // The taps counted so far in the current run.
    int TapCount() const { return _taps; }

protected:
    void OnFrame(const TouchFrame& frame) override;
    void OnReset() override;

private:
    int _tapsRequired = 1;
    double _thresholdSeconds = kDefaultThresholdSeconds;
    double _sequentialSeconds = kDefaultSequentialTapThresholdSeconds;
    int _taps = 0;
    double _lastTapEnd = 0;
    double _pressStart = 0;
    int _pressTouches = 0;
    bool _pressInvalid = false;
};

}  // namespace gestures
