/*
 * Builds the mesh of a sprite image as one quad, as a bordered grid of up to nine quads, or as a
 * partial fill along an axis or around the centre. Setters mark the graphic dirty only when a
 * value really changes; the base class's rebuild then calls OnPopulateMesh, which picks the
 * builder by type. The builders start from the pixel-adjusted rectangle and the sprite's texture
 * coordinates, and pixelsPerUnit turns sprite pixels into local units for borders and the native
 * size.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/ui/canvas.h"

namespace mv8k::engine {

namespace {
// Quad from two corners: positions (x0, y0)-(x1, y1), texture coordinates (u0, v0)-(u1, v1).
void Quad(VertexHelper& mesh, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, Color32 color) {
    // Indices count from the vertices already present, so Sliced can append several quads to one
    // mesh.
    const int start = mesh.currentVertCount();
    mesh.AddVert({p0.x, p0.y, 0}, color, {uv0.x, uv0.y, 0, 0});
    mesh.AddVert({p0.x, p1.y, 0}, color, {uv0.x, uv1.y, 0, 0});
    mesh.AddVert({p1.x, p1.y, 0}, color, {uv1.x, uv1.y, 0, 0});
    mesh.AddVert({p1.x, p0.y, 0}, color, {uv1.x, uv0.y, 0, 0});
    mesh.AddTriangle(start, start + 1, start + 2);
    mesh.AddTriangle(start + 2, start + 3, start);
}

template <class T>
void Set(T& field, T value, Graphic& graphic) {
    if (field == value) return;
    field = value;
    graphic.SetVerticesDirty();
}
}  // namespace

void Image::SetSprite(Handle<Sprite> sprite) {
    if (sprite.TryGet() == _sprite.TryGet()) return;
    _sprite = sprite;
    // A new sprite can bring another texture, size and coordinates, so more than the vertices is
    // marked.
    SetAllDirty();
}
void Image::SetType(Type type) {
    Set(_type, type, *this);
}
void Image::SetFillMethod(FillMethod method) {
    Set(_fillMethod, method, *this);
}
void Image::SetFillAmount(float amount) {
    // NaN is replaced first: it is unequal even to itself, so Set would see a change at every
    // call.
    Set(_fillAmount, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f), *this);
}
void Image::SetFillClockwise(bool clockwise) {
    Set(_fillClockwise, clockwise, *this);
}
void Image::SetFillOrigin(FillOrigin origin) {
    Set(_fillOrigin, origin, *this);
}
void Image::SetFillCenter(bool fill) {
    Set(_fillCenter, fill, *this);
}
void Image::SetPreserveAspect(bool preserve) {
    Set(_preserveAspect, preserve, *this);
}
void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The floor keeps a zero or negative multiplier out of pixelsPerUnit, which is used as a
    // divisor. With the constant as first argument, NaN ends up as 0.01 too.
    Set(_pixelsPerUnitMultiplier, std::max(0.01f, multiplier), *this);
}

// Sprite pixels per local unit. A sprite of 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 sprite pixels cover 32 units.
float Image::pixelsPerUnit() const {
    const Sprite* sprite = _sprite.TryGet();
    const float spritePixels = sprite ? sprite->pixelsPerUnit : 100;
    const Canvas* owner = canvas();
    const float reference = owner ? owner->rootCanvas().referencePixelsPerUnit : 100;
    return spritePixels / std::max(reference, 0.0001f) * _pixelsPerUnitMultiplier;
}

bool Image::hasBorder() const {
    const Sprite* sprite = _sprite.TryGet();
    return sprite && sprite->border != glm::vec4(0);
}

const Texture* Image::mainTexture() const {
    if (const Sprite* sprite = _sprite.TryGet())
        if (const Texture* texture = sprite->texture.TryGet()) return texture;
    return MaskableGraphic::mainTexture();
}

void Image::SetNativeSize() {
    const Sprite* sprite = _sprite.TryGet();
    if (!sprite) return;
    const glm::vec2 size = sprite->rect.size() / pixelsPerUnit();
    RectTransform& rect = rectTransform();
    // With both anchors at the same point, the size delta is the size itself rather than an
    // addition to a stretched span.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(size);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    switch (_type) {
        case Type::Sliced:
            if (hasBorder()) {
                Sliced(mesh);
                return;
            }
            // Without borders there is nothing to slice, and Sliced relies on a sprite being
            // present, which hasBorder() has confirmed.
            Simple(mesh);
            return;
        case Type::Filled: Filled(mesh); return;
        case Type::Simple: Simple(mesh); return;
    }
}

void Image::Simple(VertexHelper& mesh) const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* sprite = _sprite.TryGet();
    if (_preserveAspect && sprite && sprite->rect.height > 0 && r.height > 0) {
        // Fit the sprite's shape inside the rectangle, keeping the pivot where it is.
        const float aspect = sprite->rect.width / sprite->rect.height;
        const glm::vec2 pivot = rectTransform().pivot();
        // A rectangle wider than the sprite's shape loses width, otherwise height. A square sprite
        // in 200 by 100 with pivot 0.5 becomes 100 wide and moves right by 50.
        if (r.width / r.height > aspect) {
            const float width = r.height * aspect;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        } else {
            const float height = r.width / aspect;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        }
    }
    const glm::vec4 uv = sprite ? sprite->outerUV() : glm::vec4(0, 0, 1, 1);
    Quad(mesh, r.position(), r.position() + r.size(), {uv.x, uv.y}, {uv.z, uv.w}, Color32::From(_color));
}

void Image::Sliced(VertexHelper& mesh) const {
    const Sprite& sprite = *_sprite;
    const Rect r = GetPixelAdjustedRect();
    // Components run left, bottom, right, top, so an index and that index plus 2 are opposite
    // sides of one axis.
    glm::vec4 border = sprite.border / pixelsPerUnit();
    // Borders that don't fit shrink in proportion, so the corners meet instead of overlapping.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? r.width : r.height;
        const float combined = border[axis] + border[axis + 2];
        if (combined > size && combined != 0) {
            // Borders of 30 and 30 in a width of 40 get the ratio 2/3 and become 20 each, which
            // closes the middle column.
            const float ratio = size / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    const glm::vec4 outer = sprite.outerUV(), inner = sprite.innerUV();
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 color = Color32::From(_color);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!_fillCenter && x == 1 && y == 1) continue;
            // Drops cells without area, such as those of a zero border or a closed middle.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            Quad(mesh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::Filled(VertexHelper& mesh) const {
    // A nearly empty fill leaves the mesh without vertices.
    if (_fillAmount < 0.001f) return;
    Rect r = GetPixelAdjustedRect();
    const Sprite* sprite = _sprite.TryGet();
    glm::vec4 uv = sprite ? sprite->outerUV() : glm::vec4(0, 0, 1, 1);
    if (_fillMethod == FillMethod::Radial360) {
        Radial(mesh, r, uv);
        return;
    }
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Origin 1 fills from the right or the top; other values fill from the left or the bottom.
    const bool fromEnd = _fillOrigin == 1;
    const float size = axis == 0 ? r.width : r.height;
    const float uvSize = uv[axis + 2] - uv[axis];
    const float kept = size * _fillAmount, keptUv = uvSize * _fillAmount;
    glm::vec2 p0 = r.position(), p1 = r.position() + r.size();
    if (fromEnd) {
        // Position and texture are cut by the same fraction, so the sprite is cropped, not
        // squeezed. At 0.25 of a width of 200, the last 50 units show the last quarter of the
        // texture.
        p0[axis] = p1[axis] - kept;
        uv[axis] = uv[axis + 2] - keptUv;
    } else {
        p1[axis] = p0[axis] + kept;
        uv[axis + 2] = uv[axis] + keptUv;
    }
    Quad(mesh, p0, p1, {uv.x, uv.y}, {uv.z, uv.w}, Color32::From(_color));
}

void Image::Radial(VertexHelper& mesh, Rect r, glm::vec4 uv) const {
    // In a square from -1 to 1: a fan from the centre to the boundary points that the sweep passes.
    constexpr float pi = std::numbers::pi_v<float>;
    const float origins[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    const float start = origins[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = _fillAmount * 2 * pi;
    const float sign = _fillClockwise ? -1.0f : 1.0f;
    auto boundary = [](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes a point of the unit circle out to the square: 45
        // degrees lands on (1, 1).
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    std::vector<glm::vec2> points{boundary(start)};
    for (int k = 0; k < 4; ++k) {
        // Corners lie at odd multiples of 45 degrees; find each one's offset along the sweep.
        const float corner = pi / 4 + pi / 2 * static_cast<float>(k);
        // Adding two full turns keeps the argument of fmod positive for every origin and
        // direction. Counter-clockwise from the bottom (-90 degrees), the corner at 315 gives 405,
        // which wraps to 45.
        const float offset = std::fmod(sign * (corner - start) + 4 * pi, 2 * pi);
        if (offset > 0 && offset < sweep) points.push_back(boundary(start + sign * offset));
    }
    // The loop finds corners by their own angle, not in sweep order, so they are sorted by offset.
    // The start point stays first.
    std::sort(points.begin() + 1, points.end(), [&](glm::vec2 a, glm::vec2 b) {
        auto along = [&](glm::vec2 p) { return std::fmod(sign * (std::atan2(p.y, p.x) - start) + 4 * pi, 2 * pi); };
        return along(a) < along(b);
    });
    // Added after sorting, since at a full sweep its offset would wrap to about 0. A full circle
    // has start, four corners and end: six points, five triangles.
    points.push_back(boundary(start + sign * sweep));
    const Color32 color = Color32::From(_color);
    auto vertex = [&](glm::vec2 q) {
        // Maps -1..1 to 0..1 for position and texture alike. The sweep is thus measured in the
        // square and stretched with the rectangle, whose corners stay at the 45 degree marks.
        const glm::vec2 t = (q + 1.0f) * 0.5f;
        mesh.AddVert({r.x + r.width * t.x, r.y + r.height * t.y, 0}, color,
                     {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y, 0, 0});
    };
    const int centre = mesh.currentVertCount();
    vertex({0, 0});
    for (glm::vec2 p : points) vertex(p);
    for (int i = 1; i < static_cast<int>(points.size()); ++i) mesh.AddTriangle(centre, centre + i, centre + i + 1);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<MaskableGraphic>()
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace mv8k::engine
