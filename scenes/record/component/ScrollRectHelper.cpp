/*
 * Works out the normalised scroll position that brings a target to the middle of the viewport, and
 * tweens the scroll view there. Both centres go through world space into the scroll view's own
 * space, so they can be compared whatever their parents and pivots.
 */
#include "scenes/record/component/ScrollRectHelper.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "tween/Tweening.h"

namespace vexo::scene::record::component {

glm::vec3 ScrollRectHelper::WorldCenter(const engine::Transform& rect) {
    const glm::vec2 size = rect.SizeDelta();
    const glm::vec2 pivot = rect.Pivot();
    // With pivot x 0 and width 96 the centre lies 48 right of the position; pivot 0.5 adds
    // nothing.
    const glm::vec3 local =
        rect.LocalPosition() + glm::vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
    const engine::Transform* parent = rect.Parent();
    return parent ? parent->TransformPoint(local) : local;
}

glm::vec2 ScrollRectHelper::CenteredPosition(const ui::ScrollRect& scrollRect,
                                             const engine::Transform& target) {
    const engine::Transform& own = scrollRect.GetTransform();
    const engine::Transform& viewport = scrollRect.Viewport().GetTransform();
    const glm::vec3 t = own.InverseTransformPoint(WorldCenter(target));
    const glm::vec3 v = own.InverseTransformPoint(WorldCenter(viewport));
    const glm::vec2 d{v.x - t.x, v.y - t.y};
    const glm::vec2 current = scrollRect.NormalizedPosition();
    glm::vec2 goal = current;
    const auto* content = scrollRect.Content();
    if (!content) return goal;
    // The distance the content can travel. With 1092 in a viewport of 892 it is 200; a target 50
    // right of the middle gives d = -50 and raises the position by 0.25. An axis without room
    // keeps its position, which avoids dividing by zero.
    const glm::vec2 room = content->GetTransform().SizeDelta() - viewport.SizeDelta();
    for (int axis = 0; axis < 2; ++axis)
        if (room[axis] != 0) goal[axis] = std::clamp(current[axis] - d[axis] / room[axis], 0.0f, 1.0f);
    return goal;
}

void ScrollRectHelper::CenterTarget(ui::ScrollRect& scrollRect, const engine::Transform& target,
                                    float duration) {
    const glm::vec2 goal = CenteredPosition(scrollRect, target);
    // An earlier scroll still running would write the same position, so it is ended first.
    tween::KillTweensOf(scrollRect);
    engine::Ref<ui::ScrollRect> ref(scrollRect);
    tween::To<glm::vec2>([ref] { return ref ? ref->NormalizedPosition() : glm::vec2(0); },
                         [ref](glm::vec2 p) {
                             if (auto* s = ref.Get()) s->SetNormalizedPosition(p);
                         },
                         goal, duration)
        .SetTarget(scrollRect);
}

}  // namespace vexo::scene::record::component
