#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/Shader.h"

class Material;

/// Draws triangles given in screen units, into the bound target and with whatever blending is set.
class FlatPass {
public:
    explicit FlatPass(Graphics::Stats& stats);

    void Draw(const GpuTexture* texture, std::span<const Painter::Vertex> triangles);
    /// A part of a target's picture, at the place on the screen where it was drawn.
    void DrawPicture(const GpuTexture& picture, Rect area, float alpha = 1);
    /// A target's whole picture, smeared along `reach`, which is a share of its size.
    void DrawSmeared(const GpuTexture& picture, Vec2 reach);
    /// What the target is to be cleared to before `DrawSky`: that is cheaper than drawing it.
    static Color BelowHorizon(const Material& sky);
    /// From the horizon up, as far away as can be, into a target `pixelsHigh` tall.
    void DrawSky(const Material& sky, float worldHorizon, int pixelsHigh);

private:
    void Submit(const Shader& shader, std::span<const Painter::Vertex> triangles);

    Graphics::Stats& stats;
    Shader plain{"flat.vert", "plain.frag", "screen"};
    Shader textured{"flat.vert", "textured.frag", "screen"};
    Shader blur{"flat.vert", "blur.frag", "screen"};
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject buffer{GlObject::Kind::Buffer};
};
