/*
 * Holds small interface components that share no state with each other. The drag handler and the
 * random sender turn input or time into events, the round layout and the progress bar turn numbers
 * into positions and anchors, and the transaction context is found by a search up the hierarchy.
 * In the progress bar each setter stores its value and then calls Redraw, so the rectangles follow
 * a change at once.
 */
#include "forms/scripts/ui_scripts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::forms {

void DragHandler::OnDrag(engine::PointerEventData& eventData) {
    deltaUpdated(eventData.delta.x * multiplier);
}

void DragHandler::Describe(engine::TypeBuilder<DragHandler>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("multiplier", &DragHandler::multiplier)
        .Event("deltaUpdated", &DragHandler::deltaUpdated);
}

// Called from both layout passes and sets both coordinates each time, so the later pass decides.
void RoundLineLayout::Reposition() {
    const auto& children = rectChildren();
    if (children.empty()) return;
    const float n = static_cast<float>(children.size());
    const engine::Rect own = rectTransform().rect();
    // The arc grows with the number of children up to the cap, after which the slices shrink: 4
    // children of 120 degrees under a cap of 360 get 90 each.
    const float arc = std::min(_elementAngleSize * n, _maxFullAngle);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Steps back half the arc less half a slice, then one slice per child. With 4 children of
        // 30 degrees around 0 the arc is 120 and the angles are -45, -15, 15 and 45.
        const float degrees = _baseAngle - (arc / 2 - arc / n / 2) + arc * static_cast<float>(i) / n;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // Half the width and half the height serve as radii, so a rectangle that is not square
        // gives an ellipse. 0 degrees points right and 90 points up.
        children[i]->SetLocalPosition({std::cos(radians) * own.width / 2, std::sin(radians) * own.height / 2, 0});
    }
}

void RoundLineLayout::Describe(engine::TypeBuilder<RoundLineLayout>& type) {
    using T = RoundLineLayout;
    type.Base<engine::LayoutGroup>()
        .Field("_baseAngle", &T::_baseAngle)
        .Field("_maxFullAngle", &T::_maxFullAngle)
        .Field("_elementAngleSize", &T::_elementAngleSize);
}

// The rectangle replaced here keeps the anchors it was last given.
void UIProgressBar::SetFillRect(engine::RectTransform* rect) {
    _fillRect = engine::Handle<engine::RectTransform>(rect);
    Redraw();
}

void UIProgressBar::SetHandleRect(engine::RectTransform* rect) {
    _handleRect = engine::Handle<engine::RectTransform>(rect);
    Redraw();
}

void UIProgressBar::SetDirection(Direction direction) {
    _direction = direction;
    Redraw();
}

void UIProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    Redraw();
}

void UIProgressBar::Redraw() {
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (auto* fill = _fillRect.TryGet()) {
        // The current anchors are read first because only the bar's own axis is rewritten; the
        // other keeps its values, also after a change of direction.
        glm::vec2 min = fill->anchorMin();
        glm::vec2 max = fill->anchorMax();
        // At value 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, so it grows from the
        // opposite edge.
        min[axis] = reversed ? 1 - _value : 0;
        max[axis] = reversed ? 1 : _value;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (auto* handle = _handleRect.TryGet()) {
        const float v = reversed ? 1 - _value : _value;
        glm::vec2 min = handle->anchorMin();
        glm::vec2 max = handle->anchorMax();
        // Both anchors meet at the fill's moving edge, 0.3 or reversed 0.7, so the handle is moved
        // and not stretched along the axis.
        min[axis] = v;
        max[axis] = v;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void UIProgressBar::Describe(engine::TypeBuilder<UIProgressBar>& type) {
    using T = UIProgressBar;
    type.Base<engine::SceneBehaviour>()
        .Field("_fillRect", &T::_fillRect)
        .Field("_handleRect", &T::_handleRect)
        .Field("_direction", &T::_direction)
        .Field("_value", &T::_value)
        .Property("value", &T::value, &T::SetValue)
        .Property("direction", &T::direction, &T::SetDirection);
}

void UITransactionContext::Describe(engine::TypeBuilder<UITransactionContext>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_source", &UITransactionContext::_source)
        .Property("source", &UITransactionContext::source, &UITransactionContext::SetSource);
}

// The nearest context decides even when its source is empty; the search does not go on above it.
// `source` is overwritten in either case, so on false it is empty.
bool UIUtils::FindTransactionSource(const engine::SceneObject& object, std::string& source) {
    const auto* context = object.GetComponentInParent<UITransactionContext>(true);
    source = context ? context->source() : std::string();
    return !source.empty();
}

void SendMessageWithRandomDelay::RandomNextMessageDate() {
    // Counted from now: delays of 2 and 5 drawn at time 10 give a date between 12 and 15.
    _nextMessageAt = engine::Time::time() + engine::Random::Shared().Range(_minDelay, _maxDelay);
}

void SendMessageWithRandomDelay::OnUpdate() {
    // The date starts at 0, which makes the first update send. After a long frame the messages go
    // out once, and missed intervals are not made up.
    if (engine::Time::time() < _nextMessageAt) return;
    // Drawn before the messages run, so that a message which itself calls RandomNextMessageDate
    // has the last word.
    RandomNextMessageDate();
    for (auto& message : _message) binding::MessageDelegateUtils::Invoke(message);
}

void SendMessageWithRandomDelay::Describe(engine::TypeBuilder<SendMessageWithRandomDelay>& type) {
    using T = SendMessageWithRandomDelay;
    type.Base<engine::SceneBehaviour>()
        .Field("_minDelay", &T::_minDelay)
        .Field("_maxDelay", &T::_maxDelay)
        .Field("_message", &T::_message)
        .Method("RandomNextMessageDate", &T::RandomNextMessageDate);
}

}  // namespace mv8k::forms
