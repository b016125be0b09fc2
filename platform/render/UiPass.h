#pragma once

#include <optional>

#include "engine/Transform.h"
#include "render/RenderPass.h"

namespace engine {
class SceneObject;
}

namespace render {

// Draws the screen-space UI: the images of every enabled root canvas of the loaded scenes and
// the persistent scene, in the reverse of the order the pointer's hit test finds them. Canvases
// go from the lowest sorting order up (equal orders: the earlier in the hierarchy first) and the
// popups' root comes last; within a tree a parent is drawn before its children and earlier
// children before later ones. Inactive objects and disabled images draw nothing; canvas groups
// multiply the alpha of everything under them, and a RectMask2D clips everything under it to its
// rectangle (nested masks to the overlap of theirs).
//
// An image shows its sprite tinted by its colour; an image that names its sprite without pixels
// shows the name's artwork (see UiArtwork), sliced where the artwork says so, or the name's
// stand-in colour with an outline when it has none; an image without a sprite or a name shows
// its colour alone. A fill amount below 1 shows that fraction of it from the left. A picture whose
// transform turns it (a spinning wheel, a dial's hand) is drawn turned; a flat colour fills the
// bounds of its turned rectangle. A text is drawn after
// the images of its object (see TextRasterizer).
class TextRasterizer;
class UiArtwork;

class UiPass : public RenderPass {
public:
    void Draw(engine::Engine& engine, Framebuffer& target) override;

private:
    static void DrawTree(const engine::SceneObject& object, float alpha, std::optional<engine::Rect> clip,
                         Framebuffer& target, TextRasterizer& texts, UiArtwork& artwork);
};

}  // namespace render
