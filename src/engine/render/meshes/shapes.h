#pragma once

#include <span>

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
// A cylinder along y with caps; `segments` around.
void Cylinder(Mesh& mesh, float radius, float height, int segments = 24);
// A surface of revolution about y: `profile` holds (radius, height) points from bottom to top.
void Lathe(Mesh& mesh, std::span<const glm::vec2> profile, int segments = 24);
// A round tube of `radius` along a path of points, with open ends.
void Tube(Mesh& mesh, std::span<const glm::vec3> path, float radius, int segments = 12);
// A closed profile in the yz plane (a slope, a rock outline, a ramp) extruded along x from -depth/2 to
// depth/2, with caps. Points go round the outline in either direction.
void Extrude(Mesh& mesh, std::span<const glm::vec2> profile, float depth);
// Appends `part`, moved by `offset`, to `mesh`: to build one mesh of several shapes.
void Append(Mesh& mesh, const Mesh& part, const glm::mat4& offset);

}  // namespace Shapes

}  // namespace mv8k::engine
