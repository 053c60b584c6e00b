/*
 * Keeps a hand-drawn polygon's points, triangles and colours in step, and offers the editing
 * operations on it. SetVertices replaces the points and fits the colour list to them, while
 * triangulation is a separate step. HandleStart fills in whatever is absent: a default rectangle
 * for no points, then triangles for points that have none. The editing functions copy the points
 * to a pooled list, change them there and hand them back through SetVertices.
 */
#include "uikit/polygons/custom_ui_polygon_provider.h"

#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::uikit {

glm::vec2 CustomUIPolygonProvider::GetUV(int index) const {
    // An index outside the points gets the bare offset, not a fault.
    if (index < 0 || static_cast<std::size_t>(index) >= _verticles.size()) return uvOffset;
    return UIPolygonUtils::CalculateDefaultUV(_verticles[static_cast<std::size_t>(index)], originalBounds()) + uvOffset;
}

engine::Color CustomUIPolygonProvider::GetColor(int index) {
    // Fills only a wholly empty list; an index past a shorter list falls through to white.
    if (_colors.empty()) RefreshColors();
    if (index >= 0 && static_cast<std::size_t>(index) < _colors.size()) return _colors[static_cast<std::size_t>(index)];
    return {1, 1, 1, 1};
}

// The span must not view _verticles itself, since assign may not read from the vector it
// overwrites.
void CustomUIPolygonProvider::SetVertices(std::span<const glm::vec2> points) {
    _verticles.assign(points.begin(), points.end());
    RefreshColors();
}

void CustomUIPolygonProvider::RefreshColors() {
    // Resizing keeps the colours of surviving indices, drops surplus ones and adds white for new
    // points.
    _colors.resize(_verticles.size(), engine::Color{1, 1, 1, 1});
}

void CustomUIPolygonProvider::HandleStart() {
    if (_verticles.empty()) CustomUIPolygonUtils::ResetVertices(*this);
    // ResetVertices triangulates too, so after it there is normally nothing left to do here.
    if (!_triangles.empty()) return;
    TriangulateSelf();
    RefreshRenderer();  // the renderer may have drawn the shape before it had triangles
}

// The triangle list is not among the registered fields; HandleStart builds it when it is empty.
void CustomUIPolygonProvider::Describe(engine::TypeBuilder<CustomUIPolygonProvider>& type) {
    type.Base<DefaultUIPolygonProvider>()
        .Field("_verticles", &CustomUIPolygonProvider::_verticles)
        .Field("_colors", &CustomUIPolygonProvider::_colors)
        .Field("_leftSlicedBound", &CustomUIPolygonProvider::leftSliced)
        .Field("_rightSlicedBound", &CustomUIPolygonProvider::rightSliced)
        .Field("_topSlicedBound", &CustomUIPolygonProvider::topSliced)
        .Field("_bottomSlicedBound", &CustomUIPolygonProvider::bottomSliced)
        .Field("_uvOffset", &CustomUIPolygonProvider::uvOffset)
        .Method("TriangulateSelf", &CustomUIPolygonProvider::TriangulateSelf);
}

namespace CustomUIPolygonUtils {

using Lease = foundation::ListPoolUtils::Request<glm::vec2>;

Lease Take() {
    return Lease(foundation::ListPool<glm::vec2>::Get());
}

void ResetVertices(CustomUIPolygonProvider& provider) {
    const glm::vec2 b = provider.originalBounds();
    // Clockwise from the top left: bounds of 100 by 60 give (-50,30), (50,30), (50,-30),
    // (-50,-30).
    const glm::vec2 square[] = {{-b.x / 2, b.y / 2}, {b.x / 2, b.y / 2}, {b.x / 2, -b.y / 2}, {-b.x / 2, -b.y / 2}};
    provider.SetVertices(square);
    DefaultUIPolygonProvider::TriangulateVertices(square, provider.editableTriangles());
}

void StretchCustomPolygon(CustomUIPolygonProvider& provider) {
    Lease lease = Take();
    std::vector<glm::vec2>& points = lease.list();
    // GetVertices assigns, so anything the pooled list still held is replaced.
    provider.GetVertices(points);
    // Must come before front(), which needs at least one point.
    engine::Check(!points.empty(), "The source sequence is empty");
    glm::vec2 low = points.front(), high = points.front();
    for (glm::vec2 p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const float ex = std::max(std::abs(low.x), std::abs(high.x));
    const float ey = std::max(std::abs(low.y), std::abs(high.y));
    const glm::vec2 b = provider.originalBounds();
    // One distance serves both axes, taken from the axis with the larger extent, or from y on a
    // tie. In bounds of 100 by 100, extents of 20 and 10 give 50 - 20 = 30, which moves (20,10) to
    // (50,40). A polygon larger than the bounds gets a negative distance and is pulled inwards.
    const float delta = ex > ey ? b.x / 2 - ex : b.y / 2 - ey;
    for (glm::vec2& p : points) {
        // A coordinate of 0 counts as positive and moves by +delta.
        p.x += p.x >= 0 ? delta : -delta;
        p.y += p.y >= 0 ? delta : -delta;
    }
    provider.SetVertices(points);
}

void LimitCustomPolygon(CustomUIPolygonProvider& provider) {
    Lease lease = Take();
    std::vector<glm::vec2>& points = lease.list();
    provider.GetVertices(points);
    const glm::vec2 half = provider.originalBounds() * 0.5f;
    // Each axis is clamped alone: in bounds of 100 by 60, (70,-40) becomes (50,-30). The point
    // count is unchanged, so triangle indices keep their meaning.
    for (glm::vec2& p : points) p = glm::clamp(p, -half, half);
    provider.SetVertices(points);
}

namespace {
glm::vec2 PivotOf(const CustomUIPolygonProvider& provider) {
    const engine::RectTransform* rect = provider.rectTransform();
    // Without a rect the centre pivot cancels the bounds terms, which leaves only the scaling.
    return rect ? rect->pivot() : glm::vec2(0.5f);
}
}  // namespace

glm::vec2 ToGeometryEditVector(const CustomUIPolygonProvider& provider, glm::vec2 point) {
    const float xs = provider.xScale(), ys = provider.yScale();
    const glm::vec2 b = provider.originalBounds(), pivot = PivotOf(provider);
    // Moves the origin from the centre to the pivot, then scales. Width 100, pivot 0 and scale 2
    // take x = 10 to 2 * (50 + 10) = 120; FromGeometryEditVector undoes this as (120 - 100) / 2 =
    // 10.
    return {xs * b.x / 2 + xs * point.x - xs * (pivot.x * b.x), ys * b.y / 2 + ys * point.y - ys * (pivot.y * b.y)};
}

glm::vec2 FromGeometryEditVector(const CustomUIPolygonProvider& provider, glm::vec2 point) {
    const float xs = provider.xScale(), ys = provider.yScale();
    const glm::vec2 b = provider.originalBounds(), pivot = PivotOf(provider);
    // A rect side of 0 has no inverse: the point maps to 0 on that axis.
    return {xs != 0 ? (point.x - xs * b.x / 2 + xs * (pivot.x * b.x)) / xs : 0.0f,
            ys != 0 ? (point.y - ys * b.y / 2 + ys * (pivot.y * b.y)) / ys : 0.0f};
}

}  // namespace CustomUIPolygonUtils

}  // namespace mv8k::uikit
