/*
 * Builds one model out of a list of parts. A part brings either the triangles of another mesh or a
 * generated shape, which is made as loose corners at unit size, then roughened, then placed by a
 * matrix. Both ways end in AddTriangle, which drops collapsed triangles and gives the others three
 * vertices of their own with one shared normal, so faces look flat. The order of a triangle's
 * corners decides which way it faces, so each step has to keep it.
 */
#include "engine/render/mesh_part.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The corners of loose triangles, three each.
using Triangles = std::vector<Vector3>;

// The corners must go round the rim in order. Where two neighbours coincide, as at the tip of a
// cone, one of the triangles has no area and AddTriangle leaves it out.
void AddQuad(Triangles& triangles, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

/// Turns a profile of (radius, height) points, from the bottom up, around the y axis.
Triangles Lathe(const std::vector<Vector2>& profile, int sides) {
    const auto point = [&](Vector2 ring, int side) {
        // The half step puts the corners of a four-sided shape at 45, 135, 225 and 315 degrees, so
        // its faces are square to the axes. The modulo gives the last side exactly the corners of
        // the first, so the seam stays closed when Roughen moves them.
        const Vector2 around = Rotated({ring.x, 0.f}, (static_cast<float>(side % sides) + 0.5f) * 360.f / sides);
        return Vector3(around.x, ring.y, around.y);
    };
    Triangles triangles;
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            AddQuad(triangles, point(profile[ring], side), point(profile[ring + 1], side),
                    point(profile[ring + 1], side + 1), point(profile[ring], side + 1));
        }
    }
    return triangles;
}

Triangles Prism(float radius, float taper, int sides) {
    return Lathe({{0.f, 0.f}, {radius, 0.f}, {radius * taper, 1.f}, {0.f, 1.f}}, sides);
}

Triangles Sphere(int sides) {
    const int bands = std::max(sides * 5 / 8, 2);
    std::vector<Vector2> profile{{0.f, 0.f}};
    for (int ring = 1; ring < bands; ++ring)
        profile.push_back(Rotated({0.f, -0.5f}, 180.f * ring / bands) + Vector2(0.f, 0.5f));
    profile.emplace_back(0.f, 1.f);
    return Lathe(profile, sides);
}

Triangles Band(const std::vector<Vector2>& points, float width) {
    const auto edge = [&](std::size_t index, float side) {
        // The direction at a point runs from its predecessor to its successor, so the two pieces
        // that meet there share an edge. For the plane it is (0, 1), turned to (-1, 0), which puts
        // the first edge at x = -0.5 and makes the band face up.
        const Vector2 along = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
        const Vector2 point = points[index] + Rotated(Normalized(along), 90.f) * (side * width / 2.f);
        return Vector3(point.x, 0.f, point.y);
    };
    Triangles triangles;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        AddQuad(triangles, edge(i, 1.f), edge(i + 1, 1.f), edge(i + 1, -1.f), edge(i, -1.f));
    }
    return triangles;
}

Triangles ShapeOf(const MeshPart& part) {
    // Half the diagonal of a unit square, which brings the four corners to 0.5 from either axis.
    constexpr float BoxRadius = std::numbers::sqrt2_v<float> / 2.f;
    const int sides = Clamp(part.Sides, 3, 64);
    Triangles triangles;
    switch (part.Shape) {
        case MeshShape::Box:
            return Prism(BoxRadius, part.Taper, 4);
        case MeshShape::Cylinder:
            return Prism(0.5f, part.Taper, sides);
        case MeshShape::Cone:
            return Prism(0.5f, 0.f, sides);
        case MeshShape::Sphere:
            return Sphere(sides);
        case MeshShape::Plane:
            return Band({{0.f, -0.5f}, {0.f, 0.5f}}, 1.f);
        case MeshShape::Path:
            return Band(part.Points, part.Width);
        case MeshShape::Roof:
            triangles = Prism(BoxRadius, 1.f, 4);
            // Corners at height 1 move to x = 0 and form the ridge; those at height 0 stay.
            for (Vector3& corner : triangles) corner.x *= 1.f - corner.y;
            break;
        case MeshShape::Quad:
            AddQuad(triangles, {-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f});
            break;
    }
    return triangles;
}

/// The stray depends only on where a corner lies, so the triangles that meet there stay joined.
void Roughen(Triangles& triangles, const MeshPart& part) {
    for (Vector3& corner : triangles) {
        // The part's position is in the seed, so equal shapes at different places get different
        // bumps.
        const float seed = glm::dot(glm::round(corner * 512.f) / 512.f + part.Position, Vector3(12.9f, 78.2f, 37.7f));
        corner += glm::sin(seed * Vector3(17.f, 31.f, 47.f)) * part.Roughness;
    }
}

Matrix4 PlacementOf(const MeshPart& part) {
    return glm::scale(glm::translate(Matrix4(1.f), part.Position) * glm::mat4_cast(FromEuler(part.Rotation)),
                      part.Size);
}

void AddTriangle(MeshData& mesh, std::array<Vector3, 3> corners, const Matrix4& placement, PackedColor color) {
    // A mirroring placement reverses the winding. The swap turns it back, and must come before the
    // normal is worked out.
    if (glm::determinant(placement) < 0.f) std::swap(corners[1], corners[2]);
    const auto placed = [&](int corner) { return Vector3(placement * Vector4(corners[corner], 1.f)); };
    const Vector3 normal = glm::cross(placed(1) - placed(0), placed(2) - placed(0));
    // The cross product is as long as twice the area, so a collapsed triangle has nothing to
    // normalise.
    if (SquaredLength(normal) < 1e-14f) return;
    for (int corner = 0; corner < 3; ++corner) {
        mesh.Indices.push_back(static_cast<std::uint32_t>(mesh.Positions.size()));
        mesh.Positions.push_back(placed(corner));
        mesh.Normals.push_back(glm::normalize(normal));
        mesh.Colors.push_back(color);
        // Taken before placement: a quad's corners from -0.5 to 0.5 become coordinates from 0 to
        // 1.
        mesh.Channels[0].emplace_back(Vector2(corners[corner]) + 0.5f, 0.f, 0.f);
    }
}

void AddMesh(MeshData& mesh, const MeshPart& part) {
    const MeshData& source = part.Mesh->Data();
    const Matrix4 placement = PlacementOf(part);
    for (std::size_t i = 0; i < source.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return source.Positions[source.Indices[i + offset]]; };
        const PackedColor color = source.Colors.empty() ? PackedWhite : source.Colors[source.Indices[i]];
        AddTriangle(mesh, {corner(0), corner(1), corner(2)}, placement, color * Pack(part.Color));
    }
}

void AddShape(MeshData& mesh, const MeshPart& part, Color outlineColor) {
    Triangles corners = ShapeOf(part);
    Roughen(corners, part);
    const Matrix4 placement = PlacementOf(part);
    // The outline is a slightly larger copy turned inside out, of which only the rim shows.
    const Vector3 middle(0.f, 0.5f, 0.f);
    // A size of 2 with an outline of 0.1 grows by 1.1 to 2.2, which is 0.1 more on either side.
    // The lower limit keeps a size of 0 from being divided by.
    const Vector3 growth = 1.f + 2.f * part.Outline / glm::max(glm::abs(part.Size), 1e-4f);
    const Matrix4 hull = glm::translate(glm::scale(glm::translate(placement, middle), growth), -middle);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        AddTriangle(mesh, {corners[i], corners[i + 1], corners[i + 2]}, placement, Pack(part.Color));
        if (part.Outline > 0.f)
            AddTriangle(mesh, {corners[i], corners[i + 2], corners[i + 1]}, hull, Pack(outlineColor));
    }
}

}  // namespace

MeshData Assemble(const std::vector<MeshPart>& parts, Color outlineColor) {
    MeshData mesh;
    for (const MeshPart& part : parts) {
        if (part.Mesh) {
            AddMesh(mesh, part);
        } else {
            AddShape(mesh, part, outlineColor);
        }
    }
    return mesh;
}

}  // namespace engine
