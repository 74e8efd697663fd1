#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

class Mesh;
struct MeshData;

/// At a size of 1 the solid shapes fill a unit cube that stands on the origin.
enum class MeshShape {
    Box,
    Cylinder,
    Cone,
    Sphere,
    Roof,   // a prism with its ridge along z
    Plane,  // lies in x and z, facing up
    Path,   // a flat band along Points (x and z), Width across
    Quad,   // stands in x and y around the origin, facing the viewer, with texture coordinates
};
ENGINE_ENUM(MeshShape, Box, Cylinder, Cone, Sphere, Roof, Plane, Path, Quad)

/// One primitive, or another mesh, placed in a model.
struct MeshPart {
    MeshShape Shape = MeshShape::Box;
    std::shared_ptr<engine::Mesh> Mesh;  // takes the place of the shape
    Vector3 Position{0.f};
    Vector3 Rotation{0.f};
    Vector3 Size{1.f};
    engine::Color Color;    // multiplies the colours of a mesh
    int Sides = 8;          // of the round shapes
    float Taper = 1.f;      // the width of a box's or cylinder's top as a fraction of its foot's
    float Roughness = 0.f;  // how far corners stray, as a fraction of the size: rocks and foliage
    float Outline = 0.f;    // the thickness of a rim in the model's outline colour
    std::vector<Vector2> Points;
    float Width = 1.f;
    ENGINE_RECORD(MeshPart, Shape, Mesh, Position, Rotation, Size, Color, Sides, Taper, Roughness, Outline, Points,
                  Width)
};

/// Puts a flat-shaded, vertex-coloured model together.
MeshData Assemble(const std::vector<MeshPart>& parts, Color outlineColor);

}  // namespace engine
