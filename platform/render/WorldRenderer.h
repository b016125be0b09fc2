#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace render {

class Framebuffer;
class GlTarget;
struct DrawItem;

// Draws the world of one engine through OpenGL ES 3: every enabled camera draws the enabled
// renderers on the layers of its culling mask, as textured triangles with a depth test where its
// target has a depth buffer (opaque queues in order, then the transparent ones back to front,
// blended), into its target texture or onto the screen.
//
// Nothing is drawn ahead of need. A render texture is drawn, by the cameras that target it, the
// first time in a frame that it is read back or that a surface being drawn shows it; later reads
// in the same frame see that drawing. The screen's cameras draw when the screen is drawn (see
// render::Screen). The GL context is made on the first draw, so a run that draws nothing makes
// none. Where no context can be made (no EGL, no driver), that first draw logs one error line
// naming the cause, and from then on nothing is drawn: reads give transparent black and the
// screen keeps what its other passes draw.
class WorldRenderer {
public:
    // The renderer of `engine` (one of its statics).
    static WorldRenderer& Of(engine::Engine& engine);

    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Whether the GL context has been made.
    bool HasContext() const;
    // False once making the context has failed.
    bool Available() const { return _failure.empty(); }
    // Why it failed (empty while it has not).
    const std::string& Failure() const { return _failure; }
    // The driver's name, once the context is made.
    std::string DriverName() const;

    // Draws the cameras without a target texture over `picture` (rows from the bottom, the
    // screen's size), in their order. Without such a camera, `picture` is left as it is.
    void DrawScreen(Framebuffer& picture);
    // Draws `texture` by its cameras unless it was drawn in this frame already.
    void Refresh(engine::RenderTexture& texture);
    // Copies this frame's drawing of `source` (see above) from `rect` (pixels, origin at the
    // bottom left, clipped to the source) into `target` at (destX, destY), clipped to the target,
    // in the target's format (RGB24 drops alpha). Raises what the texture raises when its pixels
    // may not be written.
    void ReadPixels(engine::RenderTexture& source, engine::Texture2D& target, engine::Rect rect, int destX,
                    int destY);

    // How many times a camera has drawn (for checking that drawing stays lazy).
    int CameraDrawCount() const { return _cameraDraws; }
    // How many surfaces were drawn as a copy of the render texture they show (see DrawCamera).
    int PixelCopyCount() const { return _pixelCopies; }

private:
    struct Gl;

    // The GL state, made on first use; null once that failed.
    Gl* Context();
    // Draws `camera` into `target`; `own` is the render texture behind `target`, if any.
    //
    // An opaque, untinted surface that shows a render texture pixel for pixel (see
    // FindPixelCopy), drawn where nothing lies in its way yet, is copied from that texture's
    // picture rather than drawn texel by texel: the same pixels at a fraction of the cost (the
    // camera video behind the AR world, on a screen of the video's size). Its depth is drawn as
    // usual.
    void DrawCamera(const engine::Camera& camera, GlTarget& target, const engine::RenderTexture* own);
    // Copies the pixels `item` shows from `source` into `target` where FindPixelCopy finds it
    // covers them one for one; false, with nothing done, where it does not.
    bool CopyPixels(const DrawItem& item, const glm::mat4& matrix, glm::ivec4 viewport,
                    const GlTarget& source, const GlTarget& target);
    long Frame() const;

    engine::Engine* _engine = nullptr;
    std::unique_ptr<Gl> _gl;
    std::string _failure;
    int _cameraDraws = 0;
    int _pixelCopies = 0;
};

}  // namespace render
