#pragma once

#include <glm/glm.hpp>

namespace mv8k::engine {

class Mesh;

// Meshes built from simple shapes, centred on the origin, with normals, uvs and clockwise front faces.
namespace Shapes {

// Fills `mesh` with a box of the given size; each face has its own vertices, so edges stay crisp.
void Box(Mesh& mesh, glm::vec3 size);
// A sphere of `radius` with `rings` bands from pole to pole and `segments` around.
void Sphere(Mesh& mesh, float radius, int rings = 12, int segments = 24);
// A flat rectangle in the xz plane facing up.
void Plane(Mesh& mesh, glm::vec2 size);

}  // namespace Shapes

}  // namespace mv8k::engine
