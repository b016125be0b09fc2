#pragma once

#include "engine/Transform.h"

namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

// The device's screen in pixels, origin at the bottom left.
class Screen {
public:
    Screen(int width, int height)
        : _width(width), _height(height), _safeArea{0, 0, float(width), float(height)} {}
    int Width() const { return _width; }
    int Height() const { return _height; }
    Rect SafeArea() const { return _safeArea; }
    void SetSafeArea(Rect r) { _safeArea = r; }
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
};

}  // namespace engine
