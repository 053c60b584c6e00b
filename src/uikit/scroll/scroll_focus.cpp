/*
 * Picks a focus target each update and moves the scroll view towards it. A target set by code
 * outranks the closest content item until it is reached or cleared, or a drag begins. Dragging
 * suspends the movement but not the picking, so the change event can still fire while the user
 * scrolls.
 */
#include "uikit/scroll/scroll_focus.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utils/vector_utils.h"
#include "uikit/scroll/scroll_utils.h"

namespace mv8k::uikit {

void ScrollFocus::OnUpdate() {
    if (!_scrollRect) return;
    UpdateFocusTarget();
    if (!_isScrolling && _focusTarget && BorderCheck()) UpdateFocusPosition(*_focusTarget, false);
}

void ScrollFocus::UpdateFocusTarget() {
    engine::RectTransform* previous = _focusTarget.TryGet();
    engine::RectTransform* next = _customFocusTarget ? _customFocusTarget.TryGet()
                                  : _scrollRect      ? ScrollUtils::GetClosestContentItem(*_scrollRect)
                                                     : nullptr;
    _focusTarget = next;
    // Raised after `_focusTarget` is stored, so a listener reading focusTarget() sees the new
    // item.
    if (next != previous) onFocusTargetChanged();
}

// A rubber-band pull beyond `_endStepSize` past an end pauses the focusing.
bool ScrollFocus::BorderCheck() const {
    // A target chosen by code is followed even past the borders.
    if (!_disableAfterBorders || _customFocusTarget) return true;
    const glm::vec2 position = _scrollRect->normalizedPosition();
    const glm::vec2 e = ScrollUtils::ToNormalizedPosition(*_scrollRect, {_endStepSize, _endStepSize});
    // If the step converts to 0.05, positions from -0.05 to 1.05 still focus.
    return position.x >= -e.x && position.x <= 1 + e.x && position.y >= -e.y && position.y <= 1 + e.y;
}

// Applies the whole remaining difference when both axes are within `_endStepSize` or the move is
// immediate, and an eased share otherwise. With a step of 1, (0.5, 0.8) is finished at once while
// (0.5, 3) is eased. Finishing also drops the target set by code, so the closest item takes over
// at the next update.
void ScrollFocus::UpdateFocusPosition(engine::RectTransform& target, bool immediate) {
    engine::ScrollRect& scroll = *_scrollRect;
    glm::vec2 d = ScrollUtils::CalculateScrollFocusDifference(scroll, target);
    if ((std::abs(d.x) <= _endStepSize && std::abs(d.y) <= _endStepSize) || immediate)
        _customFocusTarget = nullptr;
    else
        d = ScrollUtils::LerpFocusDifference(d, _autoFocusSpeed, engine::Time::unscaledDeltaTime());
    const glm::vec2 current = scroll.normalizedPosition();
    const glm::vec2 next = ScrollUtils::ClampPosition(scroll, current - ScrollUtils::ToNormalizedPosition(scroll, d));
    if (!foundation::Vector2Utils::Approximately(next, current)) scroll.SetNormalizedPosition(next);
}

void ScrollFocus::SetFocusTarget(engine::RectTransform* target, bool immediate) {
    _customFocusTarget = target;
    UpdateFocusTarget();
    // A null target only clears the choice, even when immediate.
    if (immediate && target && _scrollRect) UpdateFocusPosition(*target, true);
}

void ScrollFocus::ClearFocusTarget() {
    _customFocusTarget = nullptr;
    UpdateFocusTarget();
}

void ScrollFocus::OnBeginDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    _customFocusTarget = nullptr;
    _isScrolling = true;
}

void ScrollFocus::OnEndDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    _isScrolling = false;
}

void ScrollFocus::Describe(engine::TypeBuilder<ScrollFocus>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_scrollRect", &ScrollFocus::_scrollRect)
        .Field("_autoFocusSpeed", &ScrollFocus::_autoFocusSpeed)
        .Field("_endStepSize", &ScrollFocus::_endStepSize)
        .Field("_disableAfterBorders", &ScrollFocus::_disableAfterBorders)
        .Event("onFocusTargetChanged", &ScrollFocus::onFocusTargetChanged);
}

}  // namespace mv8k::uikit
