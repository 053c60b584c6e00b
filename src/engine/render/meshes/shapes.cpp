/*
 * Generates vertices, normals, uvs and triangles for basic shapes, and joins meshes together. The
 * shape functions replace what their target holds, while Append and the helpers add to it; the
 * helpers leave the bounds to their caller. Triangles refer to vertices by an index counted from
 * those already present, so the base is read before new vertices go in. Rings repeat their first
 * point at the end, so that u runs from 0 to 1 without jumping back.
 */
#include "engine/render/meshes/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/meshes/mesh.h"

namespace mv8k::engine::Shapes {

namespace {
constexpr float pi = 3.14159265358979f;

// A quad from its four corners in clockwise order as seen from the front.
void Quad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Read before the insert, so the corners are base to base + 3; both triangles share the
    // diagonal from a to c.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
    mesh.normals.insert(mesh.normals.end(), 4, normal);
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Rings of points around y joined into a band; each ring is `segments + 1` points (the seam is doubled).
void Band(Mesh& mesh, uint32_t lower, uint32_t upper, int segments) {
    // lower and upper are the index of each ring's first vertex. With rings at 0 and 4 and three
    // segments, the first quad becomes 0 4 5 and 0 5 1.
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        mesh.indices.insert(mesh.indices.end(),
                            {lower + s, upper + s, upper + s + 1, lower + s, upper + s + 1, lower + s + 1});
}

// A flat disc at height y facing up (or down), as a fan.
void Cap(Mesh& mesh, float radius, float y, bool up, int segments) {
    // The centre comes first, so rim point s is at center + 1 + s. The rim has vertices of its own
    // because its normals differ from a wall's.
    const auto center = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 normal(0, up ? 1 : -1, 0);
    mesh.vertices.emplace_back(0, y, 0);
    mesh.normals.push_back(normal);
    mesh.uv.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
        mesh.vertices.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
        mesh.normals.push_back(normal);
        mesh.uv.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = center + 1 + s, b = a + 1;
        // The same rim order looks clockwise from one side and anticlockwise from the other, so
        // the two facings need opposite triangles.
        if (up)
            mesh.indices.insert(mesh.indices.end(), {center, b, a});
        else
            mesh.indices.insert(mesh.indices.end(), {center, a, b});
    }
}
}  // namespace

void Box(Mesh& mesh, glm::vec3 size) {
    mesh.Clear();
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
    mesh.Clear();
    // Two rings and three segments are the least that enclose a volume, and the minimum keeps the
    // divisions below away from zero.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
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
            // a is on the upper ring and b right below it. With 24 segments a row is 25 vertices,
            // so ring 1, segment 2 gives a = 27 and b = 52. At the poles one triangle of each quad
            // collapses.
            const uint32_t a = ring * row + segment, b = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    mesh.RecalculateBounds();
}

void Plane(Mesh& mesh, glm::vec2 size) {
    mesh.Clear();
    const glm::vec2 h = size * 0.5f;
    Quad(mesh, {-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}, {0, 1, 0});
    mesh.RecalculateBounds();
}

void Cylinder(Mesh& mesh, float radius, float height, int segments) {
    const glm::vec2 profile[] = {{radius, -height / 2}, {radius, height / 2}};
    // Lathe clears the mesh, so the wall comes first and the caps are added to it. They get the
    // same minimum of three segments, so that their rims meet the wall's points.
    Lathe(mesh, profile, segments);
    Cap(mesh, radius, height / 2, true, std::max(segments, 3));
    Cap(mesh, radius, -height / 2, false, std::max(segments, 3));
    mesh.RecalculateBounds();
}

void Lathe(Mesh& mesh, std::span<const glm::vec2> profile, int segments) {
    mesh.Clear();
    segments = std::max(segments, 3);
    if (profile.size() < 2) return;
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        // The profile's slope gives the normal's tilt.
        const glm::vec2 before = profile[ring == 0 ? 0 : ring - 1];
        const glm::vec2 after = profile[std::min(ring + 1, profile.size() - 1)];
        const glm::vec2 along = after - before;
        // The profile's direction after a quarter turn. A cone side from (1, 0) to (0, 1) runs
        // along (-1, 1) and gives (1, 1), facing out and up; a profile listed from top to bottom
        // would give inward normals.
        glm::vec2 outward(along.y, -along.x);
        const float length = glm::length(outward);
        outward = length > 0 ? outward / length : glm::vec2(1, 0);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), sn = std::sin(angle);
            mesh.vertices.emplace_back(profile[ring].x * c, profile[ring].y, profile[ring].x * sn);
            mesh.normals.emplace_back(outward.x * c, outward.y, outward.x * sn);
            mesh.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                 static_cast<float>(ring) / static_cast<float>(profile.size() - 1));
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring) Band(mesh, ring * row, (ring + 1) * row, segments);
    mesh.RecalculateBounds();
}

void Tube(Mesh& mesh, std::span<const glm::vec3> path, float radius, int segments) {
    mesh.Clear();
    segments = std::max(segments, 3);
    if (path.size() < 2) return;
    // A frame carried along the path, turned as little as possible from one point to the next.
    glm::vec3 tangent = glm::normalize(path[1] - path[0]);
    // Any vector not parallel to the tangent can start the frame. Near the vertical, the cross
    // product with y would shrink towards zero, so x is used there.
    glm::vec3 side = std::abs(tangent.y) < 0.9f ? glm::normalize(glm::cross(tangent, glm::vec3(0, 1, 0)))
                                                : glm::normalize(glm::cross(tangent, glm::vec3(1, 0, 0)));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 next = path[std::min(i + 1, path.size() - 1)], previous = path[i == 0 ? 0 : i - 1];
        const glm::vec3 direction = next - previous;
        // Where both neighbours are the same point there is no direction, and the last tangent is
        // kept.
        if (glm::length(direction) > 0) tangent = glm::normalize(direction);
        // Removing the part of the old side that lies along the new tangent keeps the ring square
        // to the path; carrying the side from point to point, not choosing it afresh, keeps the
        // tube from twisting.
        side = glm::normalize(side - tangent * glm::dot(side, tangent));
        const glm::vec3 up = glm::cross(side, tangent);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 normal = side * std::cos(angle) + up * std::sin(angle);
            mesh.vertices.push_back(path[i] + normal * radius);
            mesh.normals.push_back(normal);
            mesh.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                 static_cast<float>(i) / static_cast<float>(path.size() - 1));
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t i = 0; i + 1 < path.size(); ++i) Band(mesh, i * row, (i + 1) * row, segments);
    mesh.RecalculateBounds();
}

void Extrude(Mesh& mesh, std::span<const glm::vec2> profile, float depth) {
    mesh.Clear();
    if (profile.size() < 3) return;
    // Signed area in the (z, y) plane tells the outline's direction; walls must face outward.
    float area = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const glm::vec2 a = profile[i], b = profile[(i + 1) % profile.size()];
        // The sum is twice the signed area. The unit square (0, 0), (1, 0), (1, 1), (0, 1) gives
        // 2: positive, so its order is kept.
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<glm::vec2> outline(profile.begin(), profile.end());
    if (area < 0) std::reverse(outline.begin(), outline.end());  // counter-clockwise in (z, y)
    const float half = depth / 2;
    // Walls: each edge its own quad, so the outline's corners stay sharp.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        if (glm::length(edge) == 0) continue;
        // With a counter-clockwise outline the outside lies to the right of each edge: a bottom
        // edge along (1, 0) gives (0, -1), facing down.
        const glm::vec2 out = glm::normalize(glm::vec2(edge.y, -edge.x));
        const glm::vec3 normal(0, out.y, out.x);
        Quad(mesh, {-half, a.y, a.x}, {half, a.y, a.x}, {half, b.y, b.x}, {-half, b.y, b.x}, normal);
    }
    // Caps by ear clipping of the outline, which may be concave.
    for (const float x : {-half, half}) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        const glm::vec3 normal(x < 0 ? -1 : 1, 0, 0);
        for (const glm::vec2& point : outline) {
            mesh.vertices.emplace_back(x, point.y, point.x);
            mesh.normals.push_back(normal);
            mesh.uv.emplace_back(point.x, point.y);
        }
        std::vector<uint32_t> remaining(outline.size());
        for (uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
        auto cross = [&](uint32_t a, uint32_t b, uint32_t c) {
            const glm::vec2 u = outline[b] - outline[a], v = outline[c] - outline[a];
            return u.x * v.y - u.y * v.x;
        };
        // Strict, so a point on an edge or at a corner of the triangle counts as outside and does
        // not block the ear.
        auto inside = [&](uint32_t p, uint32_t a, uint32_t b, uint32_t c) {
            return cross(a, b, p) > 0 && cross(b, c, p) > 0 && cross(c, a, p) > 0;
        };
        std::size_t guard = remaining.size() * remaining.size();
        // Each pass either clips one ear or leaves the loop, so n points give at most n - 2
        // triangles: a square gives 2.
        while (remaining.size() > 2 && guard-- > 0) {
            bool clipped = false;
            for (std::size_t i = 0; i < remaining.size(); ++i) {
                const uint32_t a = remaining[(i + remaining.size() - 1) % remaining.size()], b = remaining[i],
                               c = remaining[(i + 1) % remaining.size()];
                // With the outline counter-clockwise, a turn of zero or less is a straight or
                // hollow corner, which cannot be an ear.
                if (cross(a, b, c) <= 0) continue;
                bool ear = true;
                for (uint32_t p : remaining)
                    if (p != a && p != b && p != c && inside(p, a, b, c)) {
                        ear = false;
                        break;
                    }
                if (!ear) continue;
                // Counter-clockwise in (z, y) is counter-clockwise seen from +x too: reversed for the +x cap.
                if (x > 0)
                    mesh.indices.insert(mesh.indices.end(), {base + a, base + c, base + b});
                else
                    mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (!clipped) break;
        }
    }
    mesh.RecalculateBounds();
}

// part must be another mesh than mesh, as the loops run over part while mesh grows. Sub-meshes,
// bone data and bind poses are not carried over.
void Append(Mesh& mesh, const Mesh& part, const glm::mat4& offset) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with x doubled,
    // the direction (1, 1, 0) becomes (0.5, 1, 0) before normalising. The 3x3 part drops the
    // translation, which must not affect a direction.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(offset)));
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        mesh.vertices.push_back(glm::vec3(offset * glm::vec4(part.vertices[i], 1)));
        mesh.normals.push_back(
            glm::normalize(normalMatrix * (i < part.normals.size() ? part.normals[i] : glm::vec3(0, 1, 0))));
        mesh.uv.push_back(i < part.uv.size() ? part.uv[i] : glm::vec2(0));
    }
    if (!part.colors.empty() || !mesh.colors.empty()) {
        // When the first coloured part arrives, the vertices before it are filled with white, so
        // that colour i still belongs to vertex i; a plain part added to a coloured mesh gets
        // white as well.
        mesh.colors.resize(base, glm::vec4(1));
        for (std::size_t i = 0; i < part.vertices.size(); ++i)
            mesh.colors.push_back(i < part.colors.size() ? part.colors[i] : glm::vec4(1));
    }
    for (uint32_t index : part.indices) mesh.indices.push_back(base + index);
    mesh.RecalculateBounds();
}

}  // namespace mv8k::engine::Shapes
