/*
 * Draws what the engine's cameras see with OpenGL ES and brings the pixels back to CPU memory.
 * DrawScreen and ReadPixels are the ways to get pixels out; Refresh brings a render texture up to
 * date, at most once a frame. These reach DrawCamera, which collects and sorts the visible
 * surfaces, refreshes the render textures they show and then issues the draws. All GL state lives
 * in Gl, made on first need by Context, which also makes it current and remembers a failure for
 * good.
 */
#include "render/WorldRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/Material.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "render/Framebuffer.h"
#include "render/GlContext.h"
#include "render/GlTarget.h"
#include "render/MeshCache.h"
#include "render/PixelCopy.h"
#include "render/RenderUnavailableError.h"
#include "render/SpriteMeshes.h"
#include "render/TextureCache.h"
#include "render/UnlitProgram.h"

namespace render {

// One sub-mesh to draw with its surface.
struct DrawItem {
    // A borrowed pointer, like the texture below: items live for a single DrawCamera call.
    const engine::Mesh* mesh = nullptr;
    int subMesh = 0;
    glm::mat4 model{1};
    // Null draws with the plain white texture, so the tint alone shows.
    const engine::Texture* texture = nullptr;
    glm::vec4 tint{1};
    glm::vec4 uvTransform{1, 1, 0, 0};
    int queue = engine::Material::GeometryQueue;
    int sortingOrder = 0;
    float depth = 0;  // of the renderer's origin in front of the camera
    // The position in collection order, the last tie-breaker of the sort.
    std::size_t order = 0;
    // Decides three things: the sort by distance, blending, and whether the surface writes depth.
    bool Transparent() const { return queue > 2500; }
};

namespace {

// The pixels of `rect` that lie in a picture of `width` x `height` and a target of
// `targetWidth` x `targetHeight` at (destX, destY).
struct Copy {
    int sx, sy, dx, dy, w, h;
};

std::optional<Copy> Clip(engine::Rect rect, int width, int height, int destX, int destY, int targetWidth,
                         int targetHeight) {
    // The casts drop fractions toward zero.
    Copy c{static_cast<int>(rect.x),     static_cast<int>(rect.y),     destX, destY,
           static_cast<int>(rect.width), static_cast<int>(rect.height)};
    // Cutting one side moves the other along: a rect.x of -3 with width 10 and destX 0 becomes sx
    // 0, dx 3 and w 7, so each pixel still lands where it would have without the cut.
    if (c.sx < 0) c.w += c.sx, c.dx -= c.sx, c.sx = 0;
    if (c.sy < 0) c.h += c.sy, c.dy -= c.sy, c.sy = 0;
    if (c.dx < 0) c.w += c.dx, c.sx -= c.dx, c.dx = 0;
    if (c.dy < 0) c.h += c.dy, c.sy -= c.dy, c.dy = 0;
    c.w = std::min({c.w, width - c.sx, targetWidth - c.dx});
    c.h = std::min({c.h, height - c.sy, targetHeight - c.dy});
    // Callers can rely on a width and height of at least 1 and on both rectangles lying inside
    // their pictures.
    if (c.w <= 0 || c.h <= 0) return std::nullopt;
    return c;
}

}  // namespace

// Everything that needs the context, in one object, so that it can be created late and dropped as
// a whole when the driver fails.
struct WorldRenderer::Gl {
    // Declared first, destroyed last: the objects below need it.
    GlContext context;
    UnlitProgram program;
    TextureCache textures;
    MeshCache meshes;
    SpriteMeshes sprites;
    struct Target {
        // Identifies the texture beyond its address, which a later texture may reuse. The pointer
        // it holds becomes null once the texture is gone; Sweep tests that.
        std::shared_ptr<engine::Object*> token;
        std::uint64_t generation = 0;
        std::unique_ptr<GlTarget> target;
        // The frame in which the cameras last drew it; -1 makes the next Refresh draw.
        long drawnFrame = -1;
    };
    std::unordered_map<const engine::RenderTexture*, Target> targets;
    std::unique_ptr<GlTarget> screen;
    // The textures whose cameras are being drawn right now, which ends cycles of textures showing
    // each other.
    std::unordered_set<const engine::RenderTexture*> drawing;
    std::vector<std::uint8_t> scratch;
    // The default surface of sprites.
    engine::Material spriteMaterial{"Sprites-Default"};

    Gl() { spriteMaterial.SetRenderQueue(engine::Material::TransparentQueue); }

    // Finds or makes the target of a texture. A change of identity, generation or size replaces
    // it, which discards the old pixels and resets drawnFrame.
    Target& TargetOf(const engine::RenderTexture& texture) {
        Target& t = targets[&texture];
        const bool stale = t.token != texture.Token() || t.generation != texture.Generation() || !t.target ||
                           t.target->Width() != texture.Width() || t.target->Height() != texture.Height();
        if (stale) {
            t.token = texture.Token();
            t.generation = texture.Generation();
            t.target = std::make_unique<GlTarget>(texture.Width(), texture.Height(),
                                                  texture.Format() == engine::RenderTextureFormat::RGB24,
                                                  texture.Depth() > 0);
            t.drawnFrame = -1;
        }
        return t;
    }

    // Deletes GL objects, so the context has to be current.
    void Sweep() {
        textures.Sweep();
        meshes.Sweep();
        sprites.Sweep();
        std::erase_if(targets, [](const auto& e) { return !*e.second.token; });
    }
};

// Frame reads the engine pointer set here without a check, so the renderer has to be obtained
// through this function.
WorldRenderer& WorldRenderer::Of(engine::Engine& engine) {
    WorldRenderer& renderer = engine.Static<WorldRenderer>();
    renderer._engine = &engine;
    return renderer;
}

WorldRenderer::WorldRenderer() = default;

WorldRenderer::~WorldRenderer() {
    if (!_gl) return;
    // The GL objects go with this renderer's context, which must be current to delete them.
    try {
        _gl->context.MakeCurrent();
    } catch (const RenderUnavailableError&) {
        // Deleting the context below frees them all the same.
    }
    _gl.reset();
}

bool WorldRenderer::HasContext() const {
    return _gl != nullptr;
}

std::string WorldRenderer::DriverName() const {
    return _gl ? _gl->context.RendererName() : std::string();
}

long WorldRenderer::Frame() const {
    return _engine->GetTime().frameCount();
}

// Makes the context on the first call and current on later ones. After one failure it returns null
// from then on and logs nothing more, so callers need a path without GL. Pointers into Gl kept
// from before a failing call are dangling.
WorldRenderer::Gl* WorldRenderer::Context() {
    if (!_failure.empty()) return nullptr;
    try {
        if (!_gl)
            _gl = std::make_unique<Gl>();
        else
            _gl->context.MakeCurrent();
    } catch (const RenderUnavailableError& e) {
        _gl.reset();
        _failure = e.what();
        base::Log::Error(_failure);
        return nullptr;
    }
    return _gl.get();
}

namespace {

// Fills items with the surfaces this camera draws, in drawing order. Renderers that are neither
// sprite nor mesh renderers are passed over.
void Collect(const engine::Camera& camera, const glm::mat4& view, std::vector<DrawItem>& items,
             SpriteMeshes& sprites, const engine::Material& spriteMaterial) {
    std::size_t order = 0;
    for (const engine::Renderer* r : engine::ComponentRegistry<engine::Renderer>::Current().All()) {
        if (!r->IsActiveAndEnabled()) continue;
        const engine::SceneObject& object = r->GameObject();
        if (!engine::LayerMask::Contains(camera.CullingMask(), object.Layer())) continue;
        DrawItem item;
        item.model = object.GetTransform().LocalToWorldMatrix();
        // The camera looks along negative z in view space, so the sign is flipped: an origin at
        // view z -5 has depth 5. Column 3 of the model matrix is that origin.
        item.depth = -(view * item.model[3]).z;
        item.sortingOrder = r->SortingOrder();
        const auto& materials = r->SharedMaterials();
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(r)) {
            // The mesh is null when there is nothing to draw; this check also precedes the use of
            // the sprite's texture below.
            item.mesh = sprites.Get(*sprite);
            if (!item.mesh) continue;
            const engine::Material& m = materials.empty() || !materials[0] ? spriteMaterial : *materials[0];
            item.texture = sprite->Sprite()->Texture().get();
            item.tint = m.Color() * sprite->Color();
            item.queue = m.RenderQueue();
            item.order = order++;
            items.push_back(item);
        } else if (dynamic_cast<const engine::MeshRenderer*>(r)) {
            const auto* filter = object.GetComponent<engine::MeshFilter>();
            if (!filter || !filter->SharedMesh()) continue;
            item.mesh = filter->SharedMesh().get();
            // A sub-mesh is drawn only if it has a material slot: three sub-meshes with two slots
            // draw the first two. A slot that is present but empty still draws, in opaque white
            // from the defaults of DrawItem.
            const int count = std::min(item.mesh->SubMeshCount(), static_cast<int>(materials.size()));
            for (int s = 0; s < count; ++s) {
                DrawItem sub = item;
                sub.subMesh = s;
                if (const auto& m = materials[static_cast<std::size_t>(s)]) {
                    sub.texture = m->MainTexture().get();
                    sub.tint = m->Color();
                    sub.uvTransform = {m->MainTextureScale(), m->MainTextureOffset()};
                    sub.queue = m->RenderQueue();
                }
                sub.order = order++;
                items.push_back(sub);
            }
        }
    }
    // Opaque queues first in order; transparent ones back to front within a queue and order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Opaque surfaces keep their collection order, as the depth test sorts out what covers
        // what. Transparent ones write no depth and have to be painted far to near. The sorting
        // order comes before the distance and plays no part for opaque surfaces.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (!a.Transparent()) return a.order < b.order;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
}

// The camera's rectangle in whole pixels of its target (x, y, width, height), made the viewport
// and the scissor.
glm::ivec4 SetViewport(const engine::Camera& camera) {
    // The edges are rounded, not the size, so that neighbouring cameras meet exactly. In a target
    // 201 wide, two halves of 100.5 become 0 to 101 and 101 to 201, without a gap or an overlap.
    const engine::Rect r = camera.PixelRect();
    const auto x = static_cast<GLint>(std::lround(r.x));
    const auto y = static_cast<GLint>(std::lround(r.y));
    const auto w = static_cast<GLsizei>(std::lround(r.x + r.width)) - x;
    const auto h = static_cast<GLsizei>(std::lround(r.y + r.height)) - y;
    glViewport(x, y, w, h);
    // glClear ignores the viewport; without the scissor a camera with a partial rectangle would
    // clear the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    return {x, y, w, h};
}

// Whether the depth buffer was cleared.
bool Clear(const engine::Camera& camera, bool depth) {
    GLbitfield mask = 0;
    switch (camera.ClearFlags()) {
        // A skybox camera is cleared to its background colour like a solid one.
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor: {
            const glm::vec4 c = camera.BackgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case engine::CameraClearFlags::Depth:
            mask = GL_DEPTH_BUFFER_BIT;
            break;
        case engine::CameraClearFlags::Nothing:
            break;
    }
    if (!depth) mask &= ~static_cast<GLbitfield>(GL_DEPTH_BUFFER_BIT);
    if (mask) {
        // glClear obeys the depth mask, and an earlier transparent surface may have left it off.
        glDepthMask(GL_TRUE);
        glClearDepthf(1);
        glClear(mask);
    }
    return (mask & GL_DEPTH_BUFFER_BIT) != 0;
}

}  // namespace

// Draws one camera into target; `own` is the render texture behind that target, or null for the
// screen. Expects _gl to exist and its context to be current. It can re-enter itself through
// Refresh.
void WorldRenderer::DrawCamera(const engine::Camera& camera, GlTarget& target,
                               const engine::RenderTexture* own) {
    Gl& gl = *_gl;
    const glm::mat4 view = camera.WorldToCameraMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * view;
    std::vector<DrawItem> items;
    Collect(camera, view, items, gl.sprites, gl.spriteMaterial);
    // Render textures shown by these surfaces are drawn first (never the one being drawn).
    for (const auto& item : items)
        if (auto* shown = dynamic_cast<const engine::RenderTexture*>(item.texture); shown && shown != own)
            Refresh(const_cast<engine::RenderTexture&>(*shown));

    // Bound only now, because the nested draws above change the framebuffer, viewport and other
    // state.
    target.Bind();
    const glm::ivec4 viewport = SetViewport(camera);
    // While nothing is drawn over the cleared depth, every surface passes the depth test.
    bool depthCleared = Clear(camera, target.HasDepth()) || !target.HasDepth();
    if (target.HasDepth()) {
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal lets a later surface at exactly the same depth draw over an earlier one.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    // Alpha has factors of its own so that it adds up as coverage. Half-transparent over opaque
    // gives 0.5 + 1 * 0.5 = 1; with the colour factors it would be 0.25 + 0.5 = 0.75, leaving a
    // hole in the target's alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.program.Use();
    glActiveTexture(GL_TEXTURE0);
    for (const auto& item : items) {
        // White stays for a surface without a texture, for a destroyed render texture and for one
        // that shows the very texture being drawn, since GL leaves sampling the bound target
        // undefined.
        GLuint texture = gl.textures.White();
        const GlTarget* shownTarget = nullptr;
        if (auto* t2d = dynamic_cast<const engine::Texture2D*>(item.texture)) {
            texture = gl.textures.Get(*t2d);
        } else if (auto* rt = dynamic_cast<const engine::RenderTexture*>(item.texture);
                   rt && rt != own && rt->IsAlive()) {
            shownTarget = gl.TargetOf(*rt).target.get();
            texture = shownTarget->ColorTexture();
        }
        if (item.Transparent()) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        const MeshCache::Entry& mesh = gl.meshes.Bind(*item.mesh);
        const auto& sub = mesh.subMeshes.at(static_cast<std::size_t>(item.subMesh));
        // Nothing is drawn here, so depthCleared keeps its value and the next surface may still be
        // copied.
        if (sub.indexCount == 0) continue;
        const glm::mat4 matrix = viewProjection * item.model;
        // A blit knows neither depth test, blending nor tint, so it can stand in for the draw only
        // for the first surface, when that is opaque and untinted. The geometry is checked last,
        // in CopyPixels, as that costs the most.
        const bool copied = depthCleared && shownTarget && !item.Transparent() && item.tint == glm::vec4(1) &&
                            CopyPixels(item, matrix, viewport, *shownTarget, target);
        depthCleared = false;
        if (copied && !target.HasDepth()) continue;
        // Bound late, since looking up the texture or mesh may have changed the binding.
        glBindTexture(GL_TEXTURE_2D, texture);
        gl.program.SetMatrix(matrix);
        gl.program.SetTint(item.tint);
        gl.program.SetUvTransform(item.uvTransform);
        // A copied surface still leaves its depth, for what is drawn after it.
        if (copied) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The last argument is a byte offset into the bound index buffer: a firstIndex of 6 starts
        // at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(sub.firstIndex * sizeof(std::uint32_t)));
        // Restored at once, because the mask would also hold for later surfaces and for glClear.
        if (copied) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glBindVertexArray(0);
    // The scissor would otherwise crop later clears and blits to this camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    ++_cameraDraws;
}

// Tries to replace the draw by a blit and tells whether it did. On false no GL state has changed,
// so the caller draws normally.
bool WorldRenderer::CopyPixels(const DrawItem& item, const glm::mat4& matrix, glm::ivec4 viewport,
                               const GlTarget& source, const GlTarget& target) {
    const auto copy =
        FindPixelCopy(item.mesh->Vertices(), item.mesh->Uv(), item.mesh->Triangles(item.subMesh), matrix,
                      item.uvTransform, viewport, source.Width(), source.Height());
    if (!copy) return false;
    // Within the scissor, as the surface's triangles would be.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glBlitFramebuffer(copy->sx0, copy->sy0, copy->sx1, copy->sy1, copy->x0, copy->y0, copy->x1, copy->y1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit needed separate read and draw framebuffers; this puts the target back for the draws
    // that follow.
    target.Bind();
    ++_pixelCopies;
    return true;
}

// Brings a render texture up to date by drawing the cameras that target it. Without a usable
// context, or for a destroyed texture, it does nothing.
void WorldRenderer::Refresh(engine::RenderTexture& texture) {
    if (!texture.IsAlive()) return;
    Gl* gl = Context();
    if (!gl) return;
    Gl::Target& t = gl->TargetOf(texture);
    texture.Create();
    if (t.drawnFrame == Frame() || gl->drawing.contains(&texture)) return;
    // Marked before drawing, not after. If A shows B and B shows A, refreshing A draws B, whose
    // own request for A returns here, and B samples A as it stands at that moment.
    t.drawnFrame = Frame();
    gl->drawing.insert(&texture);
    for (const engine::Camera* camera : engine::Camera::AllCameras())
        if (camera->TargetTexture().get() == &texture)
            DrawCamera(*camera, *gl->TargetOf(texture).target, &texture);
    gl->drawing.erase(&texture);
}

// Draws the cameras without a target texture over the picture and writes the result back into the
// same memory.
void WorldRenderer::DrawScreen(Framebuffer& picture) {
    std::vector<const engine::Camera*> cameras;
    for (const engine::Camera* camera : engine::Camera::AllCameras())
        if (!camera->TargetTexture()) cameras.push_back(camera);
    // Comes before Context, so an engine whose cameras all draw into textures, or that has none,
    // does not create a GL context here.
    if (cameras.empty() || picture.Width() == 0 || picture.Height() == 0) return;
    Gl* gl = Context();
    if (!gl) return;
    // Done after Context has made the context current and before any target of this frame is in
    // use.
    gl->Sweep();
    if (!gl->screen || gl->screen->Width() != picture.Width() || gl->screen->Height() != picture.Height())
        gl->screen = std::make_unique<GlTarget>(picture.Width(), picture.Height(), false, true);
    // The cameras draw over the picture as the screen's earlier passes left it: a picture that is
    // one cleared colour is cleared to it on the GL side, anything else is uploaded.
    const std::optional<engine::Color32> cleared = picture.ClearedTo();
    void* pixels = picture.Row(0).data();
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    // Clearing on the GL side saves sending the whole picture to the driver.
    if (cleared) {
        clear |= GL_COLOR_BUFFER_BIT;
    } else {
        glBindTexture(GL_TEXTURE_2D, gl->screen->ColorTexture());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels);
    }
    gl->screen->Bind();
    // A clear or an upload has to cover the whole screen target, not a rectangle left from an
    // earlier scissor.
    glDisable(GL_SCISSOR_TEST);
    if (cleared)
        glClearColor(static_cast<float>(cleared->r) / 255.0f, static_cast<float>(cleared->g) / 255.0f,
                     static_cast<float>(cleared->b) / 255.0f, static_cast<float>(cleared->a) / 255.0f);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(clear);
    for (const engine::Camera* camera : cameras) DrawCamera(*camera, *gl->screen, nullptr);
    // glReadPixels reads the bound framebuffer. It writes from row 0 on, in the same row order as
    // the upload above, so no flip is needed. The call waits until the drawing is finished.
    gl->screen->Bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Copies part of a render texture into the CPU pixels of a texture. Parts outside either one are
// cut off, and their target pixels stay as they were.
void WorldRenderer::ReadPixels(engine::RenderTexture& source, engine::Texture2D& target, engine::Rect rect,
                               int destX, int destY) {
    const std::span<std::uint8_t> out = target.RawData();
    const auto copy =
        Clip(rect, source.Width(), source.Height(), destX, destY, target.Width(), target.Height());
    if (!copy) return;
    const auto bpp = static_cast<std::size_t>(engine::BytesPerPixel(target.Format()));
    const auto targetWidth = static_cast<std::size_t>(target.Width());
    const auto rowBytes = static_cast<std::size_t>(copy->w) * bpp;
    // The first byte of the given row of the copied area: with dx 2, dy 1, a target 10 wide and 3
    // bytes a pixel, row 0 starts at (1 * 10 + 2) * 3 = 36.
    auto at = [&](int row) {
        return out.data() +
               (static_cast<std::size_t>(copy->dy + row) * targetWidth + static_cast<std::size_t>(copy->dx)) *
                   bpp;
    };
    Refresh(source);
    // Taken after Refresh, which may have created the context or dropped it.
    Gl* gl = _gl.get();
    if (!gl || !Available()) {
        // Without GL the area becomes zero bytes, so the result does not depend on what the
        // texture held before.
        for (int row = 0; row < copy->h; ++row) std::fill_n(at(row), rowBytes, std::uint8_t{0});
        return;
    }
    gl->TargetOf(source).target->Bind();
    if (bpp == 4) {
        // Straight into the texture's rows.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // The row length makes GL step by the target's full width: a copy 64 wide into a texture
        // 256 wide starts each row 256 pixels after the last. It is set back to 0 below, because
        // the other reads expect tightly packed rows.
        glPixelStorei(GL_PACK_ROW_LENGTH, target.Width());
        glReadPixels(copy->sx, copy->sy, copy->w, copy->h, GL_RGBA, GL_UNSIGNED_BYTE, at(0));
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        return;
    }
    // RGBA is the one read format every driver offers; alpha is dropped row by row.
    gl->scratch.resize(static_cast<std::size_t>(copy->w) * static_cast<std::size_t>(copy->h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(copy->sx, copy->sy, copy->w, copy->h, GL_RGBA, GL_UNSIGNED_BYTE, gl->scratch.data());
    const std::uint8_t* in = gl->scratch.data();
    const auto w = static_cast<std::size_t>(copy->w);
    // This part packs three bytes a pixel, so it relies on every format that is not four bytes
    // wide having three.
    for (int row = 0; row < copy->h; ++row, in += w * 4) {
        std::uint8_t* p = at(row);
        // Four bytes a pixel, each store overlapping the next pixel's first byte; the last pixel
        // of the row takes its three alone, so nothing is written past the row.
        for (std::size_t x = 0; x + 1 < w; ++x) std::memcpy(p + x * 3, in + x * 4, 4);
        // For a row of two pixels the loop writes bytes 0 to 3 and this writes bytes 3 to 5,
        // replacing the stray alpha. Clip guarantees a width of at least 1, so w - 1 does not wrap
        // around.
        std::memcpy(p + (w - 1) * 3, in + (w - 1) * 4, 3);
    }
}

}  // namespace render
