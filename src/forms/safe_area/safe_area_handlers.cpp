/*
 * Applies safe-area insets to interface elements, as the padding of a layout group or as the size
 * and position of a stretched rectangle. The base class receives the insets in screen pixels,
 * finds the root canvas, works out canvas units per pixel and passes both to ApplySafeArea of the
 * concrete handler. Each result is computed from the configured padding and the new insets, not
 * from the previous result, so repeated calls do not add up.
 */
#include "forms/safe_area/safe_area_handlers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::forms {

void CanvasItemSafeAreaHandlerBase::Handle(const SafeAreaInput& input) {
    // Kept before the early returns, so the latest insets are remembered even when there is no
    // canvas to apply them to.
    _lastInput = input;
    // Drops what the last pass claimed; ApplySafeArea claims again just the properties it drives
    // now.
    _transformTracker.Clear();
    // Null when the object has a plain transform, which the rectangle handler checks for.
    _rectTransform = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    engine::Canvas* canvas = CanvasUtils::GetRootCanvas(transform());
    if (!canvas) return;
    const engine::Rect units = canvas->rectTransform().rect();
    const engine::Rect pixels = canvas->pixelRect();
    // Guards the division below. The earlier scale and layout then stay as they were.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    // Canvas units per screen pixel: a canvas 1200 units wide on 2400 pixels gives 0.5, so an
    // inset of 100 pixels takes 50 units.
    _canvasScale = {units.width / pixels.width, units.height / pixels.height};
    ApplySafeArea(input, _canvasScale, _transformTracker);
}

void CanvasItemSafeAreaHandlerBase::CalculatePadding(const SafeAreaInput& input, glm::vec2 canvasScale,
                                                     engine::RectOffset& target) const {
    auto up = [](float value) {
        constexpr float limit = 1 << 24;  // far beyond any screen; keeps the cast defined
        // NaN needs its own check, as clamp lets it through and casting it to int is undefined.
        return std::isnan(value) ? 0 : static_cast<int>(std::clamp(std::ceil(value), -limit, limit));
    };
    // Rounded up, so that content never reaches into the inset by a fraction: padding 10 with an
    // inset of 45 pixels, canvas scale 0.5 and side scale 1 gives 32.5, hence 33. The side scale
    // weighs the inset alone, not the padding; 0 switches the inset off for that side.
    target.left = up(static_cast<float>(_padding.left) + input.left * canvasScale.x * _scale.left);
    target.right = up(static_cast<float>(_padding.right) + input.right * canvasScale.x * _scale.right);
    target.top = up(static_cast<float>(_padding.top) + input.top * canvasScale.y * _scale.top);
    target.bottom = up(static_cast<float>(_padding.bottom) + input.bottom * canvasScale.y * _scale.bottom);
}

void CanvasItemSafeAreaHandlerBase::Padding::Describe(engine::TypeBuilder<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void CanvasItemSafeAreaHandlerBase::SafeAreaScale::Describe(engine::TypeBuilder<SafeAreaScale>& type) {
    type.Field("left", &SafeAreaScale::left)
        .Field("right", &SafeAreaScale::right)
        .Field("top", &SafeAreaScale::top)
        .Field("bottom", &SafeAreaScale::bottom);
}

void CanvasItemSafeAreaHandlerBase::Describe(engine::TypeBuilder<CanvasItemSafeAreaHandlerBase>& type) {
    using T = CanvasItemSafeAreaHandlerBase;
    type.Base<engine::SceneBehaviour>()
        .Field("_padding", &T::_padding)
        .Field("_scale", &T::_scale)
        .Method("Refresh", &T::Refresh);
}

void LayoutGroupSafeAreaHandler::ApplySafeArea(const SafeAreaInput& input, glm::vec2 canvasScale,
                                               engine::DrivenRectTransformTracker&) {
    // An assigned group is preferred; otherwise one on the same object is looked up and
    // remembered, and looked up again if it has been destroyed.
    if (!_layoutGroup.isAlive())
        if (auto* found = GetComponent<engine::LayoutGroup>())
            _layoutGroup = engine::Handle<engine::LayoutGroup>(found);
    engine::LayoutGroup* group = _layoutGroup.TryGet();
    if (!group) return;
    engine::RectOffset padding = group->padding();
    CalculatePadding(input, canvasScale, padding);
    group->SetPadding(padding);  // marks the layout for a rebuild when it changed
}

void LayoutGroupSafeAreaHandler::Describe(engine::TypeBuilder<LayoutGroupSafeAreaHandler>& type) {
    type.Base<CanvasItemSafeAreaHandlerBase>().Field("_layoutGroup", &LayoutGroupSafeAreaHandler::_layoutGroup);
}

void RectTransformSafeAreaHandler::ApplySafeArea(const SafeAreaInput& input, glm::vec2 canvasScale,
                                                 engine::DrivenRectTransformTracker& tracker) {
    using engine::DrivenTransformProperties;
    engine::RectTransform* rect = rectTransform();
    // With no direction chosen nothing is claimed or written, so the rectangle keeps its own
    // layout.
    if (_direction == FormLayoutDirection::Mode::None || !rect) return;
    const glm::vec2 pivot = rect->pivot();
    const glm::vec2 anchorMin = rect->anchorMin();
    const glm::vec2 anchorMax = rect->anchorMax();
    // Size and position start from the current values because both axes are written back together
    // at the end; an axis that is not handled thus keeps what it had.
    glm::vec2 sizeDelta = rect->sizeDelta();
    glm::vec2 anchoredPosition = rect->anchoredPosition();
    if (FormLayoutDirection::IsHorizontal(_direction)) {
        tracker.Add(*this, *rect, DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX);
        // The anchor weighs the inset: with anchorMin.x at 0 the left inset counts in full, at 1
        // not at all. The right side uses anchorMax.x the other way round, in full at 1. The
        // padding counts in full in either case.
        const float left =
            static_cast<float>(_padding.left) + (1 - anchorMin.x) * _scale.left * canvasScale.x * input.left;
        const float right =
            static_cast<float>(_padding.right) + _scale.right * canvasScale.x * anchorMax.x * input.right;
        // The size is relative to the anchors, so a negative value shrinks the rectangle. With
        // anchors 0 and 1, pivot 0.5, left 60 and right 20, the size is -80 and the position 0.5 *
        // 40 = 20, which leaves gaps of 60 and 20.
        sizeDelta.x = -(left + right);
        anchoredPosition.x = (anchorMax.x - anchorMin.x) * (1 - pivot.x) * (left - right);
    }
    if (FormLayoutDirection::IsVertical(_direction)) {
        tracker.Add(*this, *rect, DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY);
        const float bottom =
            static_cast<float>(_padding.bottom) + (1 - anchorMin.y) * _scale.bottom * canvasScale.y * input.bottom;
        const float top = static_cast<float>(_padding.top) + _scale.top * canvasScale.y * anchorMax.y * input.top;
        // Same scheme as the horizontal axis, with bottom in the place of left, as y grows
        // upwards: more inset at the bottom moves the rectangle up.
        sizeDelta.y = -(bottom + top);
        anchoredPosition.y = (anchorMax.y - anchorMin.y) * (1 - pivot.y) * (bottom - top);
    }
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(anchoredPosition);
}

void RectTransformSafeAreaHandler::Describe(engine::TypeBuilder<RectTransformSafeAreaHandler>& type) {
    type.Base<CanvasItemSafeAreaHandlerBase>().Field("_direction", &RectTransformSafeAreaHandler::_direction);
}

}  // namespace mv8k::forms
