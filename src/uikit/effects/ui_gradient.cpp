/*
 * Tints a mesh by multiplying its vertex colours with a gradient. The base ModifyMesh calls
 * Prepare once and then GradientAt for each vertex. The rect-based classes store a matrix in
 * Prepare that turns a local position into a place in the rect, so Prepare has to run first; the
 * text classes choose a quad corner from the vertex index instead. A changed colour or a set angle
 * marks the graphic's vertices dirty, which leads to the next rebuild.
 */
#include "uikit/effects/ui_gradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/type_builder.h"

namespace mv8k::uikit {

using engine::Color;
using engine::Rect;

namespace UIGradientUtils {

glm::vec2 RotationDir(float angle) {
    const float a = angle * std::numbers::pi_v<float> / 180;
    return {std::cos(a), std::sin(a)};
}

// Scales x by height over width and normalises again, so the angle holds in real units rather than
// in the stretched 0..1 space. For a 200 by 100 rect, (0.707, 0.707) becomes about (0.447, 0.894).
// A zero vector is returned as it is, to avoid dividing by zero.
glm::vec2 CompensateAspectRatio(Rect rect, glm::vec2 dir) {
    if (rect.width == 0) return dir;
    const glm::vec2 v(dir.x * rect.height / rect.width, dir.y);
    const float length = glm::length(v);
    return length > 0 ? v / length : v;
}

Matrix2x3 LocalPositionMatrix(Rect rect, glm::vec2 dir) {
    const float w = rect.width, h = rect.height;
    // s is the rect's centre in units of its size. The last column moves it to (0.5, 0.5) for
    // every dir. For x = -100, width 200 and dir (1, 0), s.x is 0, so -100 maps to 0 and 100 to 1.
    // The matrix's own operator subtracts m01, which is why that term is stored without a minus.
    const glm::vec2 s = glm::vec2(rect.x / w, rect.y / h) + glm::vec2(0.5f);
    return {dir.x / w, dir.y / h, 0.5f - (s.x * dir.x - s.y * dir.y),
            dir.y / w, dir.x / h, 0.5f - (s.y * dir.x + s.x * dir.y)};
}

// Blends along x within the a pair and the b pair, then from a to b along y. t is not clamped, so
// a point outside 0..1 extrapolates the colours.
Color Bilerp(Color a1, Color a2, Color b1, Color b2, glm::vec2 t) {
    auto lerp = [](Color a, Color b, float f) {
        return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
    };
    return lerp(lerp(a1, a2, t.x), lerp(b1, b2, t.x), t.y);
}

}  // namespace UIGradientUtils

namespace {
// Guards the divisions by width and height in LocalPositionMatrix.
bool HasSize(Rect rect) {
    return rect.width != 0 && rect.height != 0;
}
Rect RectOf(const engine::BaseMeshEffect& effect) {
    const engine::Graphic* target = effect.graphic();
    return target ? target->rectTransform().rect() : Rect{};
}
}  // namespace

void UIBaseGradient::ModifyMesh(engine::VertexHelper& mesh) {
    if (!enabled() || !Prepare()) return;
    engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        const Color c = vertex.color.ToColor();
        const Color g = GradientAt(i, vertex.position);
        // Alpha is multiplied too, so a half-transparent gradient colour also halves the vertex's
        // opacity; white leaves the vertex colour unchanged.
        vertex.color = engine::Color32::From({c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a});
        mesh.SetUIVertex(vertex, i);
    }
}

// An equal colour returns early and causes no rebuild.
bool UIBaseGradient::SetColor(Color value, Color& stored) {
    if (value == stored) return false;
    stored = value;
    OnPropertyChanged();
    return true;
}

void UIBaseGradient::OnPropertyChanged() {
    if (engine::Graphic* target = graphic()) target->SetVerticesDirty();
}

void UIBaseGradient::Describe(engine::TypeBuilder<UIBaseGradient>& type) {
    type.Base<engine::BaseMeshEffect>();
}

bool UICornersGradient::Prepare() {
    const Rect rect = RectOf(*this);
    if (!HasSize(rect)) return false;  // no place in a rect without size: the colours stay
    _matrix = UIGradientUtils::LocalPositionMatrix(rect, {1, 0});
    return true;
}

Color UICornersGradient::GradientAt(int, glm::vec3 position) const {
    const glm::vec2 n = _matrix * glm::vec2(position);
    return UIGradientUtils::Bilerp(_bottomLeft, _bottomRight, _topLeft, _topRight, n);
}

void UICornersGradient::Describe(engine::TypeBuilder<UICornersGradient>& type) {
    type.Base<UIBaseGradient>()
        .Property("topLeftColor", &UICornersGradient::topLeftColor, &UICornersGradient::SetTopLeftColor)
        .Property("topRightColor", &UICornersGradient::topRightColor, &UICornersGradient::SetTopRightColor)
        .Property("bottomRightColor", &UICornersGradient::bottomRightColor, &UICornersGradient::SetBottomRightColor)
        .Property("bottomLeftColor", &UICornersGradient::bottomLeftColor, &UICornersGradient::SetBottomLeftColor);
}

Color UITextCornersGradient::GradientAt(int index, glm::vec3) const {
    // Relies on four vertices per character in the table's order: index 6 gives 6 % 4 = 2, the
    // bottom right. The position is not needed, so no rect is either.
    const glm::vec2 n = UIGradientUtils::ms_verticesPositions[static_cast<std::size_t>(index % 4)];
    return UIGradientUtils::Bilerp(_bottomLeft, _bottomRight, _topLeft, _topRight, n);
}

void UITextCornersGradient::Describe(engine::TypeBuilder<UITextCornersGradient>& type) {
    type.Base<UICornersGradient>();
}

// Unlike the colour setters, this requests a rebuild even for an equal angle.
void UIGradient::SetAngle(float value) {
    _angle = value;
    OnPropertyChanged();
}

Color UIGradient::Blend(float y) const {
    // A turned gradient can leave 0..1: at 45 degrees the rect's top right corner reaches about
    // 1.21 and takes the full top colour. At 0 the result is the bottom colour.
    const float t = std::clamp(y, 0.0f, 1.0f);
    return {_color2.r + (_color1.r - _color2.r) * t, _color2.g + (_color1.g - _color2.g) * t,
            _color2.b + (_color1.b - _color2.b) * t, _color2.a + (_color1.a - _color2.a) * t};
}

bool UIGradient::Prepare() {
    const Rect rect = RectOf(*this);
    if (!HasSize(rect)) return false;
    glm::vec2 dir = UIGradientUtils::RotationDir(_angle);
    // Must come before the matrix is built, as the matrix takes the direction as given.
    if (!ignoreRatio) dir = UIGradientUtils::CompensateAspectRatio(rect, dir);
    _matrix = UIGradientUtils::LocalPositionMatrix(rect, dir);
    return true;
}

Color UIGradient::GradientAt(int, glm::vec3 position) const {
    return Blend((_matrix * glm::vec2(position)).y);
}

void UIGradient::Describe(engine::TypeBuilder<UIGradient>& type) {
    type.Base<UIBaseGradient>()
        .Property("topColor", &UIGradient::topColor, &UIGradient::SetTopColor)
        .Property("bottomColor", &UIGradient::bottomColor, &UIGradient::SetBottomColor)
        .Property("angle", &UIGradient::angle, &UIGradient::SetAngle)
        .Field("m_ignoreRatio", &UIGradient::ignoreRatio);
}

bool UITextGradient::Prepare() {
    // The corner table already lies in 0..1, so a unit rect serves every character. At angle 0, y
    // passes through unchanged; at 90 the right corners get the top colour. ignoreRatio has no
    // effect here.
    _matrix = UIGradientUtils::LocalPositionMatrix({0, 0, 1, 1}, UIGradientUtils::RotationDir(_angle));
    return true;
}

Color UITextGradient::GradientAt(int index, glm::vec3) const {
    return Blend((_matrix * UIGradientUtils::ms_verticesPositions[static_cast<std::size_t>(index % 4)]).y);
}

void UITextGradient::Describe(engine::TypeBuilder<UITextGradient>& type) {
    type.Base<UIGradient>();
}

}  // namespace mv8k::uikit
