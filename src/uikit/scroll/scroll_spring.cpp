/*
 * Moves scroll views to normalized positions, eased or at once. SetScroll stores the goal in a
 * spring on the scroll view's object and enables it; OnUpdate then covers a share of the remaining
 * way each frame until the spring disables itself. The two reset components serve scenes:
 * ScrollReset writes the position directly, while ScrollResetToPosition goes through SetScroll.
 */
#include "uikit/scroll/scroll_spring.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/scene/scene_object_utils.h"
#include "uikit/scroll/scroll_utils.h"

namespace mv8k::uikit {

void ScrollSpring::SetScroll(engine::ScrollRect& scroll, glm::vec2 target, float speed) {
    auto* spring = foundation::SceneObjectUtils::GetComponent<ScrollSpring>(scroll.sceneObject(), true);
    if (speed <= 0) {
        // A spring still running from an earlier call would pull the view away from the position
        // set next, so it stops first.
        spring->SetEnabled(false);
        scroll.SetNormalizedPosition(target);
        return;
    }
    // Set before enabling so the first update already uses them; on a running spring this simply
    // redirects the motion.
    spring->target = target;
    spring->speed = speed;
    spring->SetEnabled(true);
}

void ScrollSpring::OnEnabled() {
    // Looked up at each enabling, so the spring follows the scroll view present at that time.
    _scrollRect = sceneObject().GetComponent<engine::ScrollRect>();
    if (!_scrollRect) SetEnabled(false);
}

void ScrollSpring::OnBeginDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    SetEnabled(false);
}

// Near the target the view rests where it is.
void ScrollSpring::OnUpdate() {
    if (!_scrollRect || !_scrollRect->content) {
        SetEnabled(false);
        return;
    }
    engine::ScrollRect& scroll = *_scrollRect;
    const glm::vec2 current = scroll.normalizedPosition();
    const glm::vec2 next =
        current + ScrollUtils::LerpFocusDifference(target - current, speed, engine::Time::unscaledDeltaTime());
    // Tested before the write, so the final step is not applied.
    if (ScrollUtils::IsNear(scroll, next, target)) {
        SetEnabled(false);
        return;
    }
    scroll.SetNormalizedPosition(next);
}

void ScrollSpring::Describe(engine::TypeBuilder<ScrollSpring>& type) {
    type.Base<engine::SceneBehaviour>().Field("target", &ScrollSpring::target).Field("speed", &ScrollSpring::speed);
}

void ScrollReset::Set(glm::vec2 position) {
    if (!_scrollRect) _scrollRect = sceneObject().GetComponent<engine::ScrollRect>();
    if (!_scrollRect) return;
    // Axes the view does not scroll are left alone: ToStart on a vertical-only view sets only the
    // vertical position to 1.
    if (_scrollRect->horizontal) _scrollRect->SetHorizontalNormalizedPosition(position.x);
    if (_scrollRect->vertical) _scrollRect->SetVerticalNormalizedPosition(position.y);
}

void ScrollReset::Describe(engine::TypeBuilder<ScrollReset>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_scrollRect", &ScrollReset::_scrollRect)
        .Method("ToStart", &ScrollReset::ToStart)
        .Method("ToCenter", &ScrollReset::ToCenter)
        .Method("ToEnd", &ScrollReset::ToEnd);
}

void ScrollResetToPosition::ResetPosition() {
    if (_scrollRect) ScrollSpring::SetScroll(*_scrollRect, _normalizedPosition, ScrollSpring::DefaultSpeed);
}

void ScrollResetToPosition::ResetPositionImmediate() {
    // Speed 0 takes the jump branch, which also stops a spring in motion.
    if (_scrollRect) ScrollSpring::SetScroll(*_scrollRect, _normalizedPosition, 0);
}

void ScrollResetToPosition::Describe(engine::TypeBuilder<ScrollResetToPosition>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_scrollRect", &ScrollResetToPosition::_scrollRect)
        .Field("_normalizedPosition", &ScrollResetToPosition::_normalizedPosition)
        .Method("ResetPosition", &ScrollResetToPosition::ResetPosition)
        .Method("ResetPositionImmediate", &ScrollResetToPosition::ResetPositionImmediate);
}

}  // namespace mv8k::uikit
