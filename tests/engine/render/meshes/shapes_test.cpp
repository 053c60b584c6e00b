#include "engine/render/meshes/shapes.h"

#include <gtest/gtest.h>

#include "engine/render/meshes/mesh.h"

namespace mv8k::engine {
namespace {

// Every triangle, wound clockwise seen from the front, faces away from the shape's centre, and the stored
// normals agree with the winding.
void ExpectOutwardFaces(const Mesh& mesh, glm::vec3 center, const char* shape) {
    ASSERT_FALSE(mesh.indices.empty()) << shape;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                        c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-6f) continue;  // the poles of a sphere
        const glm::vec3 middle = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(face, middle - center), 0) << shape << " triangle " << i / 3;
        EXPECT_GT(glm::dot(face, mesh.normals[mesh.indices[i]]), 0) << shape << " normal " << i / 3;
    }
}

TEST(Shapes, FacesPointOutward) {
    Mesh mesh;
    Shapes::Box(mesh, {1, 2, 3});
    ExpectOutwardFaces(mesh, {}, "box");
    Shapes::Sphere(mesh, 1);
    ExpectOutwardFaces(mesh, {}, "sphere");
    Shapes::Cylinder(mesh, 0.5f, 2);
    ExpectOutwardFaces(mesh, {}, "cylinder");
    const glm::vec3 path[] = {{0, -1, 0}, {0, 0, 0}, {0, 1, 0}};
    Shapes::Tube(mesh, path, 0.2f);
    ExpectOutwardFaces(mesh, {}, "tube");
    // A concave outline (an L) in the (z, y) plane, given clockwise.
    const glm::vec2 outline[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    Shapes::Extrude(mesh, outline, 1);
    EXPECT_EQ(mesh.bounds(), Bounds::FromMinMax({-0.5f, 0, 0}, {0.5f, 2, 2}));
    // Faces of a concave solid need not face away from one centre: check the caps and walls by their normals.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                        c = mesh.vertices[mesh.indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.indices[i]]), 0) << "extrusion " << i / 3;
    }
    EXPECT_EQ(mesh.indices.size(), 6u * 6 + 2 * 3 * 4);
}

}  // namespace
}  // namespace mv8k::engine
