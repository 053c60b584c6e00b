#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Mesh;

enum class ShapeKind : uint8_t { Box, Sphere, Cylinder, Plane, Lathe, Tube, Extrude };

// One shape of a mesh that content describes: its kind and measures, placed within the mesh and tinted.
struct ShapePart {
    ShapeKind shape = ShapeKind::Box;
    glm::vec3 size{1};              // box; plane uses x and z
    float radius = 0.5f;            // sphere, cylinder, tube
    float height = 1;               // cylinder
    float depth = 1;                // extrude, along x
    int segments = 24;              // round shapes, around
    int rings = 12;                 // sphere
    std::vector<glm::vec2> points;  // lathe: (radius, height) bottom to top; extrude: outline in (z, y)
    std::vector<glm::vec3> path;    // tube
    glm::vec3 position{0};
    glm::vec3 rotation{0};  // degrees
    glm::vec3 scale{1};
    Color color{1, 1, 1, 1};  // vertex colour, multiplied with the material's
    int bone = -1;            // skinned meshes: the index of the bone that the part follows wholly

    static void Describe(TypeBuilder<ShapePart>& type);
};

// A mesh file: its shapes, merged into one mesh. With bones it is skinned: each bone stands at its position
// (mesh space, unrotated) in the pose that the parts are described in.
struct ShapeMesh {
    std::vector<std::shared_ptr<ShapePart>> parts;
    std::vector<glm::vec3> bonePositions;

    void Build(Mesh& mesh) const;
    static void Describe(TypeBuilder<ShapeMesh>& type);
};

}  // namespace mv8k::engine
