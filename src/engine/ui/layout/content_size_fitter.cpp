/*
 * Turns the layout sizes of an object into the size of its own rectangle, separately for each
 * axis. Setters, enabling and size changes only mark the rectangle for rebuild; the sizes are
 * written when the layout calls the horizontal step and then the vertical one.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/core/type_builder.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"

namespace mv8k::engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (_horizontalFit == value) return;
    _horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (_verticalFit == value) return;
    _verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::OnEnabled() {
    LayoutRebuilder::Listen();
    SetDirty();
}

// Marks the rectangle directly, since SetDirty does nothing for a component that is no longer
// active and enabled.
void ContentSizeFitter::OnDisabled() {
    _tracker.Clear();
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// An unconstrained axis is neither tracked nor resized, so its size stays free for others to set.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    if (!rect || fit == FitMode::Unconstrained) return;
    _tracker.Add(*this, *rect,
                 axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// Clears the tracker for both axes, so it must run before SetLayoutVertical, which adds its entry
// to the same tracker; in the other order the vertical entry would be lost.
void ContentSizeFitter::SetLayoutHorizontal() {
    _tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(1);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Base<SceneBehaviour>()
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
}

}  // namespace mv8k::engine
