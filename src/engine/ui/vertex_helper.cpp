/*
 * Collects UI vertices and triangle indices in two lists and hands them on as a flat vertex stream
 * or as a mesh. The adding methods append, and those that take whole shapes shift their indices by
 * the number of vertices already held. Indices are not checked when added; GetUIVertexStream and
 * FillMesh leave out those that name no vertex.
 */
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/render/meshes/mesh.h"

namespace mv8k::engine {

namespace {
uint8_t ChannelByte(float value) {
    // NaN is caught first because clamp would let it through and lround has no defined result for
    // it. An input of 0.5 gives 127.5, which rounds to 128.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}
}  // namespace

Color32 Color32::From(Color color) {
    return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
}

const UIVertex UIVertex::simpleVert{};

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    Check(index >= 0 && index < currentVertCount(), "Vertex {} out of {}", index, currentVertCount());
    vertex = _vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    Check(index >= 0 && index < currentVertCount(), "Vertex {} out of {}", index, currentVertCount());
    _vertices[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVert(glm::vec3 position, Color32 color, glm::vec4 uv0) {
    // Starting from simpleVert gives the fields that are not passed in their default values.
    UIVertex vertex = UIVertex::simpleVert;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    _vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    _indices.insert(_indices.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    // start was read before this loop, as the count grows with each push. With 8 vertices held,
    // the triangles are 8, 9, 10 and 10, 11, 8, sharing a diagonal.
    for (const UIVertex& vertex : quad) _vertices.push_back(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int start = currentVertCount();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Incoming indices count from the first vertex passed in: with 4 already held, index 0 becomes
    // 4.
    for (int index : indices) _indices.push_back(start + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
    const int start = currentVertCount();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Rounds down to whole triangles: 8 vertices are all stored, but only the first 6 get indices.
    const int whole = static_cast<int>(vertices.size() / 3 * 3);
    for (int i = 0; i < whole; ++i) _indices.push_back(start + i);
}

// Appends to the stream without clearing it, and repeats shared vertices, so a quad yields six.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    for (int index : _indices)
        if (index >= 0 && index < currentVertCount()) stream.push_back(_vertices[static_cast<std::size_t>(index)]);
}

// Replaces the mesh's contents, unlike the stream above. Only x and y of uv0 are carried over.
void VertexHelper::FillMesh(Mesh& mesh) const {
    mesh.vertices.clear();
    mesh.normals.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
    for (const UIVertex& vertex : _vertices) {
        mesh.vertices.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.uv.emplace_back(vertex.uv0.x, vertex.uv0.y);
        const Color color = vertex.color.ToColor();
        mesh.colors.emplace_back(color.r, color.g, color.b, color.a);
    }
    for (int index : _indices)
        if (index >= 0 && index < currentVertCount()) mesh.indices.push_back(static_cast<uint32_t>(index));
    // Has to come after the vertices are filled in, since bounds are taken from them.
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

}  // namespace mv8k::engine
