/*
 * Turns areas in screen units into triangles and draws them with one of three shaders. The drawing
 * methods end in Submit, which refills one shared buffer and draws at once, so batching is left to
 * the caller. The sky is a stack of coloured bands worked out from a material, and starts at the
 * horizon: the target has to be cleared to BelowHorizon first, or the part underneath keeps what
 * it held.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"

namespace {

using Vertex = Painter::Vertex;

/// Its picture lies where it lies on the screen.
std::array<Vertex, 6> ScreenQuad(Rect area, Color bottom, Color top) {
    const auto corner = [](float x, float y, Color color) { return Vertex{{x, y}, Vec2(x, y) / kScreenSize, color}; };
    const Vertex bottomLeft = corner(area.min.x, area.min.y, bottom), topRight = corner(area.max.x, area.max.y, top);
    return {bottomLeft, corner(area.min.x, area.max.y, top),   topRight, bottomLeft,
            topRight,   corner(area.max.x, area.min.y, bottom)};
}

}  // namespace

FlatPass::FlatPass(Graphics::Stats& stats) : stats(stats) {
    // The attributes are recorded in the bound layout and point into the bound buffer, so both
    // have to be bound before the first SetAttribute.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPass::Draw(const GpuTexture* texture, std::span<const Vertex> triangles) {
    if (texture) texture->Bind();
    Submit(texture ? textured : plain, triangles);
}

void FlatPass::DrawPicture(const GpuTexture& picture, Rect area, float alpha) {
    Draw(&picture, ScreenQuad(area, kWhite.WithAlpha(alpha), kWhite.WithAlpha(alpha)));
}

void FlatPass::DrawSmeared(const GpuTexture& picture, Vec2 reach) {
    picture.Bind();
    // Set stores the value in the program itself, so the Use in Submit does not disturb it.
    blur.Set("reach", {reach, 0, 0});
    Submit(blur, ScreenQuad({{0, 0}, kScreenSize}, kWhite, kWhite));
}

Color FlatPass::BelowHorizon(const Material& sky) {
    // Without a fog colour this is the same colour as the top of the haze band, which then shows
    // no gradient.
    return sky.GetColor("_FogColor", sky.GetColor("_BottomColor")).WithAlpha(1);
}

void FlatPass::DrawSky(const Material& sky, float worldHorizon, int pixelsHigh) {
    constexpr float kHazeHeight = 0.07f;  // share of the screen over which the fog gives way to the sky
    constexpr float kLeastHeight = 0.3f;
    constexpr int kBands = 6;
    constexpr float kBlock = 4;  // pixels; the renderer fills a block that an edge crosses once for each side
    const Color top = sky.GetColor("_TopColor").WithAlpha(1), bottom = sky.GetColor("_BottomColor").WithAlpha(1);
    // Only a sky with a fog colour follows the camera's horizon; another brings its own, by
    // default at half the height.
    const float horizon = sky.Has("_FogColor") ? worldHorizon : sky.GetFloat("_Horizon", 0.5f);
    // Keeps the gradient from being squeezed under a high horizon: 0.5 gives a zenith of 1, but
    // 0.9 gives 1.2, the last part of which lies off the screen.
    const float zenith = std::max(1.0f, horizon + kLeastHeight);

    Gradient gradient{{{horizon, BelowHorizon(sky)}, {horizon + kHazeHeight, bottom}}};
    for (int band = 1; band <= kBands; ++band) {
        const float share = static_cast<float>(band) / kBands;
        // A quad blends evenly from bottom to top, so the curve is approached in straight pieces,
        // one for each band.
        gradient.keys.push_back(
            {Lerp(horizon + kHazeHeight, zenith, share), Lerp(bottom, top, Lerp(share, SmoothStep(share), 0.6f))});
    }

    // The bands meet between two rows of blocks, and take their colours from where they meet.
    const auto onBlocks = [&](float height) {
        // With 1010 rows a height of 0.5 is row 505, or 126.25 blocks; it becomes 126 blocks,
        // which is row 504.
        return std::round(height * static_cast<float>(pixelsHigh) / kBlock) * kBlock / static_cast<float>(pixelsHigh);
    };
    // Rounding can put the lowest edge just under the horizon, where it takes the horizon's own
    // colour and so matches the cleared part.
    const auto colorAt = [&](float height) { return gradient.Evaluate(std::max(height, horizon)); };
    std::vector<Vertex> triangles;
    float below = onBlocks(horizon);
    for (const Gradient::Key& key : std::span(gradient.keys).subspan(1)) {
        const float above = onBlocks(key.time);
        // In a low target two keys can round to the same row. The empty band is left out and
        // `below` stays, so the next one joins without a gap.
        if (above <= below) continue;
        const Rect band{{0, below * kScreenSize.y}, {kScreenSize.x, above * kScreenSize.y}};
        std::ranges::copy(ScreenQuad(band, colorAt(below), colorAt(above)), std::back_inserter(triangles));
        below = above;
    }
    Draw(nullptr, triangles);
}

void FlatPass::Submit(const Shader& shader, std::span<const Vertex> triangles) {
    shader.Use({kScreenSize, 0, 0});
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Giving the buffer new storage each time lets the driver keep the old one for draws that
    // still read it.
    glBufferData(GL_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    stats.Count(static_cast<int>(triangles.size() / 3));
}
