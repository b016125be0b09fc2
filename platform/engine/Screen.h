#pragma once

#include <optional>

#include "engine/Transform.h"

namespace engine {

// How the device is held, with the engine's values.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The device's screen in pixels, origin at the bottom left, and its density.
class Screen {
public:
    // A phone's density: 1280 by 720 pixels are then about 4.6 inches across the diagonal.
    static constexpr float kDefaultDpi = 320;

    Screen(int width, int height)
        : _width(width), _height(height), _safeArea{0, 0, float(width), float(height)} {}
    int Width() const { return _width; }
    int Height() const { return _height; }
    Rect SafeArea() const { return _safeArea; }
    void SetSafeArea(Rect r) { _safeArea = r; }
    // Pixels per inch.
    float Dpi() const { return _dpi; }
    void SetDpi(float dpi) { _dpi = dpi; }
    // As set, or else LandscapeLeft for a screen at least as wide as high and Portrait otherwise.
    ScreenOrientation Orientation() const {
        if (_orientation) return *_orientation;
        return _width >= _height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    // The device turned (the size stays as set).
    void SetOrientation(ScreenOrientation orientation) { _orientation = orientation; }
    void SetSize(int w, int h) {
        _width = w;
        _height = h;
        _safeArea = {0, 0, float(w), float(h)};
    }
    static const Screen& Current();

private:
    int _width, _height;
    Rect _safeArea;
    float _dpi = kDefaultDpi;
    std::optional<ScreenOrientation> _orientation;
};

}  // namespace engine
