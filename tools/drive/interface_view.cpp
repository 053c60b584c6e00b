/*
 * Works out from the live scene what a player could see and press, and where it lies on screen.
 * The scene queries start from the root canvases, gather components beneath them and drop those
 * that are inactive or wholly clipped away; most also drop what has faded out. Labels are read
 * through reflection, so no label class is named here. Controls are built on the same label search
 * and carry a handle to their object, which lets Reaches ask the event system what lies in front.
 * Nothing is cached: a result describes the moment of the call and goes stale once the scene
 * moves.
 */
#include "drive/interface_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/type.h"
#include "engine/core/value.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "forms/tutorial/tutorial_highlight.h"

namespace mv8k::drive::InterfaceView {

namespace {
using namespace engine;

constexpr float invisibleAlpha = 0.01f;  // fainter than this, nobody reads it

// The screen pixels that a rectangle covers, origin bottom left.
Rect ScreenRect(const RectTransform& rect, const Canvas& canvas) {
    const Camera* camera = canvas.rootCanvas().eventCamera();
    // The bounds start inverted so that the first corner replaces both. Every corner is folded in
    // because a turned or mirrored rectangle has no fixed lowest corner. The result is the upright
    // box around it: a 100 by 100 square turned by 45 degrees gives about 141 by 141.
    glm::vec2 low(1e30f), high(-1e30f);
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Without an overlap the width or height stops at 0 instead of going negative, and OnScreen then
// refuses the result. The x ranges 0 to 10 and 20 to 30 give x = 20 and width max(0, 10 - 20) = 0;
// further cuts keep it at 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

// The part of an object's screen rectangle that the masks above it leave to be seen.
Rect ClippedScreenRect(const RectTransform& rect, const Canvas& canvas) {
    Rect seen = ScreenRect(rect, canvas);
    // The walk starts at the parent, so a mask on the object itself does not cut its own
    // rectangle.
    for (const Transform* node = rect.parent(); node; node = node->parent()) {
        const SceneObject& object = node->sceneObject();
        const auto* clip = dynamic_cast<const RectTransform*>(node);
        const auto* mask = object.GetComponent<Mask>();
        const auto* rectMask = object.GetComponent<RectMask2D>();
        // A disabled mask cuts nothing. An enabled one cuts with its upright screen box, whatever
        // shape it draws.
        if (clip && ((mask && mask->isActiveAndEnabled()) || (rectMask && rectMask->isActiveAndEnabled())))
            seen = Intersect(seen, ScreenRect(*clip, canvas));
        // The test comes after the cut, so a mask on the canvas's own object still counts, while
        // objects above the canvas do not.
        if (&object == &canvas.sceneObject()) break;
    }
    return seen;
}

bool OnScreen(const Rect& rect) {
    const glm::vec2 screen = Canvas::ScreenSize();
    // An infinite width or height could pass the comparisons below, so such values are refused
    // first.
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height))
        return false;
    // Any overlap is enough, but touching an edge is not: a rectangle that ends at x = 0 is off
    // screen.
    return rect.width > 0 && rect.height > 0 && rect.xMax() > 0 && rect.yMax() > 0 && rect.x < screen.x &&
           rect.y < screen.y;
}

// A graphic's text, when its type has a readable "text" (labels, whatever draws them).
std::optional<std::string> TextOf(Graphic& graphic) {
    // typeid on the reference gives the object's real class, so a member that a derived class adds
    // is found too.
    const Type* type = FindTypeOf(typeid(graphic));
    const Member* member = type ? type->FindMember("text") : nullptr;
    if (!member || !member->canRead() || !member->declaringType) return std::nullopt;
    // The cast to void* yields the start of the complete object, which is what `type` describes.
    // CastTo then moves on to the part that declares the member; a plain Graphic pointer could be
    // off under multiple inheritance.
    const Value value = member->get(type->CastTo(dynamic_cast<void*>(&graphic), *member->declaringType));
    if (value.kind() != Value::Kind::Text) return std::nullopt;
    return value.AsText();
}

bool Shows(const Graphic& graphic) {
    // The three factors multiply, so faint values add up to invisible: 0.5 * 0.1 * 0.1 = 0.005 is
    // below the limit of 0.01.
    const float alpha = graphic.color().a * graphic.tint().a * CanvasGroup::AlphaAt(graphic.transform());
    return graphic.isActiveAndEnabled() && alpha >= invisibleAlpha;
}

std::vector<Canvas*> RootCanvases() {
    auto canvases = Canvas::allCanvases();
    // Nested canvases are left out because the searches beneath their root reach their contents
    // already; keeping them would list items twice.
    std::erase_if(canvases, [](Canvas* canvas) { return !canvas->isRootCanvas(); });
    return canvases;
}

// The visible labels under `object`, in tree order.
void CollectLabels(const SceneObject& object, const Canvas& canvas, std::vector<ScreenItem>& labels) {
    std::vector<Graphic*> graphics;
    object.GetComponentsInChildren<Graphic>(graphics);
    for (Graphic* graphic : graphics) {
        if (!Shows(*graphic)) continue;
        auto text = TextOf(*graphic);
        if (!text || text->empty()) continue;
        const Rect rect = ClippedScreenRect(graphic->rectTransform(), canvas);
        if (OnScreen(rect)) labels.push_back({graphic->sceneObject().name(), std::move(*text), rect, true});
    }
}
}  // namespace

std::vector<ScreenItem> Labels() {
    std::vector<ScreenItem> labels;
    for (Canvas* canvas : RootCanvases()) CollectLabels(canvas->sceneObject(), *canvas, labels);
    return labels;
}

bool Reaches(const ScreenItem& control) {
    EventSystem* events = EventSystem::current();
    const SceneObject* own = control.object.TryGet();
    // Without an event system, or once the control's object is gone, nothing can show that it is
    // covered, so it counts as reachable.
    if (!events || !own) return true;
    PointerEventData pointer(events);
    // The rectangle is already clipped, so a control half scrolled out of a list is tested in the
    // middle of the part that shows.
    pointer.position = control.rect.center();
    std::vector<RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty()) return true;
    // Climbs from the front hit to its ancestors, so a hit on a button's label still finds the
    // button. A hit on something that is neither the control nor inside it runs out of parents and
    // gives false.
    for (const Transform* at = hits.front().sceneObject ? &hits.front().sceneObject->transform() : nullptr; at;
         at = at->parent())
        if (&at->sceneObject() == own) return true;
    return false;
}

std::vector<ScreenItem> Controls() {
    std::vector<ScreenItem> controls;
    for (Canvas* canvas : RootCanvases()) {
        std::vector<Selectable*> selectables;
        canvas->sceneObject().GetComponentsInChildren<Selectable>(selectables);
        for (Selectable* selectable : selectables) {
            if (!selectable->isActiveAndEnabled()) continue;
            const auto* rect = dynamic_cast<const RectTransform*>(&selectable->transform());
            if (!rect || CanvasGroup::AlphaAt(*rect) < invisibleAlpha) continue;
            const Graphic* target = selectable->targetGraphic.TryGet();
            // A control without a target graphic stays in the list; one whose graphic is hidden
            // does not.
            if (target && !Shows(*target)) continue;
            const Rect screen = ClippedScreenRect(*rect, *canvas);
            if (!OnScreen(screen)) continue;
            std::vector<ScreenItem> labels;
            CollectLabels(selectable->sceneObject(), *canvas, labels);
            // A control that is not interactable is still listed, with the flag saying so; callers
            // that want to press must check it.
            controls.push_back({selectable->sceneObject().name(), labels.empty() ? std::string() : labels[0].text,
                                screen, selectable->IsInteractable(), &selectable->sceneObject()});
        }
    }
    return controls;
}

const ScreenItem* FindControl(const std::vector<ScreenItem>& controls, const std::string& text) {
    // The matches point into `controls`, so the result is valid only while the caller keeps that
    // vector alive and unchanged.
    std::vector<const ScreenItem*> matches;
    for (const auto& control : controls)
        if (control.text == text) matches.push_back(&control);
    // Object names are consulted only when no label matches, so a label wins over another
    // control's object name.
    if (matches.empty())
        for (const auto& control : controls)
            if (control.name == text) matches.push_back(&control);
    for (const ScreenItem* control : matches)
        if (Reaches(*control)) return control;
    // With every match covered, the first is returned all the same; a caller that needs a
    // reachable one has to ask Reaches.
    return matches.empty() ? nullptr : matches.front();
}

std::optional<Rect> ObjectRect(const std::string& name) {
    for (Canvas* canvas : RootCanvases()) {
        std::vector<RectTransform*> rects;
        canvas->sceneObject().GetComponentsInChildren<RectTransform>(rects);
        for (RectTransform* rect : rects) {
            if (rect->sceneObject().name() != name || CanvasGroup::AlphaAt(*rect) < invisibleAlpha) continue;
            const Rect screen = ClippedScreenRect(*rect, *canvas);
            // An object of the right name that is off screen does not end the search, as a later
            // one may be visible.
            if (OnScreen(screen)) return screen;
        }
    }
    return std::nullopt;
}

std::optional<Rect> TutorialHighlight() {
    for (Canvas* canvas : RootCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        std::vector<forms::TutorialHighlightBase*> highlights;
        canvas->sceneObject().GetComponentsInChildren<forms::TutorialHighlightBase>(highlights);
        for (forms::TutorialHighlightBase* highlight : highlights) {
            const auto* rect = dynamic_cast<const RectTransform*>(&highlight->transform());
            // Fading is not tested here, unlike in the other queries, so a highlight still counts
            // while its alpha is near zero.
            if (!rect || !highlight->isActiveAndEnabled()) continue;
            const Rect screen = ClippedScreenRect(*rect, *canvas);
            if (OnScreen(screen)) return screen;
        }
    }
    return std::nullopt;
}

bool AnyLabelHolds(const std::string& text) {
    for (const auto& label : Labels())
        if (label.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace mv8k::drive::InterfaceView
