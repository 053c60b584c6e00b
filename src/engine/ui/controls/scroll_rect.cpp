/*
 * Turns pointer drags, wheel turns and scrollbar values into a position for the content rectangle,
 * and reports it back as a normalized position. The input handlers move the content directly;
 * Step, run from the late update, then springs or glides it, measures the drag's speed, and passes
 * a changed position to the scrollbars and to onValueChanged. Edges are judged in the view's local
 * space: ViewBounds and ContentBounds give the boxes, and CalculateOffset the move that closes a
 * gap between them. _velocity links the phases: a press clears it, dragging builds it up, and Step
 * spends it after release.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/rect_transform_utility.h"

namespace mv8k::engine {

namespace {
// How far the content goes when pulled `overStretching` past the edge of a view `viewSize` across.
float RubberDelta(float overStretching, float viewSize) {
    // A view without extent would divide by zero below.
    if (viewSize == 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below viewSize: in a view 100 across, a pull of 100 gives
    // (1 - 1 / 1.55) * 100, about 35, and a pull of 1000 about 85.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` that keeps its speed across frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // A smoothing time of zero would make omega infinite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). For x >= 0 it stays within 0..1, so a long frame brings the spring to
    // rest instead of throwing it about.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // The result now equals the target, so the speed becomes 0 and the next step starts from
        // rest.
        speed = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}
}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.TryGet()) return *view;
    auto* own = dynamic_cast<RectTransform*>(&transform());
    // The cast gives null for a plain transform, which must be caught before the dereference
    // below.
    Check(own != nullptr, "The scroll view {} stands on an object without a rect transform", sceneObject().name());
    return *own;
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const Rect r = viewRect().rect();
    return {r.position(), r.position() + r.size()};
}

// The content's box in the view's local space. Going through world corners takes in any scale or
// rotation between the two. Without content the box is empty, at zero.
ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const RectTransform* moving = content.TryGet();
    if (!moving) return {};
    const RectTransform& view = viewRect();
    // Starts inside out, so that the first corner replaces both ends.
    Bounds2 bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : moving->GetWorldCorners()) {
        const glm::vec2 local(view.InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view sits in it as its pivot says.
    const Bounds2 viewBounds = ViewBounds();
    const glm::vec2 excess = viewBounds.size() - bounds.size();
    const glm::vec2 pivot = moving->pivot();
    for (int i = 0; i < 2; ++i)
        if (excess[i] > 0) {
            // Grows the box to the view's size, which leaves nothing to scroll on this axis.
            // Content 40 wide at 0..40 in a view 0..100 has an excess of 60; with pivot 0 the
            // centre is 20 + 30 = 50 and the box 0..100, so content at the left edge counts as in
            // place.
            const float centre = (bounds.min[i] + bounds.max[i]) / 2 - excess[i] * (pivot[i] - 0.5f);
            bounds.min[i] = centre - viewBounds.size()[i] / 2;
            bounds.max[i] = centre + viewBounds.size()[i] / 2;
        }
    return bounds;
}

// Since ContentBounds is at least as large as the view, a gap can open on one side of an axis
// only. With a view 0..100 and content -50..150, a delta of 70 puts the content at 20..220 and the
// offset is -20. The 0.001 margins keep rounding errors from counting as a gap.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds2 view = ViewBounds();
    Bounds2 bounds = ContentBounds();
    bounds.min += delta;
    bounds.max += delta;
    if (horizontal) {
        const float maxOffset = view.max.x - bounds.max.x, minOffset = view.min.x - bounds.min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = view.max.y - bounds.max.y, minOffset = view.min.y - bounds.min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that may not scroll keeps its present coordinate, whatever the caller worked out for it.
// An unchanged position is not written at all.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* moving = content.TryGet();
    if (!moving) return;
    const glm::vec2 now = moving->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) moving->SetAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Bounds2 view = ViewBounds(), bounds = ContentBounds();
    const float hidden = bounds.size().x - view.size().x;
    // With nothing hidden the division has no meaning, so the answer is one end or the other.
    if (hidden <= 0.0001f) return view.min.x > bounds.min.x ? 1.0f : 0.0f;
    // Not clamped. With a view 0..100, content at -50..150 gives 50 / 100 = 0.5, and content
    // pulled to 20..220 gives -0.2.
    return (view.min.x - bounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Bounds2 view = ViewBounds(), bounds = ContentBounds();
    const float hidden = bounds.size().y - view.size().y;
    if (hidden <= 0.0001f) return view.min.y > bounds.min.y ? 1.0f : 0.0f;
    return (view.min.y - bounds.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetAxisPosition(position.x, 0);
    SetAxisPosition(position.y, 1);
}

// Places the content so that the given share of its hidden part lies before the view's lower edge.
// The value is not clamped, and the horizontal and vertical flags are not consulted.
void ScrollRect::SetAxisPosition(float value, int axis) {
    RectTransform* moving = content.TryGet();
    if (!moving || std::isnan(value)) return;
    const Bounds2 view = ViewBounds(), bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of the normalized position: with view.min 0, 100 hidden and a value of 0.25, the
    // content's lower edge belongs at -25.
    const float wantedMin = view.min[axis] - value * hidden;
    // The view's units to the content's parent's: the same unless they are scaled apart.
    glm::vec3 local = moving->localPosition();
    const float target = local[axis] + wantedMin - bounds.min[axis];
    // Differences this small are ignored, so that setting the present position again does not stop
    // a glide.
    if (std::abs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        moving->SetLocalPosition(local);
        // A position set from outside ends the glide on this axis; otherwise the next step would
        // carry the content away from it.
        _velocity[axis] = 0;
    }
}

// Passes on the share of the content that is visible as the bar's size: a view of 100 over content
// of 200 gives 0.5, and empty content gives 1.
void ScrollRect::UpdateScrollbars() {
    const Bounds2 view = ViewBounds(), bounds = ContentBounds();
    auto update = [&](Scrollbar* bar, int axis, float position) {
        if (!bar) return;
        const float size = bounds.size()[axis] > 0 ? view.size()[axis] / bounds.size()[axis] : 1;
        bar->SetSize(std::clamp(size, 0.0f, 1.0f));
        // Without a notification, since OnEnabled ties the bar's event to SetAxisPosition: the
        // content would be moved by its own report, and to a rounded place if the bar has steps.
        bar->SetValueWithoutNotify(position);
    };
    update(horizontalScrollbar.TryGet(), 0, horizontalNormalizedPosition());
    update(verticalScrollbar.TryGet(), 1, verticalNormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing on gliding content stops it, even if no drag follows.
    _velocity = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content.TryGet()) return;
    const auto cursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                                 eventData.pressEventCamera());
    // Both starting points are kept for the whole drag. OnDrag works from them and not from the
    // last frame, so rounding and rubber resistance do not add up.
    _pointerStart = cursor.value_or(glm::vec2(0));
    _contentStart = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* moving = content.TryGet();
    if (!moving) return;
    const auto cursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                                 eventData.pressEventCamera());
    if (!cursor) return;
    glm::vec2 position = _contentStart + (*cursor - _pointerStart);
    // The bounds describe the content where it is now, so the offset is asked for the move from
    // there to the wanted position.
    const glm::vec2 offset = CalculateOffset(position - moving->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = ViewBounds().size();
        // The offset has brought the content back to the edge; the rubber part is then given back
        // towards the pointer. In a view 100 across, dragging 100 past the edge gives an offset of
        // -100 and leaves the content about 35 past it.
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], viewSize[i]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // _velocity stays as the drag left it, for Step to glide on with.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* moving = content.TryGet();
    if (!isActiveAndEnabled() || !moving || _dragging) return;
    // The wheel turned up shows what is above, turned to the right what is to the right. A list that moves
    // one way only takes the other turn as the same: up (or left) goes back to its start, down (or right) on.
    glm::vec2 delta = -eventData.scrollDelta;
    if (vertical && !horizontal) {
        // The larger turn wins. In a vertical list a scrollDelta of (3, 0) becomes a delta of (-3,
        // 0) and then (0, 3): the content moves up, as for a turn down.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = -delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
        delta.y = 0;
    }
    glm::vec2 position = moving->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; Step springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - moving->anchoredPosition());
    SetContentAnchoredPosition(position);
    eventData.Use();
}

void ScrollRect::Step(float deltaTime) {
    RectTransform* moving = content.TryGet();
    if (!moving) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0));
    // Nothing springs or glides during a drag, as it would pull against the pointer.
    if (!_dragging && (offset != glm::vec2(0) || _velocity != glm::vec2(0)) && deltaTime > 0) {
        glm::vec2 position = moving->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            // Decided for each axis by itself: one can spring back while the other still glides.
            // The spring takes over the gliding speed, so content may run on a little past the
            // edge before it returns.
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = _velocity[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, deltaTime);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[i] = speed;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135 a speed of
                // 1000 is 135 after one second, in however many steps. Below 1 unit per second it
                // is cut to 0, which it would otherwise only approach.
                _velocity[i] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(_velocity[i]) < 1) _velocity[i] = 0;
                position[i] += _velocity[i] * deltaTime;
            } else {
                _velocity[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - moving->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && deltaTime > 0) {
        const glm::vec2 velocity = (moving->anchoredPosition() - _previousPosition) / deltaTime;
        // Blends in the measured speed to even out jerky pointer moves: a frame of 0.016 s takes
        // 16% of the new value, one of 0.1 s or longer all of it.
        _velocity += (velocity - _velocity) * std::min(1.0f, deltaTime * 10);
    }
    // Must follow the measurement above, which needs the position of the step before.
    _previousPosition = moving->anchoredPosition();
    const glm::vec2 normalized = normalizedPosition();
    if (normalized != _previousNormalized) {
        // Stored before the listeners run, so a move made by one of them shows up as a change at
        // the next step.
        _previousNormalized = normalized;
        UpdateScrollbars();
        onValueChanged(normalized);
    }
}

void ScrollRect::OnLateUpdate() {
    Step(_time.Next());
}

void ScrollRect::OnEnabled() {
    // The bars are read here only: one assigned while this is enabled is listened to from the next
    // enabling.
    _scrollbarSubscriptions.Clear();
    if (Scrollbar* bar = horizontalScrollbar.TryGet())
        _scrollbarSubscriptions.Add(bar->onValueChanged.Subscribe(*this, [this](float v) { SetAxisPosition(v, 0); }));
    if (Scrollbar* bar = verticalScrollbar.TryGet())
        _scrollbarSubscriptions.Add(bar->onValueChanged.Subscribe(*this, [this](float v) { SetAxisPosition(v, 1); }));
    // Keeps a move made while disabled from being measured as drag speed.
    if (content.TryGet()) _previousPosition = content->anchoredPosition();
    _previousNormalized = glm::vec2(-1);  // the scrollbars catch up at the next step
}

void ScrollRect::OnDisabled() {
    _scrollbarSubscriptions.Clear();
    // A drag cut short here must not go on after enabling again; OnDrag ignores events until a new
    // OnBeginDrag.
    _dragging = false;
    _velocity = glm::vec2(0);
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    // Fields are written directly, without side effects, while the normalized positions go through
    // setters that move the content.
    type.Base<SceneBehaviour>()
        .Base<IEventSystemHandler>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Property("velocity", &ScrollRect::velocity, &ScrollRect::SetVelocity)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Event("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace mv8k::engine
