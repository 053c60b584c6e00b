#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Camera;
class Canvas;

// A component that changes a graphic's mesh after the graphic filled it. Graphics call every enabled one on
// their object, in component order, each time they rebuild.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

// Lets a component veto hits on a graphic's rectangle (a round button, a click-through hole).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) = 0;
};

// Something drawn on a canvas. A graphic fills its mesh in OnPopulateMesh, in its rect transform's local units;
// the mesh modifiers then run; the canvas batches the result by texture and material. Nothing is rebuilt until
// something is marked dirty: colour and shape mark the vertices, texture and material mark the material, size
// hints mark the layout.
class Graphic : public SceneBehaviour, public ICanvasElement, public IRectTransformListener {
public:
    Color color() const { return _color; }
    void SetColor(Color color);
    // Whether pointer events can hit this graphic.
    bool raycastTarget = true;

    const Handle<Material>& material() const { return _material; }
    void SetMaterial(Handle<Material> material);
    // The texture drawn: white when the graphic has none.
    virtual const Texture* mainTexture() const;

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object; nullptr when there is none. Kept until the scene's structure
    // or hierarchy changes.
    Canvas* canvas() const;
    // Order of drawing within the root canvas, 0 first; -1 while not drawn.
    int depth() const { return _depth; }

    void SetAllDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();
    bool verticesDirty() const { return _verticesDirty; }

    // The rectangle snapped to whole pixels of the canvas when it asks for that.
    Rect GetPixelAdjustedRect() const;
    glm::vec2 PixelAdjustPoint(glm::vec2 point) const;

    // Whether a screen point hits this graphic: filters on this object and its parents may refuse.
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;
    // Whether a screen point falls inside the rectangle. Without a camera (an overlay) the answer is kept while
    // the point and the rect transform's version stay.
    bool RectContainsScreenPoint(glm::vec2 screenPoint, const Camera* eventCamera) const;

    // Fades the colour that the canvas multiplies the graphic by (kept apart from `color`) over `duration`
    // seconds of real time; with `useAlpha` false only the colour channels change.
    void CrossFadeColor(Color target, float duration, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration);
    Color tint() const { return _tint; }

    // The mesh of the last rebuild, in local units.
    const VertexHelper& mesh() const { return _mesh; }
    // Rebuilds the mesh now, as the canvas update would.
    void UpdateGeometry();

    void Rebuild(CanvasUpdate stage) override;
    void OnRectTransformDimensionsChange() override;

    static void Describe(TypeBuilder<Graphic>& type);

    // Drawing side: advances a running fade; true while one runs.
    bool StepTint(float deltaTime);
    void SetDepth(int depth) { _depth = depth; }
    uint64_t meshVersion() const { return _meshVersion; }

protected:
    Graphic() = default;
    // Fills `mesh` (cleared first) in local units. The default is one quad over the rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    void OnEnabled() override;
    void OnDisabled() override;

    Color _color{1, 1, 1, 1};

private:
    Handle<Material> _material;
    mutable Canvas* _canvas = nullptr;
    mutable uint64_t _canvasStructure = UINT64_MAX, _canvasHierarchy = UINT64_MAX;
    mutable uint64_t _hitVersion = UINT64_MAX;  // of the rect transform, when the overlay's last point was tested
    mutable glm::vec2 _hitPoint{0};
    mutable bool _hitInside = false;
    VertexHelper _mesh;
    uint64_t _meshVersion = 0;
    int _depth = -1;
    bool _verticesDirty = true;
    Color _tint{1, 1, 1, 1};
    Color _tintFrom{1, 1, 1, 1}, _tintTo{1, 1, 1, 1};
    float _tintTime = 0, _tintDuration = 0;
};

// A graphic that masks clip: a Mask above it limits it to the mask's shape, a RectMask2D to a rectangle.
class MaskableGraphic : public Graphic {
public:
    bool maskable = true;

    static void Describe(TypeBuilder<MaskableGraphic>& type);

protected:
    MaskableGraphic() = default;
};

// The base of components that change a graphic's mesh: the graphic rebuilds when one is enabled, disabled or
// changed.
class BaseMeshEffect : public SceneBehaviour, public IMeshModifier {
public:
    // The graphic on this object, if any.
    Graphic* graphic() const;

    static void Describe(TypeBuilder<BaseMeshEffect>& type);

protected:
    BaseMeshEffect() = default;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace mv8k::engine
