#pragma once

#include <vector>

#include "binding/core/data_source.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "forms/selection/selection_group.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::forms {

class GUIList;
class GUIListSelection;

// The selection state of one item form, as a binding source: its receivers (a highlight, a check mark)
// read isSelected whenever the group tells it of a change.
class SelectionItemComponent : public binding::DataSource, public ISelectionItem {
public:
    engine::Event<> becomeSelected;
    engine::Event<> becomeUnselected;

    ISelectionGroup* selectionGroup() const override;
    void SetSelectionGroup(ISelectionGroup* group) override;
    const engine::Value& item() const override { return _item; }
    void SetItem(engine::Value item) override { _item = std::move(item); }
    bool isSelected() const;
    void Select();
    void Unselect();

    static void Describe(engine::TypeBuilder<SelectionItemComponent>& type);

protected:
    // Updates the receivers, then raises becomeSelected or becomeUnselected when the state changed.
    void OnDataChanged() override;

private:
    bool _wasSelected = false;
    engine::Handle<ISelectionGroup> _selectionGroup;
    engine::Value _item;
};

// A selection among the item forms of form lists; each item form carries a SelectionItemComponent. The
// entries are collected on every list change; the selection itself survives it.
class GUIListSelection : public binding::DataSource, public ISelectionGroup {
public:
    engine::Event<> listChanged;
    engine::Event<> selectionChanged;

    engine::Event<>& listChangedEvent() override { return listChanged; }
    engine::Event<>& selectionChangedEvent() override { return selectionChanged; }
    std::vector<ISelectionItem*> list() const override;
    bool IsSelected(const ISelectionItem* entry) const override;
    void Select(ISelectionItem* entry) override;
    void Unselect(ISelectionItem* entry) override;

    // The item of the first entry that reports itself selected, else none.
    engine::Value selectedItem() const;
    engine::Transform* selectedTransform() const;
    const std::vector<engine::Handle<GUIList>>& GetLists() const { return _lists; }

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<GUIListSelection>& type);

private:
    SelectionItemComponent* Cast(ISelectionItem* entry) const;
    void OnListChanged();
    const SelectionItemComponent* FirstSelected() const;

    std::vector<engine::Handle<GUIList>> _lists;
    bool _multiselection = false;
    bool _canReselect = false;
    std::vector<engine::Handle<SelectionItemComponent>> _allItems;
    std::vector<engine::Handle<SelectionItemComponent>> _selectedItems;  // in selection order
    engine::Subscriptions _listSubscriptions;
};

}  // namespace mv8k::forms
