/*
 * Holds the shared maths of polygon providers: rect-to-bounds scales, outline triangulation, point
 * conversion and default texture coordinates. A derived provider fills its outline, and
 * TriangulateVertices turns that into index triples which GroupTriangles packs into triangles.
 * Divisions go through SafeRatio, so a zero bounds side gives a defined result rather than
 * infinity or NaN.
 */
#include "uikit/polygons/ui_polygon_provider.h"

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "uikit/polygons/triangulator.h"

namespace mv8k::uikit {

using engine::Color;

Color UIPolygonProviderBase::GetColor(int) {
    return {1, 1, 1, 1};
}

void UIPolygonProviderBase::RefreshRenderer() {
    if (auto* renderer = GetComponent<IUIPolygonRenderer>()) renderer->RefreshRenderer();
}

void UIPolygonProviderBase::Describe(engine::TypeBuilder<UIPolygonProviderBase>& type) {
    type.Base<engine::SceneBehaviour>().Method("RefreshRenderer", &UIPolygonProviderBase::RefreshRenderer);
}

// The downcast yields nullptr for an object with a plain transform; xScale and yScale turn that
// into a failed check.
engine::RectTransform* DefaultUIPolygonProvider::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(&transform());
}

namespace {
float SafeRatio(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}
}  // namespace

float DefaultUIPolygonProvider::xScale() const {
    engine::RectTransform* rect = rectTransform();
    engine::Check(rect != nullptr, "The polygon {} needs a rect transform", sceneObject().name());
    return SafeRatio(rect->rect().width, originalBounds().x);
}

float DefaultUIPolygonProvider::yScale() const {
    engine::RectTransform* rect = rectTransform();
    engine::Check(rect != nullptr, "The polygon {} needs a rect transform", sceneObject().name());
    return SafeRatio(rect->rect().height, originalBounds().y);
}

// Appends without clearing, so the caller empties `result` first. Seven indices give two
// triangles.
void GroupTriangles(std::span<const int> indices, std::vector<Triangle>& result) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        result.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
}

std::vector<glm::vec3> ToVector3(std::span<const glm::vec2> points) {
    std::vector<glm::vec3> result;
    result.reserve(points.size());
    for (glm::vec2 p : points) result.emplace_back(p, 0.0f);
    return result;
}

void DefaultUIPolygonProvider::TriangulateVertices(std::span<const glm::vec2> points, std::vector<Triangle>& result) {
    result.clear();
    // The renderer uses these numbers as positions in the vertex list, so the outline must keep
    // its order afterwards.
    const std::vector<int> indices = Triangulator(points).Triangulate();
    GroupTriangles(indices, result);
}

void DefaultUIPolygonProvider::Describe(engine::TypeBuilder<DefaultUIPolygonProvider>& type) {
    type.Base<UIPolygonProviderBase>().Field("_originBounds", &DefaultUIPolygonProvider::_originBounds);
}

void CalculatedUIPolygonProvider::Describe(engine::TypeBuilder<CalculatedUIPolygonProvider>& type) {
    type.Base<DefaultUIPolygonProvider>();
}

glm::vec2 UIPolygonUtils::CalculateDefaultUV(glm::vec2 vertex, glm::vec2 bounds) {
    // With bounds (100, 100), vertex (50, -25) gives ratios 1 and -0.5, hence (1, 0.25). Points
    // outside the bounds are not clamped.
    return {(SafeRatio(vertex.x, bounds.x * 0.5f) + 1) * 0.5f, (SafeRatio(vertex.y, bounds.y * 0.5f) + 1) * 0.5f};
}

}  // namespace mv8k::uikit
