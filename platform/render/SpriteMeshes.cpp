/*
 * Turns sprite renderers into meshes in local units and keeps one mesh per renderer. Get compares
 * a key of what the renderer shows with the stored entry and calls Build only when the key or the
 * renderer's token differs. Build crosses the cuts of both axes into a grid of vertices, pairs
 * them with texture coordinates and joins them into triangles. Sweep drops the entries whose token
 * says that the renderer is gone.
 */
#include "render/SpriteMeshes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace render {
namespace {

// Three cuts of one axis, from `from` to `to`, keeping margins `a` and `b` unless they do not fit.
std::array<float, 4> Cuts(float from, float to, float a, float b) {
    const float length = std::abs(to - from);
    // Margins too long for the axis shrink by one factor, so the inner cuts meet instead of
    // crossing: from 0 to 10 with margins 8 and 12 the factor is 0.5 and the cuts are 0, 4, 4, 10.
    const float scale = a + b > length && a + b > 0 ? length / (a + b) : 1.0f;
    const float sign = to >= from ? 1.0f : -1.0f;
    return {from, from + sign * a * scale, to - sign * b * scale, to};
}

}  // namespace

void SpriteMeshes::Build(const engine::SpriteRenderer& renderer, engine::Mesh& mesh) {
    const engine::Sprite& sprite = *renderer.Sprite();
    const engine::Texture2D& texture = *sprite.Texture();
    const engine::Rect rect = sprite.Rect();
    const float ppu = sprite.PixelsPerUnit();
    const bool sliced = renderer.DrawMode() == engine::SpriteDrawMode::Sliced;
    const glm::vec2 size = renderer.Size();
    const glm::vec2 pivot = sprite.NormalizedPivot();
    // In local units: the rectangle around the pivot, and the border margins.
    const glm::vec2 min = -pivot * size;
    const glm::vec2 max = (1.0f - pivot) * size;
    // Positions need the border in local units (10 pixels at 100 per unit are 0.1), texture
    // coordinates need it in pixels. x and z are the margins at the low and high end of the x
    // axis, y and w those of the y axis.
    const glm::vec4 border = sliced ? sprite.Border() / ppu : glm::vec4(0);
    const glm::vec4 borderPx = sliced ? sprite.Border() : glm::vec4(0);
    const auto xs = Cuts(min.x, max.x, border.x, border.z);
    const auto ys = Cuts(min.y, max.y, border.y, border.w);
    const float tw = static_cast<float>(texture.Width());
    const float th = static_cast<float>(texture.Height());
    const std::array<float, 4> us = {rect.x / tw, (rect.x + borderPx.x) / tw,
                                     (rect.x + rect.width - borderPx.z) / tw, (rect.x + rect.width) / tw};
    const std::array<float, 4> vs = {rect.y / th, (rect.y + borderPx.y) / th,
                                     (rect.y + rect.height - borderPx.w) / th, (rect.y + rect.height) / th};
    const int cells = sliced ? 3 : 1;
    const int lines = cells + 1;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    for (int j = 0; j < lines; ++j)
        for (int i = 0; i < lines; ++i) {
            // Simple quads use the outer cuts only.
            const int ci = sliced ? i : i * 3;
            const int cj = sliced ? j : j * 3;
            const float x = xs[static_cast<std::size_t>(ci)];
            const float y = ys[static_cast<std::size_t>(cj)];
            // The pivot is the origin, so changing the sign mirrors about it. The texture
            // coordinates stay with their vertices, and a single flip reverses the winding of the
            // triangles.
            positions.push_back({renderer.FlipX() ? -x : x, renderer.FlipY() ? -y : y, 0});
            uv.push_back({us[static_cast<std::size_t>(ci)], vs[static_cast<std::size_t>(cj)]});
        }
    std::vector<std::uint32_t> triangles;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // a and b are the cell's lower corners, c and d the ones above them in the next line
            // of vertices. In the sliced grid of 4 by 4 the middle cell has 5, 6, 9, 10 and gives
            // 5-6-10 and 5-10-9.
            const auto a = static_cast<std::uint32_t>(j * lines + i);
            const auto b = a + 1;
            const auto c = a + static_cast<std::uint32_t>(lines);
            const auto d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetUVs(uv);
    mesh.SetTriangles(std::span<const std::uint32_t>(triangles));
}

const engine::Mesh* SpriteMeshes::Get(const engine::SpriteRenderer& renderer) {
    const auto& sprite = renderer.Sprite();
    // Build dereferences the sprite and its texture unchecked, so they are tested first.
    if (!sprite || !sprite->IsAlive() || !sprite->Texture() || !sprite->Texture()->IsAlive()) return nullptr;
    const Key key{sprite.get(),
                  sprite->Texture()->Width(),
                  sprite->Texture()->Height(),
                  renderer.Size(),
                  renderer.DrawMode() == engine::SpriteDrawMode::Sliced,
                  renderer.FlipX(),
                  renderer.FlipY()};
    Entry& entry = _entries[&renderer];
    // The map is keyed by address, which a later renderer may get again; the differing token then
    // forces a rebuild even when the key is equal.
    if (entry.token != renderer.Token() || !entry.mesh || !(entry.key == key)) {
        entry.token = renderer.Token();
        entry.key = key;
        if (!entry.mesh) entry.mesh = engine::Mesh::Create(renderer.Name());
        Build(renderer, *entry.mesh);
    }
    return entry.mesh.get();
}

void SpriteMeshes::Sweep() {
    // The entry shares ownership of the token, so it can still be read after the renderer is gone.
    std::erase_if(_entries, [](const auto& e) { return !*e.second.token; });
}

}  // namespace render
