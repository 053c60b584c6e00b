/*
 * Tracks which entries of one or more lists are selected and tells entries and listeners about
 * changes. When a list changes, the group collects the selection components of its forms and gives
 * each one itself and the list's item. An entry passes Select and Unselect on to its group and
 * asks the group whether it is selected, so the group's _selectedItems is the one truth. Entries
 * and lists are held by handles, so destroyed ones read as null and are skipped.
 */
#include "forms/selection/gui_list_selection.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list.h"
#include "forms/model/gui_form.h"

namespace mv8k::forms {

ISelectionGroup* SelectionItemComponent::selectionGroup() const {
    return _selectionGroup.TryGet();
}

void SelectionItemComponent::SetSelectionGroup(ISelectionGroup* group) {
    _selectionGroup = group;
}

// An entry that no group has claimed yet counts as unselected.
bool SelectionItemComponent::isSelected() const {
    const ISelectionGroup* group = selectionGroup();
    return group && group->IsSelected(this);
}

void SelectionItemComponent::Select() {
    if (ISelectionGroup* group = selectionGroup())
        group->Select(this);
    else
        engine::Log::Warning(engine::LogContext{this}, "No selection group");
}

void SelectionItemComponent::Unselect() {
    if (ISelectionGroup* group = selectionGroup())
        group->Unselect(this);
    else
        engine::Log::Warning(engine::LogContext{this}, "No selection group");
}

// Data can change for many reasons, so the state is compared with the last one reported and an
// event is raised only on a real switch.
void SelectionItemComponent::OnDataChanged() {
    DataSource::OnDataChanged();
    const bool selected = isSelected();
    if (selected == _wasSelected) return;
    // Stored before the event, so a handler that causes another data change does not raise the
    // same event again.
    _wasSelected = selected;
    if (selected)
        becomeSelected();
    else
        becomeUnselected();
}

void SelectionItemComponent::Describe(engine::TypeBuilder<SelectionItemComponent>& type) {
    type.Base<binding::DataSource>()
        .Base<ISelectionItem>()
        .Event("becomeSelected", &SelectionItemComponent::becomeSelected)
        .Event("becomeUnselected", &SelectionItemComponent::becomeUnselected)
        .Property("isSelected", &SelectionItemComponent::isSelected)
        .Property("item", &SelectionItemComponent::item)
        .Method("Select", &SelectionItemComponent::Select)
        .Method("Unselect", &SelectionItemComponent::Unselect);
}

std::vector<ISelectionItem*> GUIListSelection::list() const {
    std::vector<ISelectionItem*> entries;
    for (const auto& handle : _allItems)
        if (auto* entry = handle.TryGet()) entries.push_back(entry);
    return entries;
}

bool GUIListSelection::IsSelected(const ISelectionItem* entry) const {
    // Needed because a destroyed entry's handle also yields null: without this check a null entry
    // would match it and count as selected.
    if (!entry) return false;
    return std::any_of(_selectedItems.begin(), _selectedItems.end(),
                       [entry](const auto& handle) { return handle.TryGet() == entry; });
}

// Null passes through as null, while an entry of another type is a fault.
SelectionItemComponent* GUIListSelection::Cast(ISelectionItem* entry) const {
    if (!entry) return nullptr;
    auto* typed = dynamic_cast<SelectionItemComponent*>(entry);
    engine::Check(typed != nullptr, "Specified cast is not valid: the entry is no selection item component");
    return typed;
}

void GUIListSelection::Select(ISelectionItem* entry) {
    SelectionItemComponent* typed = Cast(entry);
    const engine::Handle<SelectionItemComponent> handle(typed);
    // The shared rule decides by the multiselection and reselection settings and edits
    // _selectedItems in place; the two callbacks let it test an entry and notify one without
    // knowing the component type.
    const bool done = SelectionGroupUtils::Select(
        _selectedItems, handle, typed == nullptr, _multiselection, _canReselect,
        [this](const engine::Handle<SelectionItemComponent>& candidate) { return IsSelected(candidate.TryGet()); },
        [](const engine::Handle<SelectionItemComponent>& told) {
            if (auto* component = told.TryGet()) component->MarkAsChanged();
        });
    // A refused selection raises no event.
    if (!done) return;
    selectionChanged();
    OnDataChanged();
}

void GUIListSelection::Unselect(ISelectionItem* entry) {
    SelectionItemComponent* typed = Cast(entry);
    // Null also leaves here, since IsSelected(nullptr) is false, so `typed` can be used below
    // without a check.
    if (!IsSelected(typed)) return;
    // Removed before the entry is marked, so that it already finds itself unselected when it asks
    // the group.
    std::erase_if(_selectedItems, [typed](const auto& handle) { return handle.TryGet() == typed; });
    typed->MarkAsChanged();
    selectionChanged();
    OnDataChanged();
}

// Goes by list order, not by the order of selecting: after choosing the third entry and then the
// first, the first is returned. A selected entry no longer in _allItems is not found.
const SelectionItemComponent* GUIListSelection::FirstSelected() const {
    for (const auto& handle : _allItems)
        if (const auto* entry = handle.TryGet(); entry && entry->isSelected()) return entry;
    return nullptr;
}

// Gives an empty value when nothing is selected.
engine::Value GUIListSelection::selectedItem() const {
    const auto* entry = FirstSelected();
    return entry ? entry->item() : engine::Value();
}

engine::Transform* GUIListSelection::selectedTransform() const {
    const auto* entry = FirstSelected();
    return entry ? &entry->transform() : nullptr;
}

// Only subscribes; _allItems is filled by OnListChanged, not here.
void GUIListSelection::OnEnabled() {
    for (const auto& handle : _lists)
        if (GUIList* list = handle.TryGet())
            _listSubscriptions += list->listChanged.Subscribe([this] { OnListChanged(); });
}

void GUIListSelection::OnDisabled() {
    // The handlers capture `this`, so they must not outlive the enabled state; dropping them also
    // keeps a second enabling from subscribing twice.
    _listSubscriptions = {};
}

// A change in one list rebuilds the entries of all lists, in the order of _lists. _selectedItems
// is left alone, and since it holds components, the selection stays with a component even when its
// item changes.
void GUIListSelection::OnListChanged() {
    _allItems.clear();
    for (const auto& handle : _lists) {
        const GUIList* list = handle.TryGet();
        if (!list) continue;
        for (const auto& record : list->GetCurrentElements()) {
            GUIForm* form = record.form.TryGet();
            if (!form) continue;
            auto* entry = form->sceneObject().GetComponent<SelectionItemComponent>();
            if (!entry) {
                // A form without the component stays out of the group, and the other records are
                // still collected.
                engine::Log::Warning(engine::LogContext{form}, "No selection for list item {0}",
                                     form->sceneObject().name());
                continue;
            }
            entry->SetSelectionGroup(this);
            entry->SetItem(record.item);
            _allItems.emplace_back(entry);
        }
    }
    // Raised once after every list has been read, so listeners see the complete set.
    listChanged();
}

void GUIListSelection::Describe(engine::TypeBuilder<GUIListSelection>& type) {
    type.Base<binding::DataSource>()
        .Base<ISelectionGroup>()
        .Field("_lists", &GUIListSelection::_lists)
        .Field("_multiselection", &GUIListSelection::_multiselection)
        .Field("_canReselect", &GUIListSelection::_canReselect)
        .Event("listChanged", &GUIListSelection::listChanged)
        .Event("selectionChanged", &GUIListSelection::selectionChanged)
        .Property("selectedItem", &GUIListSelection::selectedItem);
}

}  // namespace mv8k::forms
