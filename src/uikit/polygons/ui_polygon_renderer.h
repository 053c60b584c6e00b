#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::engine {
class Sprite;
}

namespace mv8k::uikit {

// The graphic of a polygon-shaped element: at each mesh rebuild it lets the provider on its object
// recalculate, optionally cuts a ring along the outline, maps bounds space onto the rect (optionally
// nine-sliced) and emits the mesh.
class UIPolygonRendererBase : public engine::MaskableGraphic, public IUIPolygonRenderer {
public:
    // Provider coordinates (0) or coordinates from the placed position (1).
    enum class UVMode : int { Default = 0, Provider = 0, Auto = 1 };

    IUIPolygonProvider* provider();

    bool sliced() const { return _sliced; }
    void SetSliced(bool value);
    int innerEdgeWidth() const { return _innerEdgeWidth; }
    void SetInnerEdgeWidth(int value);
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    engine::Rect customUV() const { return _customUV; }
    void SetCustomUV(engine::Rect value);
    UVMode uvMode() const { return _uvMode; }
    void SetUVMode(UVMode value);
    // True only when all four values differ from the default (0, 0, 1, 1).
    bool hasCustomUV() const;
    int vertexCount() const { return static_cast<int>(_verticesToRender.size()); }
    // Keep the slice bands at the rect's edges even when they overlap.
    bool unrestrictedSliced = false;

    const engine::Texture* mainTexture() const override;
    void RefreshRenderer() override;

    static void Describe(engine::TypeBuilder<UIPolygonRendererBase>& type);

protected:
    virtual const engine::Texture* GetTexture() const = 0;
    virtual glm::vec2 SetupUV(int index, glm::vec2 uv) const {
        (void)index;
        return uv;
    }
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

    engine::Rect _customUV{0, 0, 1, 1};

private:
    void CutCenter(IUIPolygonProvider& source);
    glm::vec3 SetupSlice(const IUIPolygonProvider& source, glm::vec3 position, glm::vec2 bounds, glm::vec3 vertex,
                         glm::vec2 scale, glm::vec2 size) const;

    UVMode _uvMode = UVMode::Default;
    bool _sliced = false;
    int _innerEdgeWidth = 0;
    float _pixelsPerUnitMultiplier = 1;
    std::vector<glm::vec3> _verticesToRender;
    std::vector<Triangle> _trianglesToRender;
    int _outlineCount = 0;  // provider vertices behind a ring's outer outline
    engine::Handle<engine::Component> _providerObject;
    IUIPolygonProvider* _provider = nullptr;
};

// A polygon drawn with a sprite, possibly packed in an atlas and trimmed.
class SpriteUIPolygonRenderer : public UIPolygonRendererBase {
public:
    const engine::Handle<engine::Sprite>& sprite() const { return _sprite; }
    void SetSprite(engine::Handle<engine::Sprite> sprite);
    bool includePadding() const { return _includePadding; }
    void SetIncludePadding(bool value);

    static void Describe(engine::TypeBuilder<SpriteUIPolygonRenderer>& type);

protected:
    const engine::Texture* GetTexture() const override;
    glm::vec2 SetupUV(int index, glm::vec2 uv) const override;

private:
    engine::Handle<engine::Sprite> _sprite;
    bool _includePadding = false;
};

// A polygon drawn with a plain texture; across a ring the texture runs as a strip.
class TextureUIPolygonRenderer : public UIPolygonRendererBase {
public:
    const engine::Handle<engine::Texture>& texture() const { return _texture; }
    void SetTexture(engine::Handle<engine::Texture> texture);

    static void Describe(engine::TypeBuilder<TextureUIPolygonRenderer>& type);

protected:
    const engine::Texture* GetTexture() const override;
    glm::vec2 SetupUV(int index, glm::vec2 uv) const override;

private:
    engine::Handle<engine::Texture> _texture;
};

}  // namespace mv8k::uikit
