/*
 * Finds the form that shows a bound object in one of several lists and scrolls the view to centre
 * it. The lists are searched in their order; the form's rectangle is turned into a content offset,
 * that into a normalized position, and the spring scrolls there.
 */
#include "forms/binding/scroll_to_list_element.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "forms/lists/gui_list.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/model/gui_form.h"
#include "uikit/scroll/scroll_spring.h"
#include "uikit/scroll/scroll_utils.h"

namespace mv8k::forms {

void ScrollToListElement::Scroll(bool immediate) {
    const auto item = binding::PropertyDelegateUtils::Get<engine::Value>(elementProperty);
    const engine::Transform* target = nullptr;
    bool found = false;
    for (const auto& handle : _lists) {
        const GUIList* list = handle.TryGet();
        GUIListItemRecord record;
        // Dead list handles and lists without the item are passed over. The first match ends the
        // search even if its form is gone; target then stays null and the warning below is logged.
        if (!list || !GUIListUtils::FindListItemRecord(*list, item, record)) continue;
        found = true;
        if (const GUIForm* form = record.form.TryGet()) target = &form->transform();
        break;
    }
    if (!found || !target) {
        engine::Log::Warning(engine::LogContext{this}, "No list item");
        return;
    }
    const auto* rect = dynamic_cast<const engine::RectTransform*>(target);
    engine::Check(rect != nullptr, "Specified cast is not valid: a list item form must be a rect transform");
    // Looked up when the handle is unset or its view has gone, then kept for later calls. Without
    // a scroll rect the call ends with no log.
    if (!_scrollRect.TryGet()) _scrollRect = engine::Handle<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    if (!scroll) return;
    // The middle on both axes. Both calls below take the same value, so the offset and the
    // position refer to the same point of the view.
    const glm::vec2 center{0.5f, 0.5f};
    const glm::vec2 offset = uikit::ScrollUtils::CalculateContentOffset(*scroll, *rect, center);
    const glm::vec2 position = uikit::ScrollUtils::CalculateNormalizedPosition(*scroll, offset, center);
    uikit::ScrollSpring::StandardScrollTo(*scroll, position, immediate);
}

void ScrollToListElement::Describe(engine::TypeBuilder<ScrollToListElement>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_lists", &ScrollToListElement::_lists)
        .Field("_scrollRect", &ScrollToListElement::_scrollRect)
        .Field("elementProperty", &ScrollToListElement::elementProperty)
        .Method("ScrollToElement", &ScrollToListElement::ScrollToElement)
        .Method("ScrollToElementImmediate", &ScrollToListElement::ScrollToElementImmediate);
}

}  // namespace mv8k::forms
