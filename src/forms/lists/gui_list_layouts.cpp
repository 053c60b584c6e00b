/*
 * Two ways of arranging the transforms a list hands over. One only orders them as siblings and
 * marks the list for a layout rebuild, the other moves each into a slot of its own. Both go by
 * position in the span and keep no state between calls.
 */
#include "forms/lists/gui_list_layouts.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scene/rect_transform_utils.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::forms {

void GUIListUILayoutGroup::UpdateElementsPosition(std::span<engine::Transform* const> transforms) {
    const std::size_t count = transform().childCount();
    // The count is read once, before any move, so each index lies past the last child. With 5
    // children, three elements ask for 5, 6 and 7 and end up in span order.
    for (std::size_t i = 0; i < transforms.size(); ++i) transforms[i]->SetSiblingIndex(count + i);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void GUIListUILayoutGroup::Describe(engine::TypeBuilder<GUIListUILayoutGroup>& type) {
    type.Base<GUIList>();
}

void GUIListUISlots::UpdateElementsPosition(std::span<engine::Transform* const> transforms) {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        engine::Transform& element = *transforms[i];
        // An index past the slots and a slot whose object is gone both give null. The loop goes on
        // after either, so one dead slot does not cost later elements theirs.
        engine::Transform* slot = i < _slots.size() ? _slots[i].TryGet() : nullptr;
        if (!slot) {
            engine::Log::Error(engine::LogContext{this}, "Not enough slots to show all items: {0}",
                               element.sceneObject().name());
            element.sceneObject().SetActive(false);
            continue;
        }
        foundation::TransformUtils::ResetPRS(element, slot);
        if (_stretch)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&element))
                foundation::RectTransformUtils::Stretch(*rect, true, true);
        // Undoes the deactivation from an earlier layout that had no slot for this element.
        if (!element.sceneObject().activeSelf()) element.sceneObject().SetActive(true);
    }
}

void GUIListUISlots::Describe(engine::TypeBuilder<GUIListUISlots>& type) {
    type.Base<GUIList>().Field("_stretch", &GUIListUISlots::_stretch).Field("_slots", &GUIListUISlots::_slots);
}

}  // namespace mv8k::forms
