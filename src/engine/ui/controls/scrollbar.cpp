/*
 * Keeps a value and a size, both within 0..1, and shows them by placing the handle's anchors
 * inside its parent. A drag turns the pointer's place on the track into a value and goes through
 * SetValue, which tells the listeners; SetValueWithoutNotify takes the same path silently, for
 * owners that only mirror their own state. UpdateVisuals is the one place that moves the handle,
 * so a setter that changes its look must end there.
 */
#include "engine/ui/controls/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/ui/rect_transform_utility.h"

namespace mv8k::engine {

namespace {
float Clamp01(float value) {
    // std::clamp would let a NaN through, and it would end up in the anchors.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void Scrollbar::SetHandleRect(Handle<RectTransform> handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

// Snaps on reading, while _value keeps the unrounded number. With 5 steps there are 4 intervals,
// so 0.3 becomes round(1.2) / 4 = 0.25.
float Scrollbar::value() const {
    if (_numberOfSteps > 1) {
        const float steps = static_cast<float>(_numberOfSteps - 1);
        return std::round(_value * steps) / steps;
    }
    return _value;
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::Set(float value, bool notify) {
    const float before = this->value();
    _value = Clamp01(value);
    // Compares what readers see: with 5 steps, going from 0.3 to 0.35 stays at 0.25, so nobody is
    // told, though the raw value is stored.
    if (this->value() == before) return;
    UpdateVisuals();
    if (notify) onValueChanged(this->value());
}

void Scrollbar::SetSize(float size) {
    size = Clamp01(size);
    if (size == _size) return;
    _size = size;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    // A negative count becomes 0, a continuous value.
    _numberOfSteps = std::max(0, steps);
    Set(_value, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.TryGet();
    if (!handle) return;
    const int i = axis();
    glm::vec2 anchorMin(0), anchorMax(1);
    // The handle can travel only over the part of the track it does not cover. Value 0.5 with size
    // 0.2 gives 0.4, so anchors 0.4 to 0.6; value 0.25 reversed gives 0.6 to 0.8.
    const float movement = Clamp01(value()) * (1 - _size);
    if (reversed()) {
        anchorMin[i] = 1 - movement - _size;
        anchorMax[i] = 1 - movement;
    } else {
        anchorMin[i] = movement;
        anchorMax[i] = movement + _size;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The handle follows from the first movement of the pointer.
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Stays zero when the press was beside the handle, which then centres on the pointer once
    // dragged. A press on the handle records the distance from its centre, so it does not jump.
    _offset = glm::vec2(0);
    RectTransform* handle = _handleRect.TryGet();
    if (!handle || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    const Camera* camera = eventData.pressEventCamera();
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition, camera))
        if (auto local =
                RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition, camera))
            _offset = *local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = _handleRect.TryGet();
    if (!handle || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    auto* container = dynamic_cast<RectTransform*>(handle->parent());
    if (!container) return;
    const auto cursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position,
                                                                                 eventData.pressEventCamera());
    if (!cursor) return;
    const Rect track = container->rect();
    const glm::vec2 centre = *cursor - _offset - track.position();
    // Takes off half of the part spanned by the anchors, leaving sizeDelta out, to get from the
    // handle's centre to its lower corner.
    const glm::vec2 corner = centre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const int i = axis();
    const float remaining = track.size()[i] * (1 - _size);
    // A handle that fills the track has nowhere to go, and the division below needs room.
    if (remaining <= 0) return;
    // On a track of 200 with size 0.2, 160 remain; a centre at 100 puts the corner at 80, so the
    // value is 0.5. SetValue clamps what lies beyond the ends.
    const float along = corner[i] / remaining;
    SetValue(reversed() ? 1 - along : along);
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Base<Selectable>()
        .Property("handleRect", &Scrollbar::handleRect, &Scrollbar::SetHandleRect)
        .Property("direction", &Scrollbar::direction, &Scrollbar::SetDirection)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Event("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace mv8k::engine
