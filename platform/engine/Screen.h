#pragma once

#include "engine/Transform.h"

namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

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
    ScreenOrientation Orientation() const {
        return _width >= _height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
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
};

}  // namespace engine
