#pragma once

#include <string>

#include "engine/Component.h"

namespace ui {

// Marks the root of a UI tree. The event system searches enabled root canvases for pointer
// targets, higher sorting orders first; a canvas under another canvas belongs to the outer one.
class Canvas : public engine::Component {
public:
    explicit Canvas(engine::SceneObject& owner, int sortingOrder = 0);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    std::string DebugState() const override {
        return Enabled() ? "canvas enabled=True" : "canvas enabled=False";
    }
    // Makes the canvas cover the current screen: size of the screen, pivot and position at 0,0.
    void FitToScreen();

    // The outermost canvas at or above `object`, or nullptr.
    static Canvas* RootCanvasOf(const engine::SceneObject& object);

private:
    int _sortingOrder;
};

}  // namespace ui
