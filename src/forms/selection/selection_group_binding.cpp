#include "forms/selection/selection_group_binding.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/selection/list_selection_group.h"
#include "forms/selection/selection_group.h"

namespace mv8k::forms {

namespace {

engine::ValueList ListOf(const engine::Value& value) {
    return value.kind() == engine::Value::Kind::List ? value.AsList() : engine::ValueList();
}

}  // namespace

ISelectionGroup* SelectionGroupFacade::group() const {
    return _selectionGroup.TryGet();
}

bool SelectionGroupFacade::sourceEnabled() const {
    return group() && isActiveAndEnabled();
}

engine::ValueList SelectionGroupFacade::selectedItems() const {
    engine::ValueList items;
    if (const ISelectionGroup* selection = group())
        for (const ISelectionItem* entry : selection->list())
            if (selection->IsSelected(entry)) items.push_back(entry->item());
    return items;
}

engine::Value SelectionGroupFacade::selectedItem() const {
    if (const ISelectionGroup* selection = group())
        for (const ISelectionItem* entry : selection->list())
            if (selection->IsSelected(entry)) return entry->item();
    return {};
}

bool SelectionGroupFacade::hasSelectedItem() const {
    return GetSelectedIndex() >= 0;
}

int32_t SelectionGroupFacade::selectedItemCount() const {
    return static_cast<int32_t>(selectedItems().size());
}

int32_t SelectionGroupFacade::GetSelectedIndex() const {
    const ISelectionGroup* selection = group();
    if (!selection) return -1;
    const auto entries = selection->list();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (selection->IsSelected(entries[i])) return static_cast<int32_t>(i);
    return -1;
}

void SelectionGroupFacade::SelectNext(int32_t delta) {
    ISelectionGroup* selection = group();
    if (!selection) return;
    const auto entries = selection->list();
    if (entries.empty()) return;
    const int32_t count = static_cast<int32_t>(entries.size());
    const int32_t current = GetSelectedIndex();
    if (current >= 0) selection->Unselect(entries[static_cast<std::size_t>(current)]);
    int64_t next = static_cast<int64_t>(current) + delta;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    selection->Select(entries[static_cast<std::size_t>(next)]);
}

void SelectionGroupFacade::ClearSelection() {
    ISelectionGroup* selection = group();
    if (!selection) return;
    for (ISelectionItem* entry : selection->list())
        if (selection->IsSelected(entry)) selection->Unselect(entry);
}

void SelectionGroupFacade::SelectItem(const engine::Value& item) {
    ISelectionGroup* selection = group();
    if (!selection) return;
    for (ISelectionItem* entry : selection->list()) {
        if (entry->item() == item) {
            selection->Select(entry);
            return;
        }
    }
}

void SelectionGroupFacade::OnEnabled() {
    _selectionGroup = GetComponent<ISelectionGroup>();
    if (ISelectionGroup* selection = group()) {
        _groupSubscriptions += selection->listChangedEvent().Subscribe([this] { OnDataChanged(); });
        _groupSubscriptions += selection->selectionChangedEvent().Subscribe([this] { OnDataChanged(); });
    }
    OnDataChanged();
}

void SelectionGroupFacade::OnDisabled() {
    _groupSubscriptions = {};
}

void SelectionGroupFacade::Describe(engine::TypeBuilder<SelectionGroupFacade>& type) {
    using T = SelectionGroupFacade;
    type.Base<binding::DataSource>()
        .Property("selectedItems", &T::selectedItems)
        .Property("selectedItem", &T::selectedItem)
        .Property("hasSelectedItem", &T::hasSelectedItem)
        .Property("selectedItemCount", &T::selectedItemCount)
        .Method("GetSelectedIndex", &T::GetSelectedIndex)
        .Method("SelectNext", &T::SelectNext)
        .Method("SelectPrevious", &T::SelectPrevious)
        .Method("ClearSelection", &T::ClearSelection)
        .Method("SelectItem", &T::SelectItem);
}

bool DataReceiverSelectionGroupItem::Init() {
    _selectionGroup = GetComponent<ISelectionGroup>();
    return _selectionGroup.TryGet() && _sourceProperty.Initialize<engine::Value>(true);
}

void DataReceiverSelectionGroupItem::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverSelectionGroupItem::OnUpdateReceiver() {
    ISelectionGroup* group = _selectionGroup.TryGet();
    if (!group) return;
    const auto value = binding::PropertyDelegateUtils::Get<engine::Value>(_sourceProperty);
    ISelectionItem* match = nullptr;
    for (ISelectionItem* entry : group->list()) {
        if (entry->item() == value) {
            match = entry;
            break;
        }
    }
    group->Select(match);
}

void DataReceiverSelectionGroupItem::Describe(engine::TypeBuilder<DataReceiverSelectionGroupItem>& type) {
    type.Base<binding::DataReceiver>().Field("_sourceProperty", &DataReceiverSelectionGroupItem::_sourceProperty);
}

bool DataReceiverListSelectionGroup::Init() {
    _listSelectionGroup = engine::Handle<ListSelectionGroup>(GetComponent<ListSelectionGroup>());
    return _listSelectionGroup.TryGet() && _sourceProperty.Initialize<engine::Value>(true);
}

void DataReceiverListSelectionGroup::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverListSelectionGroup::OnUpdateReceiver() {
    ListSelectionGroup* group = _listSelectionGroup.TryGet();
    if (!group) return;
    _list = ListOf(binding::PropertyDelegateUtils::Get<engine::Value>(_sourceProperty));
    const auto entries = group->list();
    bool same = entries.size() == _list.size();
    for (std::size_t i = 0; same && i < entries.size(); ++i) same = entries[i]->item() == _list[i];
    if (!same) group->SetList(_list);
}

void DataReceiverListSelectionGroup::Describe(engine::TypeBuilder<DataReceiverListSelectionGroup>& type) {
    type.Base<binding::DataReceiver>().Field("_sourceProperty", &DataReceiverListSelectionGroup::_sourceProperty);
}

void SelectionGroupMessage::OnEnabled() {
    _selectionGroup = GetComponent<ISelectionGroup>();
    if (_selectionGroup)
        _subscription = _selectionGroup->selectionChangedEvent().Subscribe([this] { OnSelectionChanged(); });
}

void SelectionGroupMessage::OnDisabled() {
    _subscription = {};
}

void SelectionGroupMessage::OnSelectionChanged() {
    const ISelectionGroup* group = _selectionGroup.TryGet();
    if (!group) return;
    for (const ISelectionItem* entry : group->list()) {
        if (group->IsSelected(entry)) {
            binding::MessageDelegateUtils::Invoke(_selectMessage, entry->item());
            return;
        }
    }
}

void SelectionGroupMessage::Describe(engine::TypeBuilder<SelectionGroupMessage>& type) {
    type.Base<engine::SceneBehaviour>().Field("_selectMessage", &SelectionGroupMessage::_selectMessage);
}

}  // namespace mv8k::forms
