/*
 * Adjusts the rect transform of a newly hosted form's root, through two components placed beside
 * the form reference. GUIViewFormReferenceUtils::InitInstance calls them once per created form,
 * after it has reset the root's transform, so their values are applied on top of that reset. If an
 * object carries both, the later one works on what the earlier one wrote.
 */
#include "forms/references/form_reference_placement.h"

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scene/rect_transform_utils.h"

namespace mv8k::forms {

namespace {

engine::RectTransform& RectOf(engine::SceneObject& root) {
    // The pointer form of the cast gives null on a mismatch, which lets the check name the
    // offending root before anything is dereferenced.
    auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform());
    engine::Check(rect != nullptr, "Specified cast is not valid: {} has no rect transform", root.name());
    return *rect;
}

}  // namespace

FormReferenceAnchor::RectTransformAnchors FormReferenceAnchor::RectTransformAnchors::Read(
    const engine::RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.anchoredPosition(), rect.sizeDelta(), rect.pivot()};
}

void FormReferenceAnchor::RectTransformAnchors::ApplyTo(engine::RectTransform& rect) const {
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
    rect.SetPivot(pivot);
}

void FormReferenceAnchor::InitForm(engine::SceneObject& formRoot) {
    // Leaving before RectOf means this mode also accepts a root that has no rect transform.
    if (_mode == Mode::None) return;
    engine::RectTransform& rect = RectOf(formRoot);
    // Starting from the form's own values keeps the axis that is not chosen: with Horizontal, x of
    // all five vectors is replaced and y is written back as it was read.
    RectTransformAnchors anchors = RectTransformAnchors::Read(rect);
    const auto take = [&](int axis) {
        anchors.anchorMin[axis] = _anchors.anchorMin[axis];
        anchors.anchorMax[axis] = _anchors.anchorMax[axis];
        anchors.anchoredPosition[axis] = _anchors.anchoredPosition[axis];
        anchors.sizeDelta[axis] = _anchors.sizeDelta[axis];
        anchors.pivot[axis] = _anchors.pivot[axis];
    };
    // The mode is tested as bits. Both is 3, so 3 & 1 and 3 & 2 both pass; Vertical is 2, so 2 & 1
    // gives 0 and x is skipped.
    const auto mode = static_cast<int32_t>(_mode);
    if (mode & static_cast<int32_t>(Mode::Horizontal)) take(0);
    if (mode & static_cast<int32_t>(Mode::Vertical)) take(1);
    anchors.ApplyTo(rect);
}

void FormReferenceAnchor::Describe(engine::TypeBuilder<FormReferenceAnchor>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IFormReferenceInitializer>()
        .Field("_mode", &FormReferenceAnchor::_mode)
        .Property(
            "_anchorMin", [](const FormReferenceAnchor& self) { return self._anchors.anchorMin; },
            [](FormReferenceAnchor& self, glm::vec2 value) { self._anchors.anchorMin = value; })
        .Property(
            "_anchorMax", [](const FormReferenceAnchor& self) { return self._anchors.anchorMax; },
            [](FormReferenceAnchor& self, glm::vec2 value) { self._anchors.anchorMax = value; })
        .Property(
            "_pivot", [](const FormReferenceAnchor& self) { return self._anchors.pivot; },
            [](FormReferenceAnchor& self, glm::vec2 value) { self._anchors.pivot = value; })
        .Property(
            "_anchoredPosition", [](const FormReferenceAnchor& self) { return self._anchors.anchoredPosition; },
            [](FormReferenceAnchor& self, glm::vec2 value) { self._anchors.anchoredPosition = value; })
        .Property(
            "_sizeDelta", [](const FormReferenceAnchor& self) { return self._anchors.sizeDelta; },
            [](FormReferenceAnchor& self, glm::vec2 value) { self._anchors.sizeDelta = value; });
}

void FormReferenceStretch::InitForm(engine::SceneObject& formRoot) {
    // RectOf runs even when x and y are both false, so the root needs a rect transform here in
    // every case.
    foundation::RectTransformUtils::Stretch(RectOf(formRoot), x, y);
}

void FormReferenceStretch::Describe(engine::TypeBuilder<FormReferenceStretch>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IFormReferenceInitializer>()
        .Field("x", &FormReferenceStretch::x)
        .Field("y", &FormReferenceStretch::y);
}

}  // namespace mv8k::forms
