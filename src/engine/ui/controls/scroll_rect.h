#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Scrollbar;

// Moves a content rectangle inside a viewport by drags and the wheel. Past the edges the content stretches
// like rubber and springs back (Elastic), stops (Clamped) or goes on (Unrestricted); let go while moving, it
// glides on and slows down (inertia). The normalized position is (0, 0) at the bottom left and (1, 1) at the
// top right of the content.
class ScrollRect : public SceneBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    // The visible area; this object's own rectangle when unset.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the speed kept after one second
    float scrollSensitivity = 1;      // content units per step of the wheel
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    Event<glm::vec2> onValueChanged;

    RectTransform& viewRect() const;
    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0); }
    bool isDragging() const { return _dragging; }

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetAxisPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetAxisPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // One step of springing back and gliding, as the late update runs it.
    void Step(float deltaTime);

    static void Describe(TypeBuilder<ScrollRect>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    struct Bounds2 {
        glm::vec2 min{0}, max{0};
        glm::vec2 size() const { return max - min; }
    };
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;
    // How far the content must move to come back within the view after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetAxisPosition(float value, int axis);
    void UpdateScrollbars();

    glm::vec2 _velocity{0};
    bool _dragging = false;
    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    glm::vec2 _previousPosition{0};
    glm::vec2 _previousNormalized{-1};
    Subscriptions _scrollbarSubscriptions;
    RealTimeStep _time;
};

}  // namespace mv8k::engine
