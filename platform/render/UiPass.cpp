#include "render/UiPass.h"

#include <algorithm>
#include <optional>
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
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/PopupDatabase.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

namespace render {
namespace {

struct RootCanvas {
    const engine::SceneObject* object;
    bool popups;
    int sortingOrder;
    int hierarchyOrder;
};

bool IsPopupsRoot(const engine::SceneObject& object, const engine::Scene& persistent) {
    return object.Parent() == nullptr && &object.GetScene() == &persistent &&
           object.Name() == std::string_view(ui::PopupDatabase::RootName);
}

// Root canvases at or below `object` (a canvas found is not searched further), in hierarchy order.
void CollectCanvases(const engine::SceneObject& object, const engine::Scene& persistent,
                     std::vector<RootCanvas>& out) {
    if (!object.ActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) {
        out.push_back({&object, IsPopupsRoot(object, persistent), canvas->SortingOrder(),
                       static_cast<int>(out.size())});
        return;
    }
    for (const auto* child : object.Children()) CollectCanvases(*child, persistent, out);
}

float GroupAlpha(const engine::SceneObject& object) {
    float alpha = 1;
    for (const auto* g : object.GetComponents<ui::CanvasGroup>())
        if (g->Enabled()) alpha *= g->Alpha();
    return alpha;
}

void DrawImage(const ui::Image& image, float alpha, const std::optional<engine::Rect>& clip,
               Framebuffer& target) {
    Quad quad = GraphicQuad(image.GetTransform(), image.Color(), alpha, clip);
    if (const auto& sprite = image.Sprite(); sprite && sprite->IsAlive() && sprite->Texture()) {
        quad.texture = sprite->Texture().get();
        quad.source = sprite->Rect();
    }
    if (const float fill = image.FillAmount(); fill < 1) {
        quad.rect.width *= fill;
        quad.source.width *= fill;
    }
    Rasterizer2D::Draw(target, quad);
}

}  // namespace

void UiPass::Draw(engine::Engine& engine, Framebuffer& target) {
    const engine::Scene& persistent = engine.Scenes().PersistentScene();
    std::vector<engine::Scene*> scenes = engine.Scenes().LoadedScenes();
    scenes.push_back(&engine.Scenes().PersistentScene());
    std::vector<RootCanvas> canvases;
    for (const auto* scene : scenes)
        for (const auto* root : scene->RootObjects()) CollectCanvases(*root, persistent, canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](const RootCanvas& a, const RootCanvas& b) {
        if (a.popups != b.popups) return b.popups;
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.hierarchyOrder < b.hierarchyOrder;
    });
    for (const auto& canvas : canvases) {
        float alpha = 1;
        for (const auto* o = canvas.object->Parent(); o; o = o->Parent()) alpha *= GroupAlpha(*o);
        const engine::SceneObject* parent = canvas.object->Parent();
        DrawTree(*canvas.object, alpha, parent ? ui::RectMask2D::ClipRectOf(*parent) : std::nullopt, target,
                 TextRasterizer::Of(engine));
    }
}

void UiPass::DrawTree(const engine::SceneObject& object, float alpha, std::optional<engine::Rect> clip,
                      Framebuffer& target, TextRasterizer& texts) {
    if (!object.ActiveSelf()) return;
    alpha *= GroupAlpha(object);
    if (alpha <= 0) return;
    for (const auto* mask : object.GetComponents<ui::RectMask2D>()) {
        if (!mask->Enabled()) continue;
        const engine::Rect rect = object.GetTransform().WorldRect();
        clip = clip ? ui::RectMask2D::Intersect(*clip, rect) : rect;
    }
    if (clip && (!(clip->width > 0) || !(clip->height > 0))) return;
    for (const auto* image : object.GetComponents<ui::Image>())
        if (image->IsActiveAndEnabled()) DrawImage(*image, alpha, clip, target);
    for (const auto* raw : object.GetComponents<ui::RawImage>())
        if (raw->IsActiveAndEnabled()) DrawRawImage(*raw, alpha, clip, target);
    for (const auto* text : object.GetComponents<ui::Text>())
        if (text->IsActiveAndEnabled()) texts.Draw(target, *text, alpha, clip);
    for (const auto* child : object.Children()) DrawTree(*child, alpha, clip, target, texts);
}

}  // namespace render
