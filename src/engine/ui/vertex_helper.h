#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"

namespace mv8k::engine {

class Mesh;

// A colour of four 8-bit channels, as interface vertices carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    // Channels are clamped to 0..1 and rounded to the nearest step.
    static Color32 From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// One vertex of an interface mesh, in the graphic's local units (the rect transform's space).
struct UIVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 0, -1};
    glm::vec4 tangent{1, 0, 0, -1};
    Color32 color;
    glm::vec4 uv0{0};
    glm::vec4 uv1{0};
    glm::vec4 uv2{0};
    glm::vec4 uv3{0};

    // The vertex that graphics start from: white, at the origin, facing the viewer.
    static const UIVertex simpleVert;
};

// The mesh that a graphic fills in its populate hook and that mesh modifiers then change. Vertices and
// triangles by index; streams are lists of vertices where every three make a triangle.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void Clear();
    // Index out of range is a fault.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(glm::vec3 position, Color32 color, glm::vec4 uv0);
    void AddTriangle(int index0, int index1, int index2);
    // Four corners in order round the quad: two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Vertices with their triangle indices, which count from the first vertex added here.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    // Every three vertices a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
    // Appends every triangle as three vertices, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }
    // Writes positions, colours (as 0..1 floats), first texture coordinates and triangles into `mesh`.
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace mv8k::engine
