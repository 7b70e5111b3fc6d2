/*
 * Collects meshes and loose triangles for one picture, then sorts and merges them into as few
 * draws as their order allows. Begin sets the view that culling and depth depend on, so it comes
 * before any Add call. Entries index the arrays in order of submission, while the batches from
 * Arrange index the arranged copies, so Instances and Vertices belong to the latest Arrange.
 */
#include "engine/render/DrawQueue.h"

#include <tuple>

namespace {

using Batch = DrawQueue::Batch;

// The order of the names is the order of drawing, as MergesBefore compares them.
enum class Pass { Opaque, Ground, Blended, Top };

// Loose triangles have no material and so are never opaque. `onTop` wins over `onGround`.
Pass PassOf(const Batch& batch) {
    if (batch.Opaque()) return Pass::Opaque;
    if (batch.style.onTop) return Pass::Top;
    return batch.style.onGround ? Pass::Ground : Pass::Blended;
}

// Serves as both sort key and test of equality, so entries that can merge end up side by side. The
// tuple holds references into the batch.
auto Likeness(const Batch& batch) {
    return std::tie(batch.mesh, batch.firstIndex, batch.indexCount, batch.material, batch.mirrored);
}

bool DrawnAlike(const Batch& a, const Batch& b) {
    return Likeness(a) == Likeness(b) && a.style == b.style;
}

/// Where the order is free, like stands next to like; elsewhere the far comes first.
bool MergesBefore(const Batch& a, const Batch& b) {
    const Pass pass = PassOf(a);
    if (pass != PassOf(b)) return pass < PassOf(b);
    // On the ground, loose triangles go before meshes. Splitting the two kinds first keeps the
    // order consistent, since one sorts by depth and the other by likeness.
    if (pass == Pass::Ground && !a.mesh != !b.mesh) return !a.mesh;
    if (pass > Pass::Ground || !a.mesh) return a.depth > b.depth;
    return std::pair(Likeness(a), a.depth) < std::pair(Likeness(b), b.depth);
}

}  // namespace

void DrawQueue::Begin(const Viewpoint& next) {
    view = next;
    entries.clear();
    instances.clear();
    vertices.clear();
}

void DrawQueue::AddMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& matrix, Color tint,
                        bool onGround) {
    // One bending material makes the whole mesh count as bending when it is tested against the
    // view.
    const bool bends = std::ranges::any_of(materials, [](const MaterialPtr& m) { return m && m->bends; });
    const Bounds bounds = mesh.bounds.Transformed(matrix);
    if (!view.Sees(bounds, bends)) return;

    // GLM stores columns; after transposing, the first three rows hold the whole placement and the
    // constant fourth can be dropped.
    const Mat4 rows = glm::transpose(matrix);
    for (const Mesh::Part& part : mesh.parts) {
        if (part.slot >= std::ssize(materials) || !materials[part.slot]) continue;
        const auto hidden = [&](const Mesh::Strip& strip) {
            return !view.Sees(strip.bounds.Transformed(matrix), bends);
        };
        // Hidden strips are trimmed from the two ends only, because a batch is one unbroken run of
        // indices. If just the second and fourth of five strips are visible, the hidden third is
        // drawn as well. A part needs at least one strip.
        std::span strips = part.strips;
        if (strips.size() > 1) {
            while (!strips.empty() && hidden(strips.front())) strips = strips.subspan(1);
            while (!strips.empty() && hidden(strips.back())) strips = strips.first(strips.size() - 1);
            if (strips.empty()) continue;
        }
        // If the first strip kept starts at index 30 and the last has 30 indices from 90, the run
        // is 90 long. A negative determinant means the matrix mirrors, which reverses the winding
        // of the triangles.
        entries.push_back(
            {.mesh = &mesh,
             .firstIndex = strips.front().firstIndex,
             .indexCount = strips.back().firstIndex + strips.back().indexCount - strips.front().firstIndex,
             .material = materials[part.slot].get(),
             .mirrored = Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0,
             .style = {.onGround = onGround},
             .first = static_cast<int>(instances.size()),
             .count = 1,
             .depth = view.Depth(bounds.center)});
    }
    // Added once, after the loop: the entries of all parts already point to this place.
    instances.push_back({{rows[0], rows[1], rows[2]}, tint});
}

void DrawQueue::AddTriangles(const Style& style, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    entries.push_back({.style = style,
                       .first = static_cast<int>(vertices.size()),
                       .count = static_cast<int>(triangles.size()),
                       .depth = view.Depth(triangles.front().position)});
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void DrawQueue::AddQuad(const Style& style, Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv) {
    // The smallest v is at the top edge, so v grows downwards.
    const Vertex topLeft{center - right + up, uv.min, color}, bottomRight{center + right - up, uv.max, color};
    const Vertex topRight{center + right + up, {uv.max.x, uv.min.y}, color};
    const Vertex bottomLeft{center - right - up, {uv.min.x, uv.max.y}, color};
    AddTriangles(style, std::array{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    // Replaces the depth of the top left corner, which AddTriangles took, with that of the centre.
    entries.back().depth = view.Depth(center);
}

void DrawQueue::AddBillboard(const Texture* texture, std::span<const Painter::Vertex> triangles, Vec3 anchor,
                             float scale, bool onTop) {
    if (triangles.empty()) return;
    entries.push_back({.style = {.texture = texture, .onTop = onTop},
                       .first = static_cast<int>(vertices.size()),
                       .count = static_cast<int>(triangles.size()),
                       .depth = view.Depth(anchor)});
    for (const Painter::Vertex& vertex : triangles) {
        const Vec3 offset = view.right * vertex.position.x + view.up * vertex.position.y;
        vertices.push_back({anchor + offset * scale, vertex.uv, vertex.color});
    }
}

std::span<const Batch> DrawQueue::Arrange() {
    // Stable, so entries that compare equal are drawn in the order they were added.
    std::ranges::stable_sort(entries, MergesBefore);
    batches.clear();
    arrangedInstances.clear();
    arrangedVertices.clear();
    for (const Batch& entry : entries) Merge(entry);

    const auto opaqueEnd = std::ranges::partition_point(batches, &Batch::Opaque);
    // Merging needed like next to like; now whole batches can move, near ones first, to let the
    // depth test reject more. A batch has the depth of its first entry, which is its nearest.
    std::ranges::stable_sort(batches.begin(), opaqueEnd, {}, &Batch::depth);
    return batches;
}

void DrawQueue::Merge(const Batch& entry) {
    // Compares with the last batch only, so blended entries that are alike but have another
    // between them stay apart and keep their order. Meshes A, A, B give one batch with first 0 and
    // count 2, and one with first 2 and count 1.
    if (batches.empty() || !DrawnAlike(batches.back(), entry)) {
        batches.push_back(entry);
        batches.back().first = static_cast<int>(entry.mesh ? arrangedInstances.size() : arrangedVertices.size());
        batches.back().count = 0;
    }
    batches.back().count += entry.count;
    if (entry.mesh) {
        // A mesh entry has a count of 1, so one instance is enough.
        arrangedInstances.push_back(instances[entry.first]);
    } else {
        const auto first = vertices.begin() + entry.first;
        arrangedVertices.insert(arrangedVertices.end(), first, first + entry.count);
    }
}
