#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/scene/scene_behaviour.h"
#include "uikit/polygons/triangle.h"

namespace mv8k::engine {
class RectTransform;
}

namespace mv8k::uikit {

// Describes a polygon in its own bounds box, centred on the origin (y up), for a polygon renderer.
class IUIPolygonProvider {
public:
    virtual ~IUIPolygonProvider() = default;
    virtual std::vector<glm::vec3> vertices() const = 0;
    virtual std::vector<Triangle> triangles() const = 0;
    // False makes the renderer draw nothing.
    virtual bool isProviderEnabled() const = 0;
    virtual glm::vec2 originalBounds() const = 0;
    // Widths of the nine-slice edge bands, in bounds units.
    virtual float leftSlicedBound() const = 0;
    virtual float rightSlicedBound() const = 0;
    virtual float topSlicedBound() const = 0;
    virtual float bottomSlicedBound() const = 0;
    // The outline in order, from which a ring is cut.
    virtual std::vector<glm::vec3> outerCircuit() const = 0;
    virtual glm::vec2 GetUV(int index) const = 0;
    // Recomputes the geometry from the settings; the renderer calls it at every mesh rebuild.
    virtual void Calculate() = 0;
    virtual engine::Color GetColor(int index) = 0;
};

class IUIPolygonRenderer {
public:
    virtual ~IUIPolygonRenderer() = default;
    virtual void RefreshRenderer() = 0;
};

class UIPolygonProviderBase : public engine::SceneBehaviour, public IUIPolygonProvider {
public:
    // Opaque white for every vertex.
    engine::Color GetColor(int index) override;
    // Rebuilds the first polygon renderer on this object, if there is one.
    void RefreshRenderer();

    static void Describe(engine::TypeBuilder<UIPolygonProviderBase>& type);
};

// A provider of a fixed bounds box that draws nothing by itself.
class DefaultUIPolygonProvider : public UIPolygonProviderBase {
public:
    std::vector<glm::vec3> vertices() const override { return {}; }
    std::vector<Triangle> triangles() const override { return {}; }
    bool isProviderEnabled() const override { return true; }
    glm::vec2 originalBounds() const override { return _originBounds; }
    float leftSlicedBound() const override { return 0; }
    float rightSlicedBound() const override { return 0; }
    float topSlicedBound() const override { return 0; }
    float bottomSlicedBound() const override { return 0; }
    std::vector<glm::vec3> outerCircuit() const override { return vertices(); }
    glm::vec2 GetUV(int) const override { return {0, 0}; }
    void Calculate() override {}

    void SetOriginBounds(glm::vec2 size) { _originBounds = size; }
    // The object's rect transform, nullptr when it has none.
    engine::RectTransform* rectTransform() const;
    // Rect size over bounds size per axis; 0 for a bounds side of 0.
    float xScale() const;
    float yScale() const;

    // Triangulates the outline `points` into `result` (cleared first).
    static void TriangulateVertices(std::span<const glm::vec2> points, std::vector<Triangle>& result);

    static void Describe(engine::TypeBuilder<DefaultUIPolygonProvider>& type);

protected:
    virtual void HandleStart() {}
    virtual void HandleEnable() {}
    virtual void HandleDisable() {}
    void OnStart() override { HandleStart(); }
    void OnEnabled() override { HandleEnable(); }
    void OnDisabled() override { HandleDisable(); }

    glm::vec2 _originBounds{100, 100};
};

// Groups an index list three at a time into triangles; an incomplete last triple is dropped.
void GroupTriangles(std::span<const int> indices, std::vector<Triangle>& result);
std::vector<glm::vec3> ToVector3(std::span<const glm::vec2> points);

// A provider that computes its polygon into its own lists at each rebuild.
class CalculatedUIPolygonProvider : public DefaultUIPolygonProvider {
public:
    std::vector<glm::vec3> vertices() const override { return ToVector3(_vertices); }
    std::vector<Triangle> triangles() const override { return _triangles; }

    static void Describe(engine::TypeBuilder<CalculatedUIPolygonProvider>& type);

protected:
    void ClearVertices() { _vertices.clear(); }
    void AddVertex(glm::vec2 vertex) { _vertices.push_back(vertex); }
    void AddVertices(std::span<const glm::vec2> vertices) {
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    }
    void SetVertices(std::span<const glm::vec2> vertices) { _vertices.assign(vertices.begin(), vertices.end()); }
    void ClearTriangles() { _triangles.clear(); }
    void AddTriangle(Triangle triangle) { _triangles.push_back(triangle); }
    void AddTriangles(std::span<const Triangle> triangles) {
        _triangles.insert(_triangles.end(), triangles.begin(), triangles.end());
    }
    void TriangulateSelf() { TriangulateVertices(_vertices, _triangles); }

    std::vector<glm::vec2> _vertices;
    std::vector<Triangle> _triangles;
};

namespace UIPolygonUtils {
// The bounds box mapped onto 0..1 on both axes, its centre at (0.5, 0.5); a bounds side of 0 maps to 0.5.
glm::vec2 CalculateDefaultUV(glm::vec2 vertex, glm::vec2 bounds);
}  // namespace UIPolygonUtils

}  // namespace mv8k::uikit
