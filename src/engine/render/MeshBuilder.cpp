/*
 * Collects faces of three or four corners and turns them into an indexed mesh. Solids and appended
 * parts pass through `AddFace`, which applies the matrix, keeps the winding and settles slot and
 * glow; `Fade` stores its quad directly. Warping, painting and filtering rewrite the stored faces,
 * so they act only on what was added before them. `Build` leaves the builder unchanged: it sorts
 * the faces into strips, and `AddStrip` writes each strip's vertices and indices. `Append` for a
 * finished mesh reads that layout back, so the two must change together.
 */
#include "engine/render/MeshBuilder.h"

#include <map>

#include "engine/math/Random.h"

namespace {

constexpr size_t kFacesWorthCutting = 500;
constexpr float kStripWidth = 2;  // metres
// 8 metres. Both this width and the face count must be reached before `Build` cuts.
constexpr float kWidthWorthCutting = 4 * kStripWidth;

Mesh::Vertex Pack(Vec3 position, Vec3 normal, float glow, Color color) {
    // The cast drops the fraction, so half a step is added away from zero first: 0.5 gives 64 and
    // -1 gives -127. Values must lie within -1 to 1 to fit.
    const auto small = [](float value) { return static_cast<int8_t>(value * 127 + (value < 0 ? -0.5f : 0.5f)); };
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {position,
            {small(normal.x), small(normal.y), small(normal.z)},
            small(Clamp01(glow)),
            {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}};
}

Color ColorOf(const Mesh::Vertex& vertex) {
    return {vertex.color[0] / 255.0f, vertex.color[1] / 255.0f, vertex.color[2] / 255.0f, vertex.color[3] / 255.0f};
}

Bounds BoundsOf(std::span<const Mesh::Vertex> vertices) {
    // Needs at least one vertex; `AddStrip` returns early when it wrote none.
    Vec3 min = vertices.front().position, max = min;
    for (const Mesh::Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

}  // namespace

Vec3 MeshBuilder::Face::Normal() const {
    // The cross product of a quad's diagonals; for a triangle, `count - 1` is 2 and the result
    // equals that of two edges from the first corner. Its length is twice the area, so a face with
    // practically none gets a zero normal, which `AddStrip` takes as the sign to skip it.
    const Vec3 area =
        Cross(corners[2].position - corners[0].position, corners[count - 1].position - corners[1].position);
    const float length = Length(area);
    return length > 1e-10f ? area / length : kZero;
}

Vec3 MeshBuilder::Face::Center() const {
    Vec3 sum = kZero;
    for (int i = 0; i < count; ++i) sum += corners[i].position;
    return sum / static_cast<float>(count);
}

MeshBuilder& MeshBuilder::Slot(int material) {
    slot = material;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
    glow = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    AddFace({a, b, c}, color);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return Fade(a, b, c, d, color, color);
}

MeshBuilder& MeshBuilder::Fade(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color near, Color far) {
    // Bypasses the merging of repeated corners in `AddFace`, so this is stored as a quad even if
    // two corners coincide.
    faces.push_back({{{{a, near}, {b, near}, {c, far}, {d, far}}}, 4, slot, glow});
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& part, const Placement& at) {
    const Mat4 matrix = at.Matrix();
    // The count is read beforehand and `AddFace` takes its face by value, so a builder can be
    // appended to itself: the loop ends, and growth of the list does not disturb the face in hand.
    for (size_t i = 0, count = part.faces.size(); i < count; ++i) AddFace(part.faces[i], matrix);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& part, const Placement& at) {
    const Mat4 matrix = at.Matrix();
    for (const Mesh::Part& run : part.parts) {
        const int end = run.firstIndex + run.indexCount;
        for (int i = run.firstIndex; i < end; i += 3) {
            // `Build` gives each face corners of its own, and starts both halves of a quad at the first.
            const uint32_t first = part.indices[i];
            // A quad is stored as 0, 1, 2, 0, 2, 3, so its second triangle repeats the first
            // index. A new face starts at a new vertex and cannot match.
            const bool quad = i + 3 < end && part.indices[i + 3] == first;
            Face face{{}, quad ? 4 : 3, run.slot, part.vertices[first].glow / 127.0f};
            for (int corner = 0; corner < face.count; ++corner) {
                const Mesh::Vertex& vertex = part.vertices[first + corner];
                face.corners[corner] = {vertex.position, ColorOf(vertex)};
            }
            AddFace(face, matrix);
            if (quad) i += 3;
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Warp(const std::function<Vec3(Vec3)>& move) {
    for (Face& face : faces) {
        // Faces hold their own copies of shared corners, so `move` must give equal results for
        // equal points, or neighbours come apart.
        for (int i = 0; i < face.count; ++i) face.corners[i].position = move(face.corners[i].position);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Roughen(float amount, int seed) {
    // A quad whose corners move is no longer flat: its halves become facets of their own.
    for (size_t i = 0, count = faces.size(); i < count; ++i) {
        if (faces[i].count < 4) continue;
        // The face keeps corners 0, 1, 2 and the new one takes 0, 2, 3, which preserves the
        // winding of both.
        faces[i].count = 3;
        Face half = faces[i];
        half.corners = {half.corners[0], half.corners[2], half.corners[3]};
        faces.push_back(half);
    }
    return Warp([&](Vec3 point) {
        // Cells are 5 mm wide. The 0.37 keeps round coordinates off a cell's border: 0 and
        // -0.00001 both land in cell 0, where a plain floor would give 0 and -1 and so two
        // different shifts.
        const glm::i64vec3 cell(glm::floor(point * 200.0f + 0.37f));  // shared corners agree despite rounding
        RandomStream random(cell.x * 73856093 ^ cell.y * 19349663 ^ cell.z * 83492791 ^ seed * int64_t{2654435761});
        // Braces evaluate from left to right, so the three draws go to x, y and z in a fixed order
        // and a seed gives the same shape again.
        return point + (Vec3{random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f) * amount;
    });
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(Vec3, Vec3, Color)>& paint) {
    for (Face& face : faces) {
        // Only the first corner's colour is passed on and the result goes to every corner, so a
        // `Fade` loses its gradient here.
        const Color color = paint(face.Center(), face.Normal(), face.corners[0].color);
        for (Corner& corner : face.corners) corner.color = color;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Filter(const std::function<bool(Vec3, Vec3)>& passes) {
    std::erase_if(faces, [&](const Face& face) { return !passes(face.Center(), face.Normal()); });
    return *this;
}

MeshBuilder& MeshBuilder::DropFacing(Vec3 direction, float degrees) {
    // Compares cosines instead of angles: for 30 degrees, faces whose normal has a dot product of
    // 0.866 or more with the direction are dropped.
    const float least = std::cos(degrees * kDegToRad);
    return Filter([&](Vec3, Vec3 normal) { return Dot(normal, Normalized(direction)) < least; });
}

MeshPtr MeshBuilder::Build() const {
    float left = INFINITY, right = -INFINITY;
    for (const Face& face : faces) {
        for (int i = 0; i < face.count; ++i) {
            left = std::min(left, face.corners[i].position.x);
            right = std::max(right, face.corners[i].position.x);
        }
    }
    const bool cut = faces.size() >= kFacesWorthCutting && right - left >= kWidthWorthCutting;
    // By slot, side and place. Each side runs outwards from the middle, where the eye is: what is drawn first there
    // hides much of what lies beyond it, which then costs less.
    std::map<std::tuple<int, bool, int>, std::vector<const Face*>> strips;
    size_t corners = 0;
    for (const Face& face : faces) {
        // The floor keeps the two sides apart: a centre at x = 3 gives place 1, one at -0.5 gives
        // -1. Right-hand places count 0, 1, 2 and left-hand ones 1, 2, 3 after `abs`, so the map's
        // order runs outwards on both sides. Uncut meshes have place 0 throughout, hence one strip
        // a slot.
        const int place = cut ? static_cast<int>(std::floor(face.Center().x / kStripWidth)) : 0;
        strips[{face.slot, place >= 0, std::abs(place)}].push_back(&face);
        corners += face.count;
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(corners);
    // A face of n corners makes n - 2 triangles: 6 indices for a quad, 3 for a triangle. Skipped
    // faces make this an upper bound.
    mesh->indices.reserve((corners - 2 * faces.size()) * 3);
    std::pair<int, bool> partKey{-1, false};  // slot and side of the last part; no slot is -1
    for (const auto& [key, members] : strips) {
        const Mesh::Strip strip = AddStrip(*mesh, members);
        // A strip whose faces were all skipped has no bounds of its own and must not enlarge those
        // of the mesh or start a part.
        if (strip.indexCount == 0) continue;
        mesh->bounds = mesh->parts.empty() ? strip.bounds : mesh->bounds.Joined(strip.bounds);
        const std::pair stripKey{std::get<0>(key), std::get<1>(key)};
        if (stripKey != partKey) {
            // The count starts at 0 because the strip is added below. Strips of one slot and side
            // follow each other in the map, so a part's indices form one unbroken run.
            mesh->parts.push_back({{strip.firstIndex, 0, strip.bounds}, stripKey.first});
            partKey = stripKey;
        }
        Mesh::Part& part = mesh->parts.back();
        part.indexCount += strip.indexCount;
        part.bounds = part.bounds.Joined(strip.bounds);
        part.strips.push_back(strip);
    }
    return mesh;
}

Mesh::Strip MeshBuilder::AddStrip(Mesh& mesh, std::span<const Face* const> members) {
    const size_t firstVertex = mesh.vertices.size();
    const int firstIndex = static_cast<int>(mesh.indices.size());
    for (const Face* face : members) {
        const Vec3 normal = face->Normal();
        if (normal == kZero) continue;
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i < face->count; ++i) {
            // Vertices are not shared between faces, since each carries its face's normal; that
            // gives the flat shading.
            mesh.vertices.push_back(Pack(face->corners[i].position, normal, face->glow, face->corners[i].color));
            if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
        }
    }
    if (mesh.vertices.size() == firstVertex) return {};
    return {firstIndex, static_cast<int>(mesh.indices.size()) - firstIndex,
            BoundsOf(std::span(mesh.vertices).subspan(firstVertex))};
}

void MeshBuilder::AddFace(std::initializer_list<Vec3> corners, Color color, const Mat4& matrix) {
    Face face{{}, 0, slot, glow};
    for (Vec3 corner : corners) {
        // Merges neighbouring corners that are exactly equal, the last with the first too. At a
        // cone's tip both upper corners coincide, so the quad becomes a triangle; with fewer than
        // three left, nothing is added.
        const bool repeated =
            face.count > 0 && (corner == face.corners[face.count - 1].position || corner == face.corners[0].position);
        if (!repeated) face.corners.at(face.count++) = {corner, color};
    }
    if (face.count >= 3) AddFace(face, matrix);
}

void MeshBuilder::AddFace(Face face, const Mat4& matrix) {
    for (Corner& corner : face.corners) corner.position = matrix * Vec4(corner.position, 1);
    // A negative determinant means that the matrix mirrors, which would turn the face inside out.
    // Swapping two corners restores the winding: a, b, c, d becomes a, d, c, b.
    const bool mirrored = Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0;
    if (mirrored) std::swap(face.corners[1], face.corners[face.count == 4 ? 3 : 2]);
    if (face.slot == 0) face.slot = slot;
    // The stronger glow wins: a part at 0.3 appended under 0.5 gets 0.5, and one at 0.8 keeps it.
    face.glow = std::max(face.glow, glow);
    faces.push_back(face);
}
