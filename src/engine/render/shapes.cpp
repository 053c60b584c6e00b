/*
 * Fills a mesh with a box, a sphere or a flat rectangle, replacing whatever the mesh held. Box and
 * Plane are put together from Quad, which only appends, so the mesh has to be cleared first and
 * its bounds worked out last; Sphere follows the same order but writes its own grid. Positions,
 * normals and uvs grow in step, since one index reads all three.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace mv8k::engine::Shapes {

namespace {
void Clear(Mesh& mesh) {
    mesh.vertices.clear();
    mesh.normals.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
}

// A quad from its four corners in clockwise order as seen from the front.
void Quad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Taken before the corners go in, so that the indices point at this quad's own vertices: the
    // third face of a box starts at 8 and gets 8, 9, 10 and 8, 10, 11.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
    mesh.normals.insert(mesh.normals.end(), 4, normal);
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

void Box(Mesh& mesh, glm::vec3 size) {
    Clear(mesh);
    const glm::vec3 h = size * 0.5f;
    // Each face seen from outside: bottom left, top left, top right, bottom right.
    Quad(mesh, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
    Quad(mesh, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
    Quad(mesh, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
    Quad(mesh, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
    Quad(mesh, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
    Quad(mesh, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
    mesh.RecalculateBounds();
}

void Sphere(Mesh& mesh, float radius, int rings, int segments) {
    Clear(mesh);
    // A single ring would leave nothing but the two poles, and two segments a shape without
    // volume. The lower limits also keep the divisions below from dividing by zero.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    constexpr float pi = 3.14159265358979f;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
        // Goes up to `segments` itself: the last column lies where the first does but has u = 1
        // instead of 0, so the texture closes at the seam. 12 rings and 24 segments make 13 * 25 =
        // 325 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2 * pi * static_cast<float>(segment) / static_cast<float>(segments);
            const glm::vec3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth));
            mesh.vertices.push_back(normal * radius);
            mesh.normals.push_back(normal);
            mesh.uv.emplace_back(static_cast<float>(segment) / static_cast<float>(segments),
                                 1 - static_cast<float>(ring) / static_cast<float>(rings));
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring)
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            // `b` lies one ring below `a`. With 24 segments a row has 25 vertices, so ring 1,
            // segment 2 gives a = 27 and b = 52, and the triangles 27, 28, 53 and 27, 53, 52.
            const uint32_t a = ring * row + segment, b = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    mesh.RecalculateBounds();
}

void Plane(Mesh& mesh, glm::vec2 size) {
    Clear(mesh);
    const glm::vec2 h = size * 0.5f;
    Quad(mesh, {-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}, {0, 1, 0});
    mesh.RecalculateBounds();
}

}  // namespace mv8k::engine::Shapes
