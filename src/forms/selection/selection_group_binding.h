#pragma once

#include <cstdint>
#include <vector>

#include "binding/core/data_receiver.h"
#include "binding/core/data_source.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace mv8k::forms {

class ISelectionGroup;
class ISelectionItem;
class ListSelectionGroup;

// The selection group on the same object as a binding source, with stepping and clearing for buttons.
class SelectionGroupFacade : public binding::DataSource {
public:
    bool sourceEnabled() const override;
    engine::ValueList selectedItems() const;
    engine::Value selectedItem() const;
    bool hasSelectedItem() const;
    int32_t selectedItemCount() const;
    // The index of the first selected entry; -1 when none.
    int32_t GetSelectedIndex() const;
    // Moves the selection by `delta` entries, wrapping at both ends.
    void SelectNext(int32_t delta = 1);
    void SelectPrevious() { SelectNext(-1); }
    void ClearSelection();
    // The first entry whose item is that very object.
    void SelectItem(const engine::Value& item);

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<SelectionGroupFacade>& type);

private:
    ISelectionGroup* group() const;

    engine::Handle<ISelectionGroup> _selectionGroup;
    engine::Subscriptions _groupSubscriptions;
};

// Selects the entry of the group on its object whose item is the bound object; none matching clears a
// single selection.
class DataReceiverSelectionGroupItem : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverSelectionGroupItem>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _sourceProperty;
    engine::Handle<ISelectionGroup> _selectionGroup;
};

// Fills the list selection group on its object from a bound list, when the items differ.
class DataReceiverListSelectionGroup : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverListSelectionGroup>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _sourceProperty;
    engine::Handle<ListSelectionGroup> _listSelectionGroup;
    engine::ValueList _list;
};

// Calls its methods with the first selected item on every selection change.
class SelectionGroupMessage : public engine::SceneBehaviour {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<SelectionGroupMessage>& type);

private:
    void OnSelectionChanged();

    std::vector<binding::MessageDelegate> _selectMessage;
    engine::Handle<ISelectionGroup> _selectionGroup;
    engine::Subscription _subscription;
};

}  // namespace mv8k::forms
