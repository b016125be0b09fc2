#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/EngineTypes.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "render/Framebuffer.h"
#include "render/RenderPass.h"

namespace render {

// The screen of one engine: a framebuffer of the engine's screen size and the passes that draw
// it: from the start the cameras' pass (the world through OpenGL ES, the AR camera's video
// background first, read back into the framebuffer; see WorldRenderer) and then the UI pass,
// drawn in software over that picture.
//
// Drawing costs something, so the screen is drawn only when a frame asks for it: RequestDraw
// marks the current frame, whose render phase then clears the framebuffer to the clear colour and
// runs the passes, so that end-of-frame work reads what the frame shows. ReadPixels and
// ReadScreen use that picture, drawing at once when the current frame has not been drawn.
class Screen {
public:
    using PassId = std::uint64_t;

    // The screen of `engine` (made and hooked into its frame loop on first use).
    static Screen& Of(engine::Engine& engine);

    // Made by Of through the engine's statics.
    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    glm::vec4 ClearColor() const { return _clearColor; }
    void SetClearColor(glm::vec4 color) { _clearColor = color; }

    // Adds a pass at `order` (see RenderPass); returns the id that removes it.
    PassId AddPass(int order, std::shared_ptr<RenderPass> pass);
    void RemovePass(PassId id);

    // Asks for the screen to be drawn in the render phase of this frame (of the next one when
    // that phase has already run).
    void RequestDraw() { _drawRequested = true; }
    bool DrawRequested() const { return _drawRequested; }
    // Draws now: resizes to the engine's screen, clears and runs the passes.
    void DrawNow();
    // How many times the screen was drawn.
    int DrawCount() const { return _drawCount; }

    // The last picture drawn.
    const Framebuffer& GetFramebuffer() const { return _framebuffer; }
    // Copies the current frame's picture (see above) from the rectangle `source` into `target`
    // at (destX, destY); see Framebuffer::CopyTo.
    void ReadPixels(engine::Texture2D& target, engine::Rect source, int destX, int destY);
    // Asks for this frame to be drawn and, at its end, hands a new RGB24 texture of the whole
    // screen without mipmaps, already applied, to `done`. The texture belongs to the caller.
    void ReadScreen(std::function<void(std::shared_ptr<engine::Texture2D>)> done);

private:
    struct Pass {
        PassId id;
        int order;
        std::shared_ptr<RenderPass> pass;
    };

    void Attach(engine::Engine& engine);
    void OnRenderPhase();

    engine::Engine* _engine = nullptr;
    glm::vec4 _clearColor{0, 0, 0, 1};
    std::vector<Pass> _passes;
    PassId _nextId = 1;
    bool _drawRequested = false;
    long _drawnFrame = -1;
    int _drawCount = 0;
    Framebuffer _framebuffer;
};

}  // namespace render
