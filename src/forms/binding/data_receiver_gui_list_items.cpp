/*
 * Copies a bound list into the list component on the same object when the two differ. Init finds
 * the component and binds the property; each update then reads the value, compares it with the
 * current records and writes only if needed. Comparison and write apply the same inversion, so
 * both work towards the same target order.
 */
#include "forms/binding/data_receiver_gui_list_items.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list.h"
#include "forms/lists/gui_list_utils.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::forms {

const engine::Value& DataReceiverGUIListItems::GetElementAt(const engine::ValueList& items, std::size_t index,
                                                            bool invert) {
    // With three items and invert set, index 0 reads 3 - 1 - 0 = 2, the last one. The index must
    // be below the size, which rules out an empty list.
    return items[invert ? items.size() - 1 - index : index];
}

bool DataReceiverGUIListItems::IsSameItems(const engine::ValueList& items, const IGUIList& list, bool invert) {
    const auto records = list.GetCurrentElements();
    if (records.size() != items.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!GUIListUtils::IsSameItem(GetElementAt(items, i, invert), records[i].item)) return false;
    return true;
}

void DataReceiverGUIListItems::SetItems(IGUIList& list, const engine::ValueList& items, bool invert) {
    // The reversal works on a pooled copy, so the source list keeps its order; the buffer goes
    // back to the pool only after SetItems has returned.
    auto copy = foundation::ListPool<engine::Value>::Get();
    copy.assign(items.begin(), items.end());
    if (invert) std::reverse(copy.begin(), copy.end());
    list.SetItems(copy);
    foundation::ListPool<engine::Value>::Release(std::move(copy));
}

bool DataReceiverGUIListItems::Init() {
    _list = GetComponent<IGUIList>();
    _listComponent = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(_list));
    return _list && _itemsProperty.Initialize<engine::Value>(true);
}

void DataReceiverGUIListItems::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_itemsProperty.GetTarget());
}

void DataReceiverGUIListItems::OnUpdateReceiver() {
    // The list is held as a plain pointer, so the handle decides whether the component still
    // exists before that pointer is used.
    if (!_listComponent.TryGet()) return;
    const auto value = binding::PropertyDelegateUtils::Get<engine::Value>(_itemsProperty);
    // The reference below points into value or to this static list, so value has to stay in scope
    // until the items are set.
    static const engine::ValueList empty;
    const engine::ValueList& items = value.kind() == engine::Value::Kind::List ? value.AsList() : empty;
    // A hidden form list reports no elements, so an empty source would look unchanged and its old rows
    // would come back when it is shown: a hidden one always takes the set.
    const auto* formList = dynamic_cast<const GUIList*>(_list);
    const bool hidden = formList && !formList->showed();
    if (!hidden && IsSameItems(items, *_list, _invertSort)) return;
    SetItems(*_list, items, _invertSort);
}

void DataReceiverGUIListItems::Describe(engine::TypeBuilder<DataReceiverGUIListItems>& type) {
    type.Base<binding::DataReceiver>()
        .Field("_itemsProperty", &DataReceiverGUIListItems::_itemsProperty)
        .Field("_invertSort", &DataReceiverGUIListItems::_invertSort)
        .Field("_ignoreUpdateViews", &DataReceiverGUIListItems::_ignoreUpdateViews);
}

}  // namespace mv8k::forms
