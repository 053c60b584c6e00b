/*
 * Turns a provider's polygon into a UI mesh. A rebuild has the provider recalculate, takes its
 * vertices and triangles or cuts a ring from its outline, then scales, slices, shifts, textures
 * and tints each vertex. The vertex and triangle lists carry the geometry between these steps and
 * also back vertexCount(), on which the strip coordinates of a textured ring depend. The sprite
 * and texture variants differ in GetTexture and SetupUV.
 */
#include "uikit/polygons/ui_polygon_renderer.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "foundation/scene/engine_object_utils.h"

namespace mv8k::uikit {

using engine::Color32;
using engine::Rect;
using engine::UIVertex;

IUIPolygonProvider* UIPolygonRendererBase::provider() {
    // The handle tells whether the component still exists, which the raw interface pointer beside
    // it cannot. While the handle is empty the search repeats at each call, so a provider added
    // later is found.
    if (!_providerObject.TryGet()) {
        _provider = GetComponent<IUIPolygonProvider>();
        _providerObject = dynamic_cast<engine::Component*>(_provider);
    }
    return _providerObject.TryGet() ? _provider : nullptr;
}

void UIPolygonRendererBase::SetSliced(bool value) {
    _sliced = value;
    SetAllDirty();
}

void UIPolygonRendererBase::SetInnerEdgeWidth(int value) {
    if (_innerEdgeWidth == value) return;
    _innerEdgeWidth = value;
    SetAllDirty();
}

void UIPolygonRendererBase::SetPixelsPerUnitMultiplier(float value) {
    if (_pixelsPerUnitMultiplier == value) return;
    _pixelsPerUnitMultiplier = value;
    SetAllDirty();
}

void UIPolygonRendererBase::SetCustomUV(Rect value) {
    if (_customUV == value) return;
    _customUV = value;
    SetAllDirty();
}

void UIPolygonRendererBase::SetUVMode(UVMode value) {
    if (_uvMode == value) return;
    _uvMode = value;
    SetAllDirty();
}

bool UIPolygonRendererBase::hasCustomUV() const {
    return _customUV.x != 0 && _customUV.y != 0 && _customUV.width != 1 && _customUV.height != 1;
}

const engine::Texture* UIPolygonRendererBase::mainTexture() const {
    return GetTexture();  // none draws the engine's white texture
}

void UIPolygonRendererBase::RefreshRenderer() {
    // OnPopulateMesh can return early without touching these lists; emptying them first keeps
    // vertexCount() from reporting a previous mesh.
    _verticesToRender.clear();
    _trianglesToRender.clear();
    UpdateGeometry();
    SetVerticesDirty();
}

// Builds the ring from the outline and a copy shrunk towards the origin. The edge width is the
// size of the hole along the shorter bounds side, not the thickness of the band: bounds (100, 200)
// and width 80 give k = 0.8, so (50, 100) has its inner twin at (40, 80).
void UIPolygonRendererBase::CutCenter(IUIPolygonProvider& source) {
    if (_innerEdgeWidth < 0) _innerEdgeWidth = 0;
    if (_innerEdgeWidth == 0) return;
    const glm::vec2 bounds = source.originalBounds();
    const float m = std::min(bounds.x, bounds.y);
    // A hole larger than the bounds would reach outside the outline, so the stored width itself is
    // cut: 150 becomes 99 for a shorter side of 100.
    if (static_cast<float>(_innerEdgeWidth) > m)
        _innerEdgeWidth = static_cast<int>(std::floor(std::max(m, 0.0f) * 0.99f));
    const float k = m > 0 ? static_cast<float>(_innerEdgeWidth) / m : 0.0f;
    const std::vector<glm::vec3> outline = source.outerCircuit();
    const int n = static_cast<int>(outline.size());
    _verticesToRender.assign(outline.begin(), outline.end());
    // Inner points follow the outer ones in the same order, so the twin of index i is i + n; faces
    // and texture coordinates rely on this.
    for (glm::vec3 point : outline) _verticesToRender.push_back(point * k);
    _trianglesToRender.clear();
    // Each edge becomes two triangles. With n = 4 the last edge wraps to 0 and gives (3, 0, 4) and
    // (3, 4, 7).
    for (int c = 0; c < n; ++c) {
        const int next = c + 1 < n ? c + 1 : 0;
        _trianglesToRender.emplace_back(c, next, next + n);
        _trianglesToRender.emplace_back(c, next + n, c + n);
    }
    _outlineCount = n;
}

// Replaces the stretched coordinate of a vertex in an edge band, axis by axis; vertices between
// the bands keep their scaled position. With bounds 100 wide, bands of 20, multiplier 1 and a rect
// 300 wide, x = -40 lands at -150 + 10 = -140 instead of -120. In a rect 30 wide the bands do not
// fit and are laid out from the centre, so -50 and 50 go to -20 and 20.
glm::vec3 UIPolygonRendererBase::SetupSlice(const IUIPolygonProvider& source, glm::vec3 position, glm::vec2 bounds,
                                            glm::vec3 v, glm::vec2 scale, glm::vec2 size) const {
    const float L = source.leftSlicedBound(), R = source.rightSlicedBound();
    const float T = source.topSlicedBound(), B = source.bottomSlicedBound();
    const float c = std::max(0.01f, _pixelsPerUnitMultiplier);
    const float hx = bounds.x / 2, hy = bounds.y / 2;
    const bool xFits = unrestrictedSliced || bounds.x * scale.x >= (L + R) / c;
    const bool yFits = unrestrictedSliced || bounds.y * scale.y >= (B + T) / c;
    // The tolerance of 1% of the half size lets a vertex on the band's inner border count as
    // inside it despite rounding.
    if (v.x - 0.01f * hx <= L - hx)
        position.x = xFits ? -size.x / 2 + (v.x + hx) / c : (v.x + hx - L) / c;
    else if (v.x + 0.01f * hx >= hx - R)
        position.x = xFits ? size.x / 2 - (hx - v.x) / c : (v.x - (hx - R)) / c;
    if (v.y - 0.01f * hy <= B - hy)
        position.y = yFits ? -size.y / 2 + (v.y + hy) / c : (v.y + hy - B) / c;
    else if (v.y + 0.01f * hy >= hy - T)
        position.y = yFits ? size.y / 2 - (hy - v.y) / c : (v.y - (hy - T)) / c;
    return position;
}

void UIPolygonRendererBase::OnPopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    IUIPolygonProvider* source = provider();
    if (!source || !source->isProviderEnabled()) return;
    // Must come before any geometry is read, since a provider may fill its lists only here.
    source->Calculate();
    const std::vector<glm::vec3> vertices = source->vertices();
    if (vertices.size() < 3) return;
    const glm::vec2 bounds = glm::max(source->originalBounds(), glm::vec2(0.01f));
    const Rect rect = rectTransform().rect();
    const glm::vec2 size = rect.size(), pivot = rectTransform().pivot();
    const glm::vec3 scale(size.x / bounds.x, size.y / bounds.y, std::min(size.x / bounds.x, size.y / bounds.y));
    // A count left from an earlier ring would wrap the indices of a plain polygon.
    _outlineCount = 0;
    if (_innerEdgeWidth <= 0) {
        _innerEdgeWidth = 0;
        _verticesToRender = vertices;
        _trianglesToRender = source->triangles();
    } else {
        CutCenter(*source);
    }
    const engine::Color tint = color();
    for (std::size_t i = 0; i < _verticesToRender.size(); ++i) {
        const glm::vec3 v = _verticesToRender[i];
        const int index = static_cast<int>(i);
        glm::vec3 position = v * scale;
        if (_sliced) position = SetupSlice(*source, position, bounds, v, scale, size);
        // Moves the origin from the rect's centre to its pivot: width 200 and pivot x 0 shift by
        // 100, so x runs from 0 to 200.
        position.x += size.x / 2 - size.x * pivot.x;
        position.y += size.y / 2 - size.y * pivot.y;
        // A ring's inner outline takes the coordinates of the outer point it was shrunk from.
        const int uvIndex = _outlineCount > 0 ? index % _outlineCount : index;
        glm::vec2 uv =
            _uvMode == UVMode::Default ? source->GetUV(uvIndex) : UIPolygonUtils::CalculateDefaultUV(position, size);
        uv = SetupUV(index, uv);
        const engine::Color c = source->GetColor(index);
        UIVertex vertex = UIVertex::simpleVert;
        vertex.position = position;
        vertex.color = Color32::From({tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a});
        vertex.uv0 = {uv, 0, 0};
        mesh.AddVert(vertex);
    }
    const int count = vertexCount();
    auto valid = [count](int index) { return index >= 0 && index < count; };
    for (const Triangle& t : _trianglesToRender)
        if (valid(t.p1) && valid(t.p2) && valid(t.p3)) mesh.AddTriangle(t.p1, t.p2, t.p3);
}

void UIPolygonRendererBase::Describe(engine::TypeBuilder<UIPolygonRendererBase>& type) {
    type.Base<engine::MaskableGraphic>()
        .Property("sliced", &UIPolygonRendererBase::sliced, &UIPolygonRendererBase::SetSliced)
        .Property("innerEdgeWidth", &UIPolygonRendererBase::innerEdgeWidth, &UIPolygonRendererBase::SetInnerEdgeWidth)
        .Property("pixelsPerUnitMultiplier", &UIPolygonRendererBase::pixelsPerUnitMultiplier,
                  &UIPolygonRendererBase::SetPixelsPerUnitMultiplier)
        .Property("customUV", &UIPolygonRendererBase::customUV, &UIPolygonRendererBase::SetCustomUV)
        .Property("uvMode", &UIPolygonRendererBase::uvMode, &UIPolygonRendererBase::SetUVMode)
        .Field("_unrestrictedSliced", &UIPolygonRendererBase::unrestrictedSliced)
        .Method("RefreshRenderer", &UIPolygonRendererBase::RefreshRenderer);
}

void SpriteUIPolygonRenderer::SetSprite(engine::Handle<engine::Sprite> sprite) {
    if (sprite.TryGet() == _sprite.TryGet()) return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

void SpriteUIPolygonRenderer::SetIncludePadding(bool value) {
    if (_includePadding == value) return;
    _includePadding = value;
    SetAllDirty();
}

// A sprite without a texture returns nullptr; the material's texture is consulted only when there
// is no sprite.
const engine::Texture* SpriteUIPolygonRenderer::GetTexture() const {
    if (const engine::Sprite* s = _sprite.TryGet()) return s->texture.TryGet();
    if (const engine::Material* m = material().TryGet()) return m->mainTexture.TryGet();
    return nullptr;
}

// Maps 0..1 into the sprite's atlas area through the custom rect. For an area from (0.5, 0) to (1,
// 0.5) and the default rect, (0.5, 0.5) becomes (0.75, 0.25).
glm::vec2 SpriteUIPolygonRenderer::SetupUV(int, glm::vec2 u) const {
    const engine::Sprite* s = _sprite.TryGet();
    if (!s) return u;
    const glm::vec4 outer = s->outerUV();
    Rect r = _customUV;
    if (_includePadding) {
        const float sw = s->rect.width, sh = s->rect.height;
        const glm::vec4 pad = s->padding;  // left, bottom, right, top
        const float left = sw != 0 ? pad.x / sw : 0, right = sw != 0 ? pad.z / sw : 0;
        const float bottom = sh != 0 ? pad.y / sh : 0, top = sh != 0 ? pad.w / sh : 0;
        // Padding of 10 on both sides of a rect 100 wide makes the range -0.1 to 1.1, reaching
        // past the atlas area.
        r.x -= left;
        r.y -= bottom;
        r.width += left + right;
        r.height += bottom + top;
    }
    const glm::vec2 origin(outer.x, outer.y), extent(outer.z - outer.x, outer.w - outer.y);
    return origin + glm::vec2(r.x, r.y) * extent + glm::vec2(r.width, r.height) * extent * u;
}

void SpriteUIPolygonRenderer::Describe(engine::TypeBuilder<SpriteUIPolygonRenderer>& type) {
    type.Base<UIPolygonRendererBase>()
        .Property("sprite", &SpriteUIPolygonRenderer::sprite, &SpriteUIPolygonRenderer::SetSprite)
        .Property("includePadding", &SpriteUIPolygonRenderer::includePadding,
                  &SpriteUIPolygonRenderer::SetIncludePadding);
}

void TextureUIPolygonRenderer::SetTexture(engine::Handle<engine::Texture> texture) {
    if (texture.TryGet() == _texture.TryGet()) return;
    _texture = std::move(texture);
    SetAllDirty();
}

const engine::Texture* TextureUIPolygonRenderer::GetTexture() const {
    if (const engine::Texture* t = _texture.TryGet()) return t;
    if (const engine::Material* m = material().TryGet()) return m->mainTexture.TryGet();
    return nullptr;
}

glm::vec2 TextureUIPolygonRenderer::SetupUV(int index, glm::vec2 u) const {
    if (!_texture.TryGet()) return u;
    glm::vec2 b = u;
    // A ring ignores the provider's coordinates: the outer outline takes v = 1, the inner v = 0,
    // and u alternates along it. With 4 outline points, index 1 gets (1, 1) and its twin 5 gets
    // (1, 0).
    if (innerEdgeWidth() > 0) b = {index % 2 != 0 ? 1.0f : 0.0f, index < vertexCount() / 2 ? 1.0f : 0.0f};
    return {_customUV.x + b.x * _customUV.width, _customUV.y + b.y * _customUV.height};
}

void TextureUIPolygonRenderer::Describe(engine::TypeBuilder<TextureUIPolygonRenderer>& type) {
    type.Base<UIPolygonRendererBase>().Property("texture", &TextureUIPolygonRenderer::texture,
                                                &TextureUIPolygonRenderer::SetTexture);
}

}  // namespace mv8k::uikit
