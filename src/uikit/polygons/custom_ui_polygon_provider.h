#pragma once

#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {

// A freely drawn polygon kept on the component: points in bounds space, their triangles, one colour per
// point, slice bands and a texture offset.
class CustomUIPolygonProvider : public DefaultUIPolygonProvider {
public:
    std::vector<glm::vec3> vertices() const override { return ToVector3(_verticles); }
    std::vector<Triangle> triangles() const override { return _triangles; }
    float leftSlicedBound() const override { return leftSliced; }
    float rightSlicedBound() const override { return rightSliced; }
    float topSlicedBound() const override { return topSliced; }
    float bottomSlicedBound() const override { return bottomSliced; }
    glm::vec2 GetUV(int index) const override;
    engine::Color GetColor(int index) override;

    void GetVertices(std::vector<glm::vec2>& result) const { result.assign(_verticles.begin(), _verticles.end()); }
    // Replaces the points and keeps one colour per point; the triangles stay as they were.
    void SetVertices(std::span<const glm::vec2> points);
    void TriangulateSelf() { TriangulateVertices(_verticles, _triangles); }
    std::vector<Triangle>& editableTriangles() { return _triangles; }
    std::vector<engine::Color>& colors() { return _colors; }

    float leftSliced = 0, rightSliced = 0, topSliced = 0, bottomSliced = 0;
    glm::vec2 uvOffset{0, 0};

    static void Describe(engine::TypeBuilder<CustomUIPolygonProvider>& type);

protected:
    void HandleStart() override;

private:
    void RefreshColors();

    std::vector<glm::vec2> _verticles;
    std::vector<Triangle> _triangles;
    std::vector<engine::Color> _colors;
};

// Editing operations on a custom polygon, for authoring tools. Points convert between bounds space and the
// rect's own coordinates (measured from the pivot).
namespace CustomUIPolygonUtils {
// The bounds rectangle as two triangles.
void ResetVertices(CustomUIPolygonProvider& provider);
// Moves every point away from the axes until the larger half-extent touches the bounds. Faults on no points.
void StretchCustomPolygon(CustomUIPolygonProvider& provider);
void LimitCustomPolygon(CustomUIPolygonProvider& provider);
glm::vec2 ToGeometryEditVector(const CustomUIPolygonProvider& provider, glm::vec2 point);
glm::vec2 FromGeometryEditVector(const CustomUIPolygonProvider& provider, glm::vec2 point);
}  // namespace CustomUIPolygonUtils

}  // namespace mv8k::uikit
