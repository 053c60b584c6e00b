/*
 * Links layout components to the rebuilder in both directions: a controller called by the canvas
 * update passes its rectangle on to be rebuilt, and a changed LayoutElement marks its rectangle
 * for a later rebuild.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/core/type_builder.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

void ILayoutController::Rebuild(CanvasUpdate stage) {
    if (stage != CanvasUpdate::Layout) return;
    // The interface does not derive from Component, so the cast goes across to the other base of
    // the concrete object; without a Component or a RectTransform nothing is rebuilt.
    if (auto* component = dynamic_cast<Component*>(this))
        if (auto* rect = dynamic_cast<RectTransform*>(&component->transform())) LayoutRebuilder::Rebuild(*rect);
}

// There is no check for being enabled, so OnDisabled can use it too.
void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<SceneBehaviour>()
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
}

}  // namespace mv8k::engine
