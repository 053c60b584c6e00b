/*
 * Keeps a canvas graphic's mesh, tint and hit tests up to date. Setters mark the vertices dirty
 * and register the graphic with the shared CanvasUpdateRegistry; the PreRender stage of Rebuild
 * then refills the mesh, runs the mesh modifiers and raises the mesh version. Fades change only
 * the tint, through StepTint, and cause no rebuild. Pointer tests walk up the parents asking
 * filters, while the nearest canvas and the last overlay hit are cached against version counters.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform_utility.h"

namespace mv8k::engine {

namespace {
// Doesn't limit t; StepTint clamps it before calling.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Handle<Material> material) {
    if (material.TryGet() == _material.TryGet()) return;
    _material = material;
    SetMaterialDirty();
}

const Texture* Graphic::mainTexture() const {
    if (const Material* material = _material.TryGet()) return material->mainTexture.TryGet();
    return nullptr;
}

RectTransform& Graphic::rectTransform() const {
    auto* rect = transform().As<RectTransform>();
    Check(rect != nullptr, "The graphic {} stands on an object without a rect transform", sceneObject().name());
    return *rect;
}

Canvas* Graphic::canvas() const {
    // A change in either counter forces a new search, and a result of nullptr is cached too. The
    // counters are compared before the old pointer is followed, so a canvas that went away with a
    // change is never dereferenced.
    const uint64_t structure = SceneChanges::structure(), hierarchy = SceneChanges::hierarchy();
    // A canvas marked for destruction is passed over at once, before it goes at the end of the frame.
    if (_canvasStructure != structure || _canvasHierarchy != hierarchy || (_canvas && _canvas->isDestroying())) {
        _canvas = sceneObject().GetComponentInParent<Canvas>();
        _canvasStructure = structure;
        _canvasHierarchy = hierarchy;
    }
    return _canvas;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    // The flag is set even while disabled, when nothing is registered; OnEnabled marks everything
    // again.
    _verticesDirty = true;
    if (isActiveAndEnabled()) CanvasUpdateRegistry::Instance().RegisterGraphicRebuild(*this);
}

void Graphic::SetMaterialDirty() {
    // Batches are formed afresh at every draw; nothing is cached by material.
}

void Graphic::SetLayoutDirty() {
    // A missing rect transform is tolerated here, unlike in rectTransform(), which checks for it.
    auto* rect = transform().As<RectTransform>();
    if (rect && isActiveAndEnabled()) CanvasUpdateRegistry::Instance().layoutDirtied(*rect);
}

glm::vec2 Graphic::PixelAdjustPoint(glm::vec2 point) const {
    const Canvas* owner = canvas();
    if (!owner || !owner->rootCanvas().pixelPerfect || owner->effectiveRenderMode() == RenderMode::WorldSpace)
        return point;
    // Rounding happens in world space and the result is brought back to local units. With the
    // object at world x 10.3, unscaled, local 5.4 becomes 15.7, rounds to 16 and returns as 5.7.
    const glm::vec3 world = transform().TransformPoint({point, 0});
    const glm::vec3 snapped{std::round(world.x), std::round(world.y), world.z};
    return glm::vec2(transform().InverseTransformPoint(snapped));
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Rect r = rectTransform().rect();
    const Canvas* owner = canvas();
    if (!owner || !owner->rootCanvas().pixelPerfect) return r;
    // Each corner snaps on its own, so the size may change too: at world x 10.3, a span from 0 to
    // 5.4 becomes -0.3 to 5.7, 6 wide.
    const glm::vec2 min = PixelAdjustPoint(r.position());
    const glm::vec2 max = PixelAdjustPoint(r.position() + r.size());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Graphic::RectContainsScreenPoint(glm::vec2 screenPoint, const Camera* eventCamera) const {
    const RectTransform& rect = rectTransform();
    // With a camera the answer also depends on the camera, which the cache key doesn't hold, so it
    // is computed afresh.
    if (eventCamera) return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, eventCamera);
    if (_hitVersion != rect.version() || _hitPoint != screenPoint) {
        _hitInside = RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, nullptr);
        _hitVersion = rect.version();
        _hitPoint = screenPoint;
    }
    return _hitInside;
}

// Asks only the filters, from this object upwards, and the first refusal ends the test. The
// rectangle itself is tested separately by RectContainsScreenPoint.
bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreGroups = false;
    for (const Transform* node = &transform(); node; node = node->parent()) {
        std::vector<ICanvasRaycastFilter*> filters;
        node->sceneObject().GetComponents(filters);
        bool stop = false;
        for (ICanvasRaycastFilter* filter : filters) {
            auto* behaviour = dynamic_cast<SceneBehaviour*>(filter);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(filter);
            // Once a group has asked to ignore its parents, groups further up are skipped, but
            // filters of other kinds are still asked.
            if (group && ignoreGroups) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            if (group && group->ignoreParentGroups) ignoreGroups = true;
        }
        // A canvas with its own sorting ends the walk, after the filters on its own object have
        // been heard.
        if (const auto* nested = node->sceneObject().GetComponent<Canvas>(); nested && nested->overrideSorting)
            stop = true;
        if (stop) break;
    }
    return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool useAlpha) {
    if (!useAlpha) target.a = _tint.a;
    if (duration <= 0) {
        // An instant change also overwrites both ends of the fade and zeroes the duration, which
        // stops a fade already running.
        _tint = _tintFrom = _tintTo = target;
        _tintDuration = 0;
        return;
    }
    // Starting from the current tint lets a new fade take over halfway through an old one without
    // a jump.
    _tintFrom = _tint;
    _tintTo = target;
    _tintTime = 0;
    _tintDuration = duration;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    Color target = _tint;
    target.a = alpha;
    CrossFadeColor(target, duration, true);
}

// Returns true on the finishing step as well, so the final tint is still reported as a change. A
// 0.5 second fade stepped by 0.25 gives t = 0.5, then 1; the third call returns false.
bool Graphic::StepTint(float deltaTime) {
    if (_tintDuration <= 0) return false;
    _tintTime += deltaTime;
    const float t = std::clamp(_tintTime / _tintDuration, 0.0f, 1.0f);
    _tint = Lerp(_tintFrom, _tintTo, t);
    if (t >= 1) _tintDuration = 0;
    return true;
}

// Modifiers work on the freshly filled mesh, so their changes don't pile up from one rebuild to
// the next. The enabled state isn't tested here but in Rebuild.
void Graphic::UpdateGeometry() {
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    std::vector<IMeshModifier*> modifiers;
    sceneObject().GetComponents(modifiers);
    // Each modifier decides for itself whether it acts while disabled.
    for (IMeshModifier* modifier : modifiers) modifier->ModifyMesh(_mesh);
    _verticesDirty = false;
    ++_meshVersion;
    CanvasUpdateRegistry::Instance().CountMeshRebuild();
}

void Graphic::Rebuild(CanvasUpdate stage) {
    if (stage == CanvasUpdate::PreRender && _verticesDirty && isActiveAndEnabled()) UpdateGeometry();
}

void Graphic::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) SetVerticesDirty();
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 color = Color32::From(_color);
    // The corners run bottom left, top left, top right, bottom right, and the two triangles share
    // the diagonal from 0 to 2. The fixed indices need an empty mesh, which UpdateGeometry
    // provides.
    mesh.AddVert({r.xMin(), r.yMin(), 0}, color, {0, 0, 0, 0});
    mesh.AddVert({r.xMin(), r.yMax(), 0}, color, {0, 1, 0, 0});
    mesh.AddVert({r.xMax(), r.yMax(), 0}, color, {1, 1, 0, 0});
    mesh.AddVert({r.xMax(), r.yMin(), 0}, color, {1, 0, 0, 0});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnabled() {
    SetAllDirty();
}

void Graphic::OnDisabled() {
    // Drops the pending rebuild. The layout is then notified directly, because SetLayoutDirty does
    // nothing for a graphic that no longer counts as enabled.
    CanvasUpdateRegistry::Instance().UnregisterGraphicRebuild(*this);
    _verticesDirty = true;
    // The layout above no longer counts this graphic.
    if (auto* rect = transform().As<RectTransform>()) CanvasUpdateRegistry::Instance().layoutDirtied(*rect);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    // Colour and material go through their setters, so a change made by way of the type
    // description marks the graphic dirty as well.
    type.Base<SceneBehaviour>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha);
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
    type.Base<Graphic>().Field("maskable", &MaskableGraphic::maskable);
}

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnabled() {
    if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::OnDisabled() {
    // The mesh keeps the effect's changes until the graphic refills it, so switching the effect
    // off needs a rebuild too.
    if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::Describe(TypeBuilder<BaseMeshEffect>& type) {
    type.Base<SceneBehaviour>();
}

}  // namespace mv8k::engine
