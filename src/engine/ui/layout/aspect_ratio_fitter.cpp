/*
 * Recomputes the owner's rectangle from its ratio when the mode, the ratio, the rectangle or the
 * parent's rectangle changes. These triggers meet in UpdateRect, which declares what it drives in
 * the tracker and then writes the size. The result is set at once, so the two layout callbacks
 * have nothing to do.
 */
#include "engine/ui/layout/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace mv8k::engine {

namespace {
// The lower bound keeps the ratio above zero, because UpdateRect divides by it.
constexpr float minRatio = 0.001f;
}

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (_aspectMode == value) return;
    _aspectMode = value;
    UpdateRect();
}

// Clamping comes before the comparison, so setting 5000 twice stores 1000 the first time and does
// nothing the second.
void AspectRatioFitter::SetAspectRatio(float value) {
    value = std::clamp(value, minRatio, 1000.0f);
    if (_aspectRatio == value) return;
    _aspectRatio = value;
    UpdateRect();
}

void AspectRatioFitter::OnEnabled() {
    LayoutRebuilder::Listen();
    UpdateRect();
}

void AspectRatioFitter::OnDisabled() {
    _tracker.Clear();
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// A parent that changes size without changing this rectangle (the side modes) is caught here.
void AspectRatioFitter::OnLateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (rect && rect->parentRect() != _parentRect) UpdateRect();
}

// The anchors already give the rectangle their span of the parent; sizeDelta is what must be added
// to reach the wanted size. With anchors 0 to 1 in a parent 300 high, a height of 200 needs 200 -
// 300 = -100.
float AspectRatioFitter::SizeDeltaToProduce(float size, int axis) const {
    const auto& rect = dynamic_cast<const RectTransform&>(transform());
    return size - rect.parentRect().size()[axis] * (rect.anchorMax()[axis] - rect.anchorMin()[axis]);
}

void AspectRatioFitter::UpdateRect() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    // Resizing below can come back here through OnRectTransformDimensionsChange; _updating ends
    // that nested call.
    if (!rect || !isActiveAndEnabled() || _updating) return;
    _updating = true;
    // The destructor lowers the flag on every way out, an exception included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_updating};
    _parentRect = rect->parentRect();
    _tracker.Clear();
    switch (_aspectMode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            _tracker.Add(*this, *rect, DrivenTransformProperties::SizeDeltaY);
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / _aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            _tracker.Add(*this, *rect, DrivenTransformProperties::SizeDeltaX);
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * _aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            _tracker.Add(*this, *rect,
                         DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                             DrivenTransformProperties::SizeDelta);
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({0, 0});
            glm::vec2 sizeDelta{0};
            const glm::vec2 parent = rect->parentRect().size();
            // In a 400 by 300 parent with ratio 2, 300 * 2 = 600 is not below 400. FitInParent
            // therefore keeps the width and takes height 200, while EnvelopeParent keeps the
            // height and takes width 600.
            if ((parent.y * _aspectRatio < parent.x) != (_aspectMode == AspectMode::FitInParent))
                sizeDelta.y = SizeDeltaToProduce(parent.x / _aspectRatio, 1);
            else
                sizeDelta.x = SizeDeltaToProduce(parent.y * _aspectRatio, 0);
            rect->SetSizeDelta(sizeDelta);
            break;
        }
    }
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Base<SceneBehaviour>()
        .Property("aspectMode", &AspectRatioFitter::aspectMode, &AspectRatioFitter::SetAspectMode)
        .Property("aspectRatio", &AspectRatioFitter::aspectRatio, &AspectRatioFitter::SetAspectRatio);
}

}  // namespace mv8k::engine
