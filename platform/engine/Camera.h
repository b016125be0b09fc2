#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/RenderTexture.h"
#include "engine/Transform.h"

namespace engine {

// What a camera clears before it draws: the background colour and depth (Skybox draws no sky
// here: it clears as SolidColor does), the depth only, or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world drawn into its target texture, or onto the screen without one.
//
// Its view looks along its object's forward axis (+z) with its up axis (+y) up; the object's
// scale is ignored. Perspective cameras have a vertical field of view in degrees, orthographic
// ones a size (half the height they see, in world units); both see from the near to the far
// plane. The aspect is that of its pixel rectangle unless set.
//
// Coordinates: viewport points run from (0, 0) at the bottom left to (1, 1) at the top right of
// the camera's rectangle; screen points are pixels of the target (the screen, or the target
// texture), origin at the bottom left. The z of a viewport or screen point is the distance in
// world units in front of the camera along its view axis (negative behind it).
//
// Cameras draw in ascending depth (equal depths: in the order they were made) the renderers on
// the layers of their culling mask (see LayerMask), clearing first as their clear flags say.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    explicit Camera(SceneObject& owner);

    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    // Back to the pixel rectangle's aspect.
    void ResetAspect() { _aspect = 0; }

    // The part of the target the camera draws, normalised ((0, 0, 1, 1): all of it).
    Rect ViewportRect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    glm::vec4 BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(glm::vec4 color) { _backgroundColor = color; }
    // Null: the camera draws onto the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // The size of the target in pixels (the engine's screen without a target texture).
    glm::ivec2 TargetSize() const;
    // The camera's rectangle on its target in pixels.
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }

    // World to the camera's space (looking down its -z, as OpenGL's eye space).
    glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space (OpenGL's, depth from -1 to 1).
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The world point seen at the viewport's (x, y) at distance z in front of the camera.
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // The ray from the near plane through the point (as far as the far plane reaches).
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // Field-of-view conversions (degrees) for a given aspect.
    static float HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect);
    static float VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect);

    // The first enabled camera on an active object tagged MainCameraTag (in making order), or null.
    static Camera* Main();
    // The enabled cameras on active objects, in drawing order (ascending depth, then making order).
    static std::vector<Camera*> AllCameras();

private:
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _aspect = 0;
    Rect _rect{0, 0, 1, 1};
    float _depth = 0;
    int _cullingMask = ~0;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    glm::vec4 _backgroundColor{0.192f, 0.302f, 0.475f, 0};
    std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace engine
