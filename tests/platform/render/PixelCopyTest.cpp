/*
 * Checks when a textured quad seen through a camera amounts to a plain copy of texels to pixels.
 * The default Quad fills the view exactly; each case alters its mesh, matrix or texture mapping
 * and compares what FindPixelCopy returns with the expected copy, or with nullopt where no such
 * copy exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "render/PixelCopy.h"

using render::FindPixelCopy;
using render::PixelCopy;

namespace {

// A 64 x 48 viewport seen by a camera with 60 degrees of height; a quad at 10 units that fills it.
constexpr int kW = 64, kH = 48;
const glm::ivec4 kViewport{0, 0, kW, kH};
// At distance d this camera sees d * tan(30°) above its axis: about 5.77 at 10 units, and 5.77 *
// 64 / 48 = 7.70 to each side.
const float kHalfH = 10 * std::tan(glm::radians(30.0f));
const float kHalfW = kHalfH * kW / kH;

glm::mat4 Projection() {
    return glm::perspective(glm::radians(60.0f), static_cast<float>(kW) / kH, 0.1f, 100.0f);
}

struct Quad {
    std::vector<glm::vec3> vertices{
        {-kHalfW, -kHalfH, -10}, {kHalfW, -kHalfH, -10}, {kHalfW, kHalfH, -10}, {-kHalfW, kHalfH, -10}};
    std::vector<glm::vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};
    glm::mat4 model{1};
    // Scale in x and y, offset in z and w.
    glm::vec4 uvTransform{1, 1, 0, 0};
    int textureWidth = kW, textureHeight = kH;

    std::optional<PixelCopy> Find() const {
        return FindPixelCopy(vertices, uv, indices, Projection() * model, uvTransform, kViewport,
                             textureWidth, textureHeight);
    }
};

}  // namespace

TEST(PixelCopy, FindsASurfaceThatShowsATexturePixelForPixel) {
    struct Case {
        std::string what;
        Quad quad;
        std::optional<PixelCopy> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"fills the view", Quad{}, PixelCopy{0, 0, kW, kH, 0, 0, kW, kH}});
    Quad flipped;
    flipped.uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // The last four numbers are the texels at the left, bottom, right and top edges, so a picture
    // upside down is still a copy, with 48 at the bottom and 0 at the top.
    cases.push_back({"upside down", flipped, PixelCopy{0, 0, kW, kH, 0, kH, kW, 0}});
    Quad otherDiagonal;
    otherDiagonal.indices = {0, 1, 3, 1, 2, 3};
    cases.push_back({"split along the other diagonal", otherDiagonal, PixelCopy{0, 0, kW, kH, 0, 0, kW, kH}});
    Quad part;
    part.textureWidth = 2 * kW;
    // u runs from 0.25 to 0.75 of 128 texels, which is 32 to 96: 64 texels for 64 pixels.
    part.uvTransform = {0.5f, 1, 0.25f, 0};
    cases.push_back(
        {"a part of a larger texture", part, PixelCopy{0, 0, kW, kH, kW / 2, 0, kW / 2 + kW, kH}});
    Quad shifted;
    shifted.model = glm::translate(glm::mat4(1), {kHalfW / kW, 0, 0});  // half a pixel
    cases.push_back({"half a pixel aside", shifted, std::nullopt});
    Quad scaled;
    scaled.textureWidth = kW / 2;
    cases.push_back({"a texture of half the width", scaled, std::nullopt});
    Quad turned;
    turned.model = glm::rotate(glm::mat4(1), glm::radians(0.5f), {0, 1, 0});
    cases.push_back({"turned a little", turned, std::nullopt});
    Quad overlapping;
    // Both triangles stand on the bottom edge. They use all four corners and add up to the quad's
    // area, yet they overlap and leave a gap at the top.
    overlapping.indices = {0, 1, 2, 0, 1, 3};
    cases.push_back({"two triangles on one side", overlapping, std::nullopt});
    Quad outside;
    outside.uvTransform = {1, 1, 0.5f, 0};
    cases.push_back({"past the texture's edge", outside, std::nullopt});
    Quad behind;
    for (auto& v : behind.vertices) v.z = 10;
    cases.push_back({"behind the camera", behind, std::nullopt});
    Quad farAway;
    // Scaling about the camera leaves the quad's outline on the screen unchanged, so only its
    // depth can rule it out.
    farAway.model = glm::scale(glm::mat4(1), glm::vec3(20));  // 200 units away, past the far plane
    cases.push_back({"past the far plane", farAway, std::nullopt});
    Quad triangle;
    triangle.indices = {0, 1, 2};
    cases.push_back({"one triangle", triangle, std::nullopt});
    for (const Case& c : cases) EXPECT_EQ(c.quad.Find(), c.expected) << c.what;
}
