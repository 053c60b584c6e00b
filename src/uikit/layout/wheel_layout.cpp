/*
 * Arranges children round a circle in two ways and offers a forced layout rebuild. WheelLayout
 * places, sizes and turns its rect children on both layout passes, while CircleLayoutViaRotation
 * only turns its active children, on each update. Both derive a child's angle from its index, so
 * the order of the children sets their order on the circle.
 */
#include "uikit/layout/wheel_layout.h"

#include <cmath>
#include <numbers>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit {

using engine::DrivenTransformProperties;

void WheelLayout::UpdateLayout() {
    const auto& children = rectChildren();
    if (children.empty()) return;
    const engine::Rect own = rectTransform().rect();
    // The mean of half the width and half the height: a 400 by 200 rectangle gives 150.
    const float radius = (own.width + own.height) * 0.25f;
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) UpdateChild(*children[static_cast<std::size_t>(i)], i, n, radius);
}

void WheelLayout::UpdateChild(engine::RectTransform& child, int index, int count, float radius) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float f = static_cast<float>(index) / static_cast<float>(count);
    // Measured clockwise from the top, because sine feeds x and cosine feeds y below. With four
    // children and no base angle, index 1 gets pi / 2 and lands at (radius, 0), on the right.
    const float angle = -_baseAngle * pi / 180 + f * 2 * pi;
    _tracker.Add(*this, child,
                 DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                     DrivenTransformProperties::SizeDelta);
    const glm::vec3 euler = child.localEulerAngles();
    // The sign is opposite to the angle above because a positive z turn runs counter-clockwise:
    // index 1 of 4 gets -90.
    child.SetLocalEulerAngles({euler.x, euler.y, _baseAngle - f * WheelFullAngle});
    // The pivot at the middle of the top edge sits on the circle, so the child reaches inwards
    // from there.
    child.SetPivot({0.5f, 1});
    child.SetAnchorMin({0.5f, 0.5f});
    child.SetAnchorMax({0.5f, 0.5f});
    child.SetSizeDelta({radius * 2 * pi / static_cast<float>(count), _height});
    child.SetAnchoredPosition({std::sin(angle) * radius, std::cos(angle) * radius});
}

void WheelLayout::Describe(engine::TypeBuilder<WheelLayout>& type) {
    type.Base<engine::LayoutGroup>()
        .Field("_baseAngle", &WheelLayout::_baseAngle)
        .Field("_height", &WheelLayout::_height);
}

void CircleLayoutViaRotation::OnUpdate() {
    _children.clear();
    for (engine::Transform* child : transform().children())
        if (child->sceneObject().activeSelf()) _children.push_back(child);
    const int n = static_cast<int>(_children.size());
    // The multiplier counts empty slots too: four children with a multiplier of 2 share 8 slots
    // and stand at 0, 45, 90 and 135 degrees, half the circle.
    const float slots = static_cast<float>(n) * static_cast<float>(multiplier);
    for (int i = 0; i < n; ++i) {
        // A multiplier of 0 makes slots 0, and the test avoids dividing by it; a negative one is
        // clamped to 0. Either way every child gets baseOffset.
        const float t = slots == 0 ? 0 : std::clamp(static_cast<float>(i) / slots, 0.0f, 1.0f);
        const float angle = baseOffset + 360 * t;
        engine::Transform& child = *_children[static_cast<std::size_t>(i)];
        const glm::vec3 euler = child.localEulerAngles();
        // Euler z comes back within 0..360 and a little off after the quaternion: compare turns, to 0.001 degrees.
        const float difference = std::remainder(euler.z - angle, 360.0f);
        if (std::abs(difference) > 1e-3f) child.SetLocalEulerAngles({euler.x, euler.y, angle});
    }
}

void CircleLayoutViaRotation::Describe(engine::TypeBuilder<CircleLayoutViaRotation>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("baseOffset", &CircleLayoutViaRotation::baseOffset)
        .Field("multiplier", &CircleLayoutViaRotation::multiplier);
}

void LayoutForceRebuilder::RebuildImmediate() {
    // On a plain transform the cast fails and nothing is rebuilt.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LayoutForceRebuilder::Describe(engine::TypeBuilder<LayoutForceRebuilder>& type) {
    type.Base<engine::SceneBehaviour>().Method("RebuildImmediate", &LayoutForceRebuilder::RebuildImmediate);
}

}  // namespace mv8k::uikit
