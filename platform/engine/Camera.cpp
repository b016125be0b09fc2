/*
 * Maps points between world, viewport (0 to 1 across the camera's rectangle) and screen pixels,
 * and builds picking rays. Conversions in both directions rest on the same view and projection
 * matrices and on PixelRect, and these are worked out afresh on each call, so a changed transform
 * or target takes effect at once. The third coordinate of viewport and screen points is the
 * distance ahead of the camera, not a depth buffer value.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

Camera::Camera(SceneObject& owner) : Component(owner) {
    ComponentRegistry<Camera>::Current().Add(*this);
}

glm::ivec2 Camera::TargetSize() const {
    // A destroyed target texture falls back to the screen's size.
    if (_targetTexture && _targetTexture->IsAlive())
        return {_targetTexture->Width(), _targetTexture->Height()};
    const engine::Screen& screen = Engine::Current().GetScreen();
    return {screen.Width(), screen.Height()};
}

Rect Camera::PixelRect() const {
    const glm::vec2 size = TargetSize();
    // The normalised rectangle, clipped to the target.
    const float x0 = std::clamp(_rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(_rect.y, 0.0f, 1.0f);
    // The edges are clamped, not the width: x 0.75 with width 0.5 on an 800 pixel target gives 600
    // to 800, so 200 pixels.
    const float x1 = std::clamp(_rect.x + _rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(_rect.y + _rect.height, 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

float Camera::Aspect() const {
    if (_aspect > 0) return _aspect;
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Built from position and rotation alone, so the object's scale does not affect the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    // The camera looks along its +z, while glm's projections look down -z, hence the flip: a point
    // 5 ahead gets eye z -5.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // The orthographic size is half the height: size 5 at aspect 2 shows 20 by 10 units.
    if (_orthographic)
        return glm::ortho(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                          _orthographicSize, _near, _far);
    return glm::perspective(glm::radians(_fieldOfView), aspect, _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 eye = WorldToCameraMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    // A point on the camera's plane has no projection; it goes to infinity as a device's would.
    const float w = clip.w != 0 ? clip.w : 1e-20f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const Rect r = PixelRect();
    // An empty rectangle gives 0 instead of dividing by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // The point at eye depth -z whose projection is the viewport point.
    const glm::mat4 projection = ProjectionMatrix();
    // Projecting a point on the camera's axis turns the distance into the normalised depth that
    // the inverse matrix expects; x and y have no influence on it.
    const glm::vec4 depthClip = projection * glm::vec4(0, 0, -viewport.z, 1);
    const float ndcZ = depthClip.w != 0 ? depthClip.z / depthClip.w : 0;
    const glm::vec4 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1, ndcZ, 1);
    const glm::vec4 world = glm::inverse(projection * WorldToCameraMatrix()) * ndc;
    return glm::vec3(world) / world.w;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    // The ray starts on the near plane, not at the camera, which also gives parallel rays in an
    // orthographic view.
    const glm::vec3 from = ViewportToWorldPoint({viewport, _near});
    const glm::vec3 to = ViewportToWorldPoint({viewport, _far});
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0})));
}

float Camera::HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect) {
    // The aspect scales the tangent, not the angle: 90 degrees across at aspect 2 gives about
    // 53.13 down, not 45.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalDegrees) / 2) / aspect));
}

float Camera::VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(verticalDegrees) / 2) * aspect));
}

std::vector<Camera*> Camera::AllCameras() {
    // This is a local copy, so filtering and sorting leave the registry's own order alone.
    std::vector<Camera*> cameras = ComponentRegistry<Camera>::Current().All();
    std::erase_if(cameras, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
    // Lowest depth comes first, and the stable sort keeps cameras of equal depth in registry
    // order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

Camera* Camera::Main() {
    // The first match in registry order wins, whatever its depth.
    for (Camera* c : ComponentRegistry<Camera>::Current().All())
        if (c->IsActiveAndEnabled() && c->GameObject().CompareTag(MainCameraTag)) return c;
    return nullptr;
}

}  // namespace engine
