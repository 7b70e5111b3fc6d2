/*
 * Draws ribbons through points of the world, behind moving objects or along given lines. For a
 * trail, OnLateFrame drops the points that are too old and adds one where the object now is;
 * Submit then splits them into runs at each point that is not joined to the one before.
 * SubmitRibbon turns a run into triangles, and LineRenderer uses it too, with its own points and a
 * single width and colour.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kLongestStride = 15;  // metres in a frame; more is a jump to another place, and leaves no trail
constexpr float kShortestStep = 0.02f;

struct RibbonPoint {
    Vec3 position;
    Vec3 facing;
    float width;
    Color color;
};

void SubmitRibbon(DrawQueue& queue, const DrawQueue::Style& style, std::span<const RibbonPoint> points) {
    if (points.size() < 2) return;
    std::vector<DrawQueue::Vertex> triangles;
    DrawQueue::Vertex lastLeft{}, lastRight{};
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the point before to the point after, or along the only segment
        // at an end. Neighbouring segments thus share an edge and leave no gap at a bend.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const Vec3 half = Normalized(Cross(point.facing, along)) * (point.width / 2);
        const DrawQueue::Vertex left{point.position - half, {0, 0}, point.color};
        const DrawQueue::Vertex right{point.position + half, {0, 0}, point.color};
        // Two triangles for each segment: five points make 24 vertices.
        if (i > 0) triangles.insert(triangles.end(), {lastLeft, left, right, lastLeft, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
    queue.AddTriangles(style, triangles);
}

}  // namespace

void TrailRenderer::Clear() {
    points.clear();
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Object().Position()};
    for (const Point& point : points) bounds = bounds.Joined({point.position, Vec3(width / 2)});
    return bounds;
}

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    std::erase_if(points, [&](const Point& point) { return now - point.born >= time; });
    if (emitting && time > 0) {
        const Mat4 matrix = Object().DrawMatrix();
        // With no points yet, this value passes the shortest step but fails the test for joining,
        // so the first point starts a run.
        const float step = points.empty() ? kLongestStride : Distance(points.back().position, matrix[3]);
        // Returning here leaves `wasEmitting` untouched. An emitter switched on again close to its
        // last point therefore still begins a separate ribbon when it moves on.
        if (step < kShortestStep) return;
        points.push_back({matrix[3], matrix[1], now, wasEmitting && step < kLongestStride});
    }
    wasEmitting = emitting;
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    const DrawQueue::Style style{.additive = material && material->blending == Blending::Additive, .onGround = flat};
    const Color tint = material ? material->Tint() : kWhite;
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points) {
        if (!point.joined) {
            SubmitRibbon(queue, style, ribbon);
            ribbon.clear();
        }
        // 0 at birth and 1 at the end of `time`. After 0.25 of 0.5 s it is 0.5: without colour
        // keys alpha is half, and a tailWidth of 0.2 gives 0.6 of the width.
        const float age = InverseLerp(0, time, Time::Now() - point.born);
        const Color color = colors.keys.empty() ? kWhite.WithAlpha(1 - age) : colors.Evaluate(age);
        ribbon.push_back({point.position, flat ? point.up : queue.View().eye - point.position,
                          width * Lerp(1, tailWidth, age), color * tint});
    }
    SubmitRibbon(queue, style, ribbon);
}

Bounds LineRenderer::WorldBounds() const {
    // Starting from the first point keeps the object's own position, which has no part in the
    // line, from stretching the bounds.
    Bounds bounds{points.empty() ? Object().Position() : points.front()};
    for (Vec3 point : points) bounds = bounds.Joined({point, Vec3(width / 2)});
    return bounds;
}

void LineRenderer::Submit(DrawQueue& queue) const {
    std::vector<RibbonPoint> ribbon;
    for (Vec3 point : points) ribbon.push_back({point, queue.View().eye - point, width, color});
    SubmitRibbon(queue, {}, ribbon);
}
