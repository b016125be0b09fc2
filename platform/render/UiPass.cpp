#include "render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "render/Quad.h"
#include "render/Rasterizer2D.h"
#include "render/RawImageDraw.h"
#include "render/TextRasterizer.h"
#include "render/UiArtwork.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/PopupDatabase.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

namespace render {
namespace {

// The sort key of one canvas, read once while collecting so that the comparison in Draw needs no
// component lookups.
struct RootCanvas {
    const engine::SceneObject* object;
    bool popups;
    int sortingOrder;
    int hierarchyOrder;
};

// All three conditions count: an object of the same name in another scene, or below a parent, is
// sorted as an ordinary canvas.
bool IsPopupsRoot(const engine::SceneObject& object, const engine::Scene& persistent) {
    return object.Parent() == nullptr && &object.GetScene() == &persistent &&
           object.Name() == std::string_view(ui::PopupDatabase::RootName);
}

// Root canvases at or below `object` (a canvas found is not searched further), in hierarchy order.
void CollectCanvases(const engine::SceneObject& object, const engine::Scene& persistent,
                     std::vector<RootCanvas>& out) {
    // An inactive object hides its whole subtree, so canvases below it are not collected either.
    if (!object.ActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) {
        // The size of the list serves as a running number. The list is shared by all roots and
        // scenes, so the number also orders canvases of different scenes.
        out.push_back({&object, IsPopupsRoot(object, persistent), canvas->SortingOrder(),
                       static_cast<int>(out.size())});
        return;
    }
    for (const auto* child : object.Children()) CollectCanvases(*child, persistent, out);
}

// Several enabled groups on one object multiply: 0.5 and 0.5 give 0.25. Without any the result is
// 1.
float GroupAlpha(const engine::SceneObject& object) {
    float alpha = 1;
    for (const auto* g : object.GetComponents<ui::CanvasGroup>())
        if (g->Enabled()) alpha *= g->Alpha();
    return alpha;
}

// The nine parts of a sliced picture: the corners keep their size, the edges stretch along
// their side and the middle both ways. A border wider than half the rectangle shrinks to fit.
void DrawSliced(Framebuffer& target, Quad quad, const engine::Texture2D& texture, float border) {
    const engine::Rect r = quad.rect;
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    // Two limits apply in turn: source keeps the border within half the texture, drawn also within
    // half the rectangle. A border of 12 on a 64 x 64 texture in a rectangle 20 wide and 40 high
    // gives source 12 and drawn 10, so the 12 texture pixels are squeezed into 10 and the middle
    // column has no width.
    const float source = std::min({border, w / 2, h / 2});
    const float drawn = std::min({source, r.width / 2, r.height / 2});
    const float xs[4] = {r.x, r.x + drawn, r.x + r.width - drawn, r.x + r.width};
    const float ys[4] = {r.y, r.y + drawn, r.y + r.height - drawn, r.y + r.height};
    const float us[4] = {0, source, w - source, w};
    const float vs[4] = {0, source, h - source, h};
    quad.texture = &texture;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            quad.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            quad.source = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            // Parts without area are left out, such as the middle column when the corners meet.
            if (quad.rect.width > 0 && quad.rect.height > 0 && quad.source.width > 0 &&
                quad.source.height > 0)
                Rasterizer2D::Draw(target, quad);
        }
}

// A picture name without artwork: its own colour inside an outline of a darker shade, both
// tinted by the image's colour.
void DrawStandIn(Framebuffer& target, Quad quad, const std::string& name) {
    // Saved first, because the quad's colour is overwritten twice below.
    const glm::vec4 tint = quad.color;
    const engine::Rect r = quad.rect;
    quad.color = UiArtwork::StandInColor(name) * tint;
    Rasterizer2D::Draw(target, quad);
    // At most 3 wide, and thinner in a tiny rectangle so that opposite sides do not cross.
    const float line = std::min({3.0f, r.width / 2, r.height / 2});
    quad.color = UiArtwork::StandInOutline(name) * tint;
    // The left and right bars start and end one line short of the corners. The four bars therefore
    // do not overlap, and a translucent outline is not blended twice there.
    for (const engine::Rect side :
         {engine::Rect{r.x, r.y, r.width, line}, engine::Rect{r.x, r.y + r.height - line, r.width, line},
          engine::Rect{r.x, r.y + line, line, r.height - 2 * line},
          engine::Rect{r.x + r.width - line, r.y + line, line, r.height - 2 * line}}) {
        quad.rect = side;
        Rasterizer2D::Draw(target, quad);
    }
}

// Whether the transform turns or mirrors its rectangle on the screen (then its world rectangle
// is only the bounds of its corners).
bool Turned(const engine::Transform& transform) {
    // The matrix is indexed by column, then row: m[0][1] is how far the local x axis points along
    // y. A rotation makes it nonzero, a mirrored axis makes m[0][0] or m[1][1] negative. A half
    // turn leaves the off-diagonal terms near 0 and is caught by the signs.
    const glm::mat4 m = transform.LocalToWorldMatrix();
    constexpr float eps = 1e-4f;
    return std::fabs(m[0][1]) > eps || std::fabs(m[1][0]) > eps || m[0][0] < 0 || m[1][1] < 0;
}

// A textured quad turned as its transform turns it, the fill cutting it in its own space.
void DrawTurnedImage(Framebuffer& target, const Quad& quad, const engine::Transform& transform, float fill) {
    // The local rectangle is used because quad.rect holds only the bounds on the screen. Rectangle
    // and source shrink by the same factor, so a fill of 0.5 shows the left half of the texture at
    // its normal scale.
    engine::Rect local = transform.LocalRect();
    Quad turned = quad;
    if (fill < 1) {
        local.width *= fill;
        turned.source.width *= fill;
    }
    Rasterizer2D::DrawTurned(target, turned, transform.WorldToLocalMatrix(), local);
}

// A live sprite with a texture wins over a sprite name, and an image with neither falls through to
// the flat colour at the end. Each path treats the fill amount in its own way.
void DrawImage(const ui::Image& image, float alpha, const std::optional<engine::Rect>& clip,
               Framebuffer& target, UiArtwork& artwork) {
    Quad quad = GraphicQuad(image.GetTransform(), image.Color(), alpha, clip);
    const float fill = image.FillAmount();
    const engine::Transform& transform = image.GetTransform();
    if (const auto& sprite = image.Sprite(); sprite && sprite->IsAlive() && sprite->Texture()) {
        quad.texture = sprite->Texture().get();
        quad.source = sprite->Rect();
        if (Turned(transform)) {
            DrawTurnedImage(target, quad, transform, fill);
            return;
        }
    } else if (!image.SpriteName().empty()) {
        // An invisible image returns before Find, so it neither loads artwork nor causes the
        // warning about a missing picture.
        if (quad.color.a <= 0) return;
        const UiArtwork::Picture& picture = artwork.Find(image.SpriteName());
        if (picture.texture) {
            quad.texture = picture.texture.get();
            quad.source = {0, 0, static_cast<float>(picture.texture->Width()),
                           static_cast<float>(picture.texture->Height())};
        }
        if (picture.texture && Turned(transform)) {
            DrawTurnedImage(target, quad, transform, fill);
            return;
        }
        // Artwork keeps its place when partly filled: the fill cuts it from the right.
        if (fill < 1) {
            // The clip is narrowed and the quad keeps its full size, so a sliced picture keeps its
            // corners. A rectangle 200 wide with a fill of 0.25 is laid out at 200 and shows its
            // left 50.
            engine::Rect shown = quad.rect;
            shown.width *= fill;
            quad.clip = clip ? ui::RectMask2D::Intersect(*clip, shown) : shown;
        }
        if (!picture.texture) {
            DrawStandIn(target, quad, image.SpriteName());
        } else if (picture.border > 0) {
            DrawSliced(target, quad, *picture.texture, picture.border);
        } else {
            Rasterizer2D::Draw(target, quad);
        }
        return;
    }
    // Reached by unturned sprites and flat colours. Cutting the source along with the rectangle
    // keeps the sprite from being squeezed.
    if (fill < 1) {
        quad.rect.width *= fill;
        quad.source.width *= fill;
    }
    Rasterizer2D::Draw(target, quad);
}

}  // namespace

void UiPass::Draw(engine::Engine& engine, Framebuffer& target) {
    const engine::Scene& persistent = engine.Scenes().PersistentScene();
    std::vector<engine::Scene*> scenes = engine.Scenes().LoadedScenes();
    // Appended last, so on equal sorting orders a canvas of the persistent scene is drawn over
    // those of the loaded scenes.
    scenes.push_back(&engine.Scenes().PersistentScene());
    std::vector<RootCanvas> canvases;
    for (const auto* scene : scenes)
        for (const auto* root : scene->RootObjects()) CollectCanvases(*root, persistent, canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](const RootCanvas& a, const RootCanvas& b) {
        // Compared before the sorting order: the popups' root stays on top even when another
        // canvas has a higher number.
        if (a.popups != b.popups) return b.popups;
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.hierarchyOrder < b.hierarchyOrder;
    });
    for (const auto& canvas : canvases) {
        // DrawTree starts at the canvas, so the groups and masks above it have to be applied here.
        // The walk begins at the parent because DrawTree multiplies the canvas's own groups
        // itself.
        float alpha = 1;
        for (const auto* o = canvas.object->Parent(); o; o = o->Parent()) alpha *= GroupAlpha(*o);
        const engine::SceneObject* parent = canvas.object->Parent();
        DrawTree(*canvas.object, alpha, parent ? ui::RectMask2D::ClipRectOf(*parent) : std::nullopt, target,
                 TextRasterizer::Of(engine), UiArtwork::Of(engine));
    }
}

// Alpha and clip are passed by value, so what one child narrows does not reach its siblings. A
// canvas nested in the tree gets no treatment of its own and is drawn at its place in the
// hierarchy.
void UiPass::DrawTree(const engine::SceneObject& object, float alpha, std::optional<engine::Rect> clip,
                      Framebuffer& target, TextRasterizer& texts, UiArtwork& artwork) {
    if (!object.ActiveSelf()) return;
    alpha *= GroupAlpha(object);
    if (alpha <= 0) return;
    // The object's own masks are applied before its graphics, so they clip these as well as its
    // children.
    for (const auto* mask : object.GetComponents<ui::RectMask2D>()) {
        if (!mask->Enabled()) continue;
        const engine::Rect rect = object.GetTransform().WorldRect();
        clip = clip ? ui::RectMask2D::Intersect(*clip, rect) : rect;
    }
    // The negated comparisons also stop on a NaN size, which a plain test for <= 0 would let
    // through.
    if (clip && (!(clip->width > 0) || !(clip->height > 0))) return;
    for (const auto* image : object.GetComponents<ui::Image>())
        if (image->IsActiveAndEnabled()) DrawImage(*image, alpha, clip, target, artwork);
    for (const auto* raw : object.GetComponents<ui::RawImage>())
        if (raw->IsActiveAndEnabled()) DrawRawImage(*raw, alpha, clip, target);
    for (const auto* text : object.GetComponents<ui::Text>())
        if (text->IsActiveAndEnabled()) texts.Draw(target, *text, alpha, clip);
    for (const auto* child : object.Children()) DrawTree(*child, alpha, clip, target, texts, artwork);
}

}  // namespace render
