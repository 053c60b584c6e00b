#include "forms/selection/list_selection_group.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"

namespace mv8k::forms {

std::vector<ISelectionItem*> ListSelectionGroup::list() const {
    std::vector<ISelectionItem*> entries;
    entries.reserve(_items.size());
    for (const auto& item : _items) entries.push_back(item.get());
    return entries;
}

bool ListSelectionGroup::IsSelected(const ISelectionItem* entry) const {
    if (!entry) return false;
    return std::any_of(_selected.begin(), _selected.end(),
                       [entry](const SelectionItem* selected) { return selected == entry; });
}

ListSelectionGroup::SelectionItem* ListSelectionGroup::Cast(ISelectionItem* entry) const {
    if (!entry) return nullptr;
    auto* typed = dynamic_cast<SelectionItem*>(entry);
    engine::Check(typed != nullptr, "Specified cast is not valid: the entry is no entry of a list selection group");
    return typed;
}

void ListSelectionGroup::Select(ISelectionItem* entry) {
    SelectionItem* typed = Cast(entry);
    const bool done = SelectionGroupUtils::Select(
        _selected, typed, typed == nullptr, _multiselection, _canReselect,
        [this](SelectionItem* candidate) { return IsSelected(candidate); },
        [](SelectionItem* told) { told->MarkAsChanged(); });
    if (done) selectionChanged();
}

void ListSelectionGroup::Unselect(ISelectionItem* entry) {
    SelectionItem* typed = Cast(entry);
    if (!IsSelected(typed)) return;
    std::erase(_selected, typed);
    typed->MarkAsChanged();
    selectionChanged();
}

void ListSelectionGroup::SetList(const engine::ValueList& items) {
    _selected.clear();
    _items.clear();
    for (const auto& item : items) {
        auto entry = std::make_shared<SelectionItem>();
        entry->SetItem(item);
        entry->SetSelectionGroup(this);
        _items.push_back(std::move(entry));
    }
    listChanged();
}

void ListSelectionGroup::SelectionItem::Describe(engine::TypeBuilder<SelectionItem>& type) {
    type.Base<ISelectionItem>().Base<foundation::IChangeable>().Property("item", &SelectionItem::item,
                                                                         &SelectionItem::SetItem);
}

void ListSelectionGroup::Describe(engine::TypeBuilder<ListSelectionGroup>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<ISelectionGroup>()
        .Field("_multiselection", &ListSelectionGroup::_multiselection)
        .Field("_canReselect", &ListSelectionGroup::_canReselect)
        .Event("listChanged", &ListSelectionGroup::listChanged)
        .Event("selectionChanged", &ListSelectionGroup::selectionChanged)
        .Method("SetList", &ListSelectionGroup::SetList);
}

}  // namespace mv8k::forms
