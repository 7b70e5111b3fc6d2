#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Graphics.h"

/// Turns rectangles of one object's own space into triangles, and gathers those that share a texture.
class Brush {
public:
    using Sink = std::function<void(const Texture*, std::span<const Painter::Vertex>)>;
    /// Keeps the side of a line that `normal` points to.
    struct Cut {
        Vec2 point, normal;
    };

    Brush(float pixelsPerUnit, Sink sink) : pixelsPerUnit(pixelsPerUnit), sink(std::move(sink)) {}

    /// What follows lies in the x-y plane of that matrix, and is faded and greyed alike. Ends the cuts.
    void Begin(const Mat4& matrix, float alpha = 1, bool greyed = false);
    void SetColor(Color color) { SetGradient(color, color, {}); }
    void SetGradient(Color top, Color bottom, Rect over);
    void SetCuts(std::vector<Cut> next) { cuts = std::move(next); }
    bool Greyed() const { return greyed; }

    /// The pixels per unit to paint pictures at.
    float Resolution() const { return enlarged ? 2 * pixelsPerUnit : pixelsPerUnit; }
    /// Whether its space is neither turned nor scaled, so that pictures can lie exactly on pixels.
    /// The nearest corner of a pixel where it is upright; else the point itself.
    Vec2 Snap(Vec2 point) const;

    /// `uv` counts from the top left. No texture means plain colour.
    void Quad(const Texture* texture, Rect rect, Rect uv = {{0, 0}, {1, 1}});
    /// Only the part of that quad within a convex `outline`, whose points count in shares of `rect` from its `min`.
    void Piece(const Texture* texture, Rect rect, Rect uv, std::span<const Vec2> outline);
    /// Plain colour along the edges of `rect`, whole in its corners and gone at an oval of that share of its size.
    void EdgeGlow(Rect rect, float clearShare);
    /// Hands over what has been gathered.
    void Flush();

private:
    struct Corner {
        Vec2 position, uv;
    };

    /// A convex polygon of `texture`, within the cuts.
    void Polygon(const Texture* texture, std::span<const Corner> corners);
    void Fan(std::span<const Corner> polygon);
    static std::vector<Corner> Clipped(std::span<const Corner> polygon, const Cut& cut);

    float pixelsPerUnit;
    Sink sink;
    const Texture* gathered = nullptr;
    std::vector<Painter::Vertex> vertices;

    Vec2 origin{0, 0}, right{1, 0}, up{0, 1};
    bool upright = true, enlarged = false, greyed = false;
    float alpha = 1;
    Color topColor, bottomColor;
    Rect gradientRect;
    std::vector<Cut> cuts;
};

/// How colourful a colour is, from 0 to 1.
float Saturation(Color color);
/// What a colour turns to on a control that is switched off.
Color Greyed(Color color);
