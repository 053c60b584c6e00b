/*
 * Keeps one marker on the rows of several lists by comparing the rows seen last time with those
 * present now. Enabling subscribes to the lists and runs a first comparison, and each later list
 * change runs another. Only the differences reach the rows' roots.
 */
#include "forms/tutorial/ui_element_marker_list_items.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "forms/lists/gui_list.h"
#include "forms/model/gui_form.h"

namespace mv8k::forms {

void UIElementMarkerListItems::OnEnabled() {
    // Old subscriptions go first, so that enabling again does not stack handlers.
    _subscriptions.Clear();
    for (const auto& list : _lits)
        if (GUIList* target = list.TryGet())
            _subscriptions.Add(target->listChanged.Subscribe([this] { UpdateItems(); }));
    // Catches up with rows that came or went while nothing was subscribed.
    UpdateItems();
}

UIElementRoot* UIElementMarkerListItems::RootOf(engine::Transform* transform) {
    return transform ? transform->sceneObject().GetComponent<UIElementRoot>() : nullptr;
}

void UIElementMarkerListItems::UpdateItems() {
    const std::vector<engine::Handle<engine::Transform>> previous = std::move(_currentListItems);
    _currentListItems.clear();
    for (const auto& list : _lits) {
        const GUIList* target = list.TryGet();
        if (!target) continue;
        for (const GUIListItemRecord& record : target->GetCurrentElements()) {
            GUIForm* form = record.form.TryGet();
            if (!form) continue;
            engine::Handle<engine::Transform> item(&form->transform());
            _currentListItems.push_back(item);
            // A row seen before keeps its tag, since AddMarker does not look for duplicates. Going
            // from rows A, B to B, C skips B here, tags C and untags A below.
            if (std::find(previous.begin(), previous.end(), item) != previous.end()) continue;
            if (UIElementRoot* root = RootOf(&form->transform())) root->AddMarker(*this);
        }
    }
    for (const auto& item : previous) {
        if (std::find(_currentListItems.begin(), _currentListItems.end(), item) != _currentListItems.end()) continue;
        // A row that no longer exists gives null, which RootOf passes on, so nothing is removed.
        if (UIElementRoot* root = RootOf(item.TryGet())) root->RemoveMarker(*this);
    }
}

void UIElementMarkerListItems::Describe(engine::TypeBuilder<UIElementMarkerListItems>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IUIElementMarker>()
        .Field("_marker", &UIElementMarkerListItems::_marker)
        .Field("_lits", &UIElementMarkerListItems::_lits);
}

}  // namespace mv8k::forms
